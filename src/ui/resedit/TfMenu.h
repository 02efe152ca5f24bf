#pragma once

#include "core/project/ProjectHost.h"
#include "core/resedit/MenuDesigner.h"
#include "core/shell/Settings.h"
#include "core/shell/WindowLayout.h"
#include "ui/resedit/ResourceWindow.h"
#include "ui/shell/TfMain.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QMenu;

namespace quillane::ui {

// The menu designer window: shows the MenuDesigner's picture and hands it the pointer, the
// keys and the commands of its context menu and of the main window's Edit menu.
class TfMenu : public QWidget, public ResourceWindow, private MenuDesignerHost {
    Q_OBJECT
public:
    using FileChooser = std::function<std::string(const FileDialogRequest& request)>;

    TfMenu(Project& project, ProjectNode& menu, QWidget* parent = nullptr);
    ~TfMenu() override;

    // Before open: the inspector (which must outlive the window), where "MenuPosition" lives,
    // the options read at import, where imports start and how the file is chosen.
    void setInspector(ElementInspector* inspector);
    void setPositionStore(WindowPositionStore* positions);
    void setOptions(const OptionsSettings* options);
    void setTemplateDirectory(std::string directory);
    void setFileChooser(FileChooser chooser);
    // Routes the main window's four menu commands and Undo and Redo here.
    void attach(TfMain& main);
    // Restores the position and shows the menu with its first popup open.
    void open(const PaintDisplay& display);

    // ResourceWindow
    const ProjectNode& resourceNode() const override;
    void applyDisplay(const PaintDisplay& display) override;
    void closeDesigner() override;

    MenuDesigner* designer() const { return designer_.get(); }
    ElementEditor* elementEditor() const { return designer_.get(); }
    QMenu* contextMenu() const { return popup_; }
    // The picture as shown, for tests and screenshots.
    const QImage& picture() const { return image_; }
    void importMenu();
    // A pull-down or item of the menu.
    void selectNode(const ProjectNode& node);

signals:
    // Nodes of the menu changed: the project window's tree should re-read them.
    void menuNodesChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void pictureChanged() override;
    void setCaption(const std::string& caption) override;
    void nodesChanged() override;

    void buildContextMenu();
    QAction* actionForKey(const QKeyEvent& key) const;
    void updateUndoCommands();
    void savePosition();

    Project& project_;
    ProjectNode& menu_;
    std::unique_ptr<MenuDesigner> designer_;
    ElementInspector* inspector_ = nullptr;
    WindowPositionStore* positions_ = nullptr;
    const OptionsSettings* options_ = nullptr;
    std::string templateDirectory_;
    FileChooser chooseFile_;
    QPointer<TfMain> main_;
    Canvas surface_;
    QImage image_;
    QMenu* popup_ = nullptr;
};

} // namespace quillane::ui
