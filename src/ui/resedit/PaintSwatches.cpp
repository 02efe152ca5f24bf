/*
 * Shows the palette of the session's depth with the two colour wells, and lets the mouse choose or
 * exchange the editor's colours. Painting, clicking and tooltips each read depth and colours
 * afresh from the session, so no copy is kept here. A click only changes the editor; the picture
 * on screen follows when refresh() is called.
 */
#include "ui/resedit/PaintSwatches.h"

#include "core/resedit/PaintLayout.h"
#include "ui/shell/CanvasImages.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace quillane::ui {

PaintSwatches::PaintSwatches(PaintSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName("pColours");
    refresh();
}

void PaintSwatches::refresh() {
    // The height depends on the depth, so a change of depth needs a new size and not just a
    // repaint.
    setFixedSize(PaletteWidth, PaletteHeight(session_.depth()));
    update();
}

QPoint PaintSwatches::pointOf(int index) const {
    const Rect box = SwatchBox(session_.depth(), index);
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

void PaintSwatches::paintEvent(QPaintEvent*) {
    PaletteState state;
    state.depth = session_.depth();
    // Without an editor the two colours keep the defaults of PaletteState, and the palette is
    // still drawn.
    if (const PaintEditor* editor = session_.editor()) {
        state.foreground = editor->foreground();
        state.background = editor->background();
    }
    state.transparent = session_.transparentIndex();
    // The window colour of the current Qt palette is read at every paint, so a theme change shows
    // with the next one.
    state.face = palette().window().color().rgb();
    QPainter(this).drawImage(0, 0, ImageOfCanvas(DrawPalette(state)));
}

void PaintSwatches::mousePressEvent(QMouseEvent* event) {
    PaintEditor* editor = session_.editor();
    if (!editor)
        return;
    const QPoint at = event->position().toPoint();
    // Either well will do, with whichever mouse button; the swatches are looked up only when both
    // are missed.
    if (ForegroundWell().contains(at.x(), at.y()) || BackgroundWell().contains(at.x(), at.y())) {
        // Kept aside because the next call overwrites it: 3 over 0 becomes 0 over 3, where without
        // the copy both would end up 0.
        const int foreground = editor->foreground();
        editor->setForeground(editor->background());
        editor->setBackground(foreground);
        return;
    }
    const std::optional<int> index = SwatchAt(session_.depth(), at.x(), at.y());
    // Between or beside the swatches there is no index, and the click changes nothing.
    if (!index)
        return;
    if (event->button() == Qt::RightButton)
        editor->setBackground(*index);
    else if (event->button() == Qt::LeftButton)
        editor->setForeground(*index);
}

bool PaintSwatches::event(QEvent* event) {
    // Each swatch names its colour; the see-through one says so.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<int> index =
            SwatchAt(session_.depth(), help->pos().x(), help->pos().y());
        if (!index) {
            // Off the swatches an earlier tip is taken down. Returning true keeps the base class
            // from handling the event again, while ignore() marks it as not used here.
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        // Red sits in the high byte, then green, then blue: 0xFF8000 reads "255 128 0" after the
        // index.
        const Colour colour = DepthColour(session_.depth(), *index);
        QString text = QString("%1: %2 %3 %4")
                           .arg(*index)
                           .arg((colour >> 16) & 0xFF)
                           .arg((colour >> 8) & 0xFF)
                           .arg(colour & 0xFF);
        if (session_.transparentIndex() == index)
            text += " (transparent)";
        QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

} // namespace quillane::ui
