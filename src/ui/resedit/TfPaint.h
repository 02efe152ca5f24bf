#pragma once

#include "core/resedit/PaintSession.h"

#include <QDialog>
#include <QSize>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QActionGroup;
class QLabel;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QToolBar;

namespace quillane::ui {

class PaintArea;
class PaintSwatches;

// The pixel editor window over the four depths of a bitmap or an icon list: the shown
// depth's picture zoomed with a true-size preview beside it, the tools, the depth's colours,
// deriving the other depths, saving and closing. It shows what the PaintSession holds and
// hands it every command.
class TfPaint : public QDialog, private PaintSessionHost {
    Q_OBJECT
public:
    // The dialogs the window asks; tests replace them.
    struct Dialogs {
        // The size of a new form bitmap; nothing when cancelled.
        std::function<std::optional<QSize>(const QSize& suggested)> chooseSize;
    };

    // The clipboard must outlive the window. A file that cannot be read is reported here.
    TfPaint(PaintTarget target, std::size_t slot, PaintClipboard& clipboard,
            QWidget* parent = nullptr);
    ~TfPaint() override;

    void setDialogs(Dialogs dialogs) { dialogs_ = std::move(dialogs); }
    // Told of each picture file a save creates, so that the resource names it.
    void setPictureCreated(std::function<void(std::size_t slot, const std::string& path)> told) {
        pictureCreated_ = std::move(told);
    }

    PaintSession& session() { return *session_; }
    PaintArea* area() const { return area_; }
    PaintSwatches* swatches() const { return swatches_; }
    QWidget* preview() const { return preview_; }
    QTabBar* depths() const { return depths_; }
    QScrollArea* scrollBox() const { return scrollBox_; }
    QAction* action(const char* name) const;
    QAction* toolAction(PaintTool tool) const;

    int zoom() const;
    void setZoom(int zoom);
    PaintDither dither() const;

    // The commands the menus and buttons give.
    bool save();
    void newPicture();
    void derive(std::size_t from, std::size_t to);
    void deriveAll();
    void paste();
    // Escape and closing: a gesture in progress ends first; unsaved changes are asked about.
    void reject() override;

signals:
    // A save wrote picture files: windows that show them read them again.
    void picturesSaved();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // PaintSessionHost
    void pictureChanged(const Rect& area) override;
    void pictureReplaced() override;
    void stateChanged() override;
    void pictureCreated(std::size_t slot, const std::string& path) override;

    // An item of `menu` that the dialog's shortcuts reach too; `run` may be empty.
    QAction* menuAction(QMenu* menu, const char* name, const QString& text,
                        const QKeySequence& shortcut, std::function<void()> run);
    void buildMenus(QMenuBar* bar);
    QToolBar* buildToolBar();
    QWidget* buildEmptyPage();
    QWidget* buildSide();
    void onEditor(void (PaintEditor::*command)());
    void showState();
    void showCaption();
    void showPointer(int x, int y);
    // The picture pixel at the top left of what the scroll box shows.
    QPoint visibleTopLeft() const;

    std::unique_ptr<PaintSession> session_;
    PaintClipboard& clipboard_;
    Dialogs dialogs_;
    std::function<void(std::size_t, const std::string&)> pictureCreated_;
    QTabBar* depths_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QScrollArea* scrollBox_ = nullptr;
    PaintArea* area_ = nullptr;
    QLabel* noPicture_ = nullptr;
    QPushButton* newButton_ = nullptr;
    std::array<QPushButton*, PaintDepthCount> deriveButtons_{};
    QWidget* preview_ = nullptr;
    PaintSwatches* swatches_ = nullptr;
    QLabel* status_ = nullptr;
    QSpinBox* zoomBox_ = nullptr;
    QActionGroup* tools_ = nullptr;
    QActionGroup* dithers_ = nullptr;
    bool built_ = false;
};

} // namespace quillane::ui
