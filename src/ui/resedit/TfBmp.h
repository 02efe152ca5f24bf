#pragma once

#include "core/resedit/BitmapEditor.h"
#include "core/shell/WindowLayout.h"
#include "ui/resedit/ResourceWindow.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>

class QPushButton;
class QScrollArea;

namespace quillane::ui {

// The bitmap editor window: the four depths' thumbnails in a strip at the left, the
// selected one enlarged in a scroll box. A click on a thumbnail selects its depth; a button
// pressed on the preview zooms it, the left one in, any other out. The values are edited in
// the property inspector. "Edit", or a double click on a thumbnail, draws the selected depth's
// picture in the pixel editor.
class TfBmp : public QWidget, public ResourceWindow, private BitmapEditorHost {
    Q_OBJECT
public:
    // The loader and the inspector must outlive the window; "BitmapPosition" lives in
    // `positions` (none keeps no position). The preview starts at the designers' zoom.
    TfBmp(Project& project, ProjectNode& bitmap, PictureLoader& loader, ElementInspector* inspector,
          WindowPositionStore* positions, int designerZoom, QWidget* parent = nullptr);
    ~TfBmp() override;

    // ResourceWindow
    const ProjectNode& resourceNode() const override;
    // The pictures keep their own colours and the zoom its own steps: nothing to restyle.
    void applyDisplay(const PaintDisplay&) override {}
    // Saves the position and releases the inspector.
    void closeDesigner() override;

    BitmapEditor& editor() { return *editor_; }
    QWidget* strip() const { return strip_; }
    QScrollArea* scrollBox() const { return scrollBox_; }
    QWidget* preview() const { return preview_; }
    QPushButton* editButton() const { return editButton_; }
    // The pictures as shown, for tests and screenshots; null images where none is.
    const QImage& shownPicture(int depth) const;
    // The size "BitmapPosition" gave the frame, once it has one.
    QSize sizeHint() const override;

    // The pixel editor on the selected depth's picture, modal; a depth without a file offers
    // a new picture, which a save names in the node.
    void editPicture();

signals:
    // An edit rewrote the node: the project window's tree should re-read it.
    void bitmapChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void picturesChanged() override;
    void nodeChanged() override;

    // Every repaint may find a picture file changed; the reading runs after the paint.
    void refreshSoon();
    void paintStrip();
    void paintPreview(const QRect& exposed);
    void restorePosition();
    void savePosition();

    Project& project_;
    WindowPositionStore* positions_ = nullptr;
    std::unique_ptr<BitmapEditor> editor_;
    QWidget* strip_ = nullptr;
    QPushButton* editButton_ = nullptr;
    QScrollArea* scrollBox_ = nullptr;
    QWidget* preview_ = nullptr;
    std::array<QImage, BitmapDepthCount> images_;
    QSize restoredSize_;
    bool refreshPending_ = false;
    bool placed_ = false;
    bool closed_ = false;
};

} // namespace quillane::ui
