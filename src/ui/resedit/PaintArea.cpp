/*
 * Draws the session's picture at a whole-number zoom and turns mouse input into press, drag and
 * release calls on the editor, in picture pixels. The editor belongs to the session and is asked
 * for anew in each handler, because it can be null; the surface then has size zero and the
 * gestures reach nobody. The zoom ties the parts together: it sets the widget's size, the area to
 * repaint and the way from a mouse point to a pixel. Edits are not repainted by the mouse handlers
 * but through pictureChanged() and pictureReplaced().
 */
#include "ui/resedit/PaintArea.h"

#include "core/resedit/PaintView.h"
#include "ui/shell/CanvasImages.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace quillane::ui {

PaintArea::PaintArea(PaintSession& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName("iPaint");
    // paintEvent() covers the whole exposed part itself, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is held, and pointed() would stay silent
    // in between.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    resizeToPicture();
}

void PaintArea::setZoom(int zoom) {
    // Clamped before the comparison, so asking for 40 while already at the limit of 16 changes
    // nothing.
    zoom = std::clamp(zoom, MinPaintZoom, MaxPaintZoom);
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    resizeToPicture();
    update();
}

void PaintArea::setGrid(bool on) {
    grid_ = on;
    update();
}

void PaintArea::resizeToPicture() {
    const PaintEditor* editor = session_.editor();
    const QSize size =
        editor ? QSize(editor->picture().width(), editor->picture().height()) * zoom_ : QSize(0, 0);
    setFixedSize(size);
}

// The area is in picture pixels and must be scaled to the surface before Qt is asked to repaint
// it.
void PaintArea::pictureChanged(const Rect& area) {
    const Rect shown = ZoomedRect(area, 0, 0, zoom_);
    update(shown.left, shown.top, shown.width(), shown.height());
}

// A new picture may have another size, so the widget is resized as well as repainted.
void PaintArea::pictureReplaced() {
    resizeToPicture();
    update();
}

QPoint PaintArea::pixelAt(const QPoint& point) const {
    const PicturePoint pixel = PictureAt(point.x(), point.y(), 0, 0, zoom_);
    return {pixel.x, pixel.y};
}

QPoint PaintArea::pointOf(int x, int y) const {
    // At zoom 8, pixel 3 begins at 24 and its middle is 24 + 4 = 28; at zoom 1 the half is 0.
    return {x * zoom_ + zoom_ / 2, y * zoom_ + zoom_ / 2};
}

void PaintArea::paintEvent(QPaintEvent* event) {
    const PaintEditor* editor = session_.editor();
    if (!editor)
        return;
    // Only the exposed part is drawn: a stroke repaints a few squares, not the picture.
    const QRect exposed = event->rect();
    Canvas canvas(exposed.width(), exposed.height());
    PaintViewStyle style = StyleForZoom(zoom_, session_.transparentIndex());
    // The switch can only take the grid away: where the style for this zoom has none, turning it
    // on shows nothing.
    style.grid = style.grid && grid_;
    const QPoint first = pixelAt(exposed.topLeft());
    const QPoint last = pixelAt(exposed.bottomRight());
    // A QRect's bottom right is its last point, so one is added for an exclusive end. At zoom 8,
    // points 10 to 29 touch pixels 1 to 3 and give the range 1 to 4.
    const Rect area{first.x(), first.y(), last.x() + 1, last.y() + 1};
    // The canvas starts at the exposed corner, hence the negative offsets, which the selection
    // frame must share.
    PaintZoomed(editor->picture(), area, canvas, -exposed.left(), -exposed.top(), style);
    if (const std::optional<PaintSelection>& selection = editor->selection())
        PaintSelectionFrame(canvas, selection->area, -exposed.left(), -exposed.top(), zoom_);
    const QImage image = CanvasImageView(canvas);
    QPainter(this).drawImage(exposed.topLeft(), image);
}

void PaintArea::mousePressEvent(QMouseEvent* event) {
    PaintEditor* editor = session_.editor();
    const Qt::MouseButton button = event->button();
    if (!editor || drawing_ != Qt::NoButton ||
        (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    // Remembered until the same button is released, so a second button can neither restart nor end
    // the gesture.
    drawing_ = button;
    const QPoint pixel = pixelAt(event->position().toPoint());
    editor->press(pixel.x(), pixel.y(), button == Qt::RightButton);
}

void PaintArea::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pixel = pixelAt(event->position().toPoint());
    emit pointed(pixel.x(), pixel.y());
    if (PaintEditor* editor = session_.editor(); editor && drawing_ != Qt::NoButton)
        editor->drag(pixel.x(), pixel.y());
}

void PaintArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != drawing_)
        return;
    // Cleared before the editor is asked for, so the gesture ends even when there is no editor to
    // tell.
    drawing_ = Qt::NoButton;
    const QPoint pixel = pixelAt(event->position().toPoint());
    if (PaintEditor* editor = session_.editor())
        editor->release(pixel.x(), pixel.y());
}

} // namespace quillane::ui
