/*
 * Loads and saves window places, working on the parent widget when there is one, since that is the
 * frame that moves.
 */
#include "ui/shell/FramePlacement.h"

#include <QWidget>

namespace quillane::ui {

void RestoreFramePosition(QWidget& window, WindowPositionStore* store, const char* section) {
    if (!store)
        return;
    QWidget* frame = window.parentWidget() ? window.parentWidget() : &window;
    const WindowPlacement placement = store->load(section);
    // Only the position is restored; the stored width and height are not applied.
    frame->move(placement.left, placement.top);
}

void SaveFramePosition(const QWidget& window, WindowPositionStore* store, const char* section) {
    if (store)
        store->save(section, FrameBounds(window));
}

WindowPlacement FrameBounds(const QWidget& window) {
    const QWidget* frame = window.parentWidget() ? window.parentWidget() : &window;
    WindowPlacement placement;
    // For a framed window, x and y are relative to the frame's own parent.
    placement.left = frame->x();
    placement.top = frame->y();
    placement.width = frame->width();
    placement.height = frame->height();
    return placement;
}

} // namespace quillane::ui
