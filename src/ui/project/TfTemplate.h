#pragma once

#include "core/project/Project.h"
#include "core/shell/Settings.h"
#include "core/shell/WindowLayout.h"

#include <QDialog>
#include <QPoint>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillane::ui {

// The preview window as the template manager drives it: the resource node of a template
// (below its kind node), placed with its top left corner at a point of the screen.
struct TemplatePreviewHook {
    std::function<void(const ProjectNode& resource, QPoint topLeft)> show;
    std::function<void()> hide;
    std::function<bool()> visible;
};

// The template manager: the templates of the template folder by type, each shown as a tree
// and previewed, renamed or imported into the open project.
class TfTemplate : public QDialog {
    Q_OBJECT
public:
    // `templateDirectory` names the folder, ready for use, each time the dialog is shown.
    TfTemplate(Project& project, std::function<std::string()> templateDirectory,
               QWidget* parent = nullptr);
    ~TfTemplate() override;

    void setPreviewHook(TemplatePreviewHook hook) { preview_ = std::move(hook); }
    // ImportID decides whether a form's records take fresh IDs; without options they do.
    void setOptions(const OptionsSettings* options) { options_ = options; }
    // The dialog takes its place from the store now and gives it back when it goes.
    void setPositionStore(WindowPositionStore* store);

    // Fills the list with the templates of the chosen type and picks the first.
    void fillList();
    void importSelected();
    void applyEdits();

    QComboBox* typeBox() const { return cbType_; }
    QTreeWidget* fileList() const { return lvTemplate_; }
    QCheckBox* previewBox() const { return cbPreview_; }
    QPushButton* detailsButton() const { return bDetails_; }
    QWidget* detailsPanel() const { return pDetails_; }
    QTreeWidget* templateTree() const { return tvTemplate_; }
    QLineEdit* fileNameEdit() const { return eFileName_; }
    QLineEdit* descriptionEdit() const { return eDescription_; }

signals:
    // A template was imported: the project tree shows the new resource.
    void resourceImported(quillane::ProjectNode* node);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void pick(QTreeWidgetItem* item);
    void showPreview();
    void hidePreview();
    void setDetailView(bool detail);
    void toggleDetails();
    std::string selectedPath() const;

    Project& project_;
    std::function<std::string()> templateDirectory_;
    std::string directory_;
    TemplatePreviewHook preview_;
    const OptionsSettings* options_ = nullptr;
    WindowPositionStore* positions_ = nullptr;
    // The picked template as read, which the preview shows; empty when it could not be.
    std::unique_ptr<ProjectTree> picked_;
    std::string pickedDescription_;
    bool filling_ = false;

    QComboBox* cbType_ = nullptr;
    QTreeWidget* lvTemplate_ = nullptr;
    QCheckBox* cbPreview_ = nullptr;
    QPushButton* bDetails_ = nullptr;
    QWidget* pDetails_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QTreeWidget* tvTemplate_ = nullptr;
    QLineEdit* eFileName_ = nullptr;
    QLineEdit* eDescription_ = nullptr;
};

} // namespace quillane::ui
