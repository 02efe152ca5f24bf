#pragma once

#include "core/resedit/HeadEditor.h"
#include "core/shell/Settings.h"
#include "ui/resedit/ResourceWindow.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace quillane::ui {

// The application header window: the Program node's fields on three pages, OK and Cancel.
// It shows what the HeadEditor holds and hands it every edit.
class TfHead : public QWidget, public ResourceWindow {
    Q_OBJECT
public:
    // The dialogs behind "..." and "&Pick"; tests replace them.
    struct Dialogs {
        // The chosen existing picture, empty when cancelled.
        std::function<QString(const QString& startFile)> choosePicture;
        std::function<std::optional<QString>(const QString& transparency)> pickTransparency;
    };

    // `options` is read at OK for "BmpPath"; it and `pictures` must outlive the window.
    TfHead(Project& project, ProjectNode& program, PictureLoader* pictures,
           const OptionsSettings& options, QWidget* parent = nullptr);
    ~TfHead() override;

    void setDialogs(Dialogs dialogs) { dialogs_ = std::move(dialogs); }
    HeadEditor* editor() const { return editor_.get(); }
    QTabWidget* pages() const { return pages_; }

    const ProjectNode& resourceNode() const override { return program_; }
    void applyDisplay(const PaintDisplay& display) override;
    void closeDesigner() override;

    // The pixel editor on an icon's picture, modal; a depth without a file offers a new
    // picture, which a save enters into the icon's edit.
    void editIcon(IconSize size, std::size_t depth);

    // The two buttons: OK writes back what changed; both close the window.
    void ok();
    void cancel();

signals:
    // OK changed the Program node; the project window should show its new texts.
    void headerWritten();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct IconRow {
        QLineEdit* path = nullptr;
        QLabel* preview = nullptr;
    };
    struct IconGroup {
        std::array<IconRow, IconDepthCount> rows;
        QLineEdit* transparency = nullptr;
        QLabel* swatch = nullptr;
        QCheckBox* colourTable = nullptr;
    };

    QWidget* buildNamePage(const Project& project);
    QWidget* buildIconPage();
    QWidget* buildIconGroup(IconSize size);
    QWidget* buildTrapPage();
    QLineEdit* textEdit(HeadText which, const char* name);
    void browse(IconSize size, std::size_t depth);
    void pick(IconSize size);
    void showPreviews();
    void showSwatch(IconSize size);
    void showTrapState();
    void showCreatorNote();
    IconGroup& group(IconSize size) { return groups_[static_cast<std::size_t>(size)]; }
    void closeWindow();

    Project& project_;
    ProjectNode& program_;
    const OptionsSettings& options_;
    std::string projectDirectory_;
    std::unique_ptr<HeadEditor> editor_;
    Dialogs dialogs_;
    QTabWidget* pages_ = nullptr;
    std::array<QLineEdit*, HeadTextCount> texts_{};
    std::array<IconGroup, IconSizeCount> groups_;
    QCheckBox* cbTrap_ = nullptr;
    QLabel* creatorNote_ = nullptr;
    // The window let go of the node: OK writes nothing any more.
    bool closed_ = false;
};

} // namespace quillane::ui
