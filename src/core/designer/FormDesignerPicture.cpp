/*
 * Produces what the window shows: the read-outs, the selection frame and the composed picture.
 * Changes to the selection only report areas to the host; compose later copies the elements'
 * painted surfaces from the bottom up and draws the frame over them. selection_ holds the frame's
 * rectangle, and selectionShown_ tells whether it is on the window, which decides whether its old
 * area must be reported.
 */
#include "core/designer/FormDesigner.h"
#include "core/shell/Format.h"
#include "core/shell/WindowLayout.h"

namespace quillane {

namespace {

constexpr const char* ReadoutFormat = "%3d , %3d";

} // namespace

// Pads each number on the left to three places and keeps longer ones whole: 5 and 120 give "  5 ,
// 120".
std::string DesignerReadout(int a, int b) {
    return Format(ReadoutFormat, a, b);
}

void FormDesigner::showSelection() {
    if (!selected_ || selected_->kind == KindForm || !shown(*selected_)) {
        hideSelection();
        return;
    }
    // Set while the flag may still be false, so the new area is reported once more below.
    setSelectionRect(SelectionAround(selected_->view.rect()));
    selectionShown_ = true;
    host_.invalidate(selection_);
}

void FormDesigner::hideSelection() {
    if (selectionShown_)
        host_.invalidate(selection_);
    selectionShown_ = false;
}

void FormDesigner::setSelectionRect(const Rect& rect) {
    // Both the area left and the area entered need repainting, or a drag would leave traces of the
    // frame.
    if (selectionShown_)
        host_.invalidate(selection_);
    selection_ = rect;
    if (selectionShown_)
        host_.invalidate(selection_);
}

std::string FormDesigner::readoutPosition(const CONTROL& control, int left, int top) const {
    const int z = zoom();
    const int o = origin();
    const int steps = FrameGrowthSteps(control, false);
    // Window pixels become Palm pixels counted from the form's corner, and steps undoes the growth
    // of the view by its frame. Zoom 2, origin 8, left 48, one step and a form at x 0 give (48 -
    // 8) / 2 + 1 - 0 = 21.
    return DesignerReadout((left - o) / z + steps - formControl_->x,
                           (top - o) / z + steps - formControl_->y);
}

std::string FormDesigner::readoutSize(const CONTROL& control, int width, int height) const {
    const int z = zoom();
    const int steps = FrameGrowthSteps(control, false);
    // The frame grows the view on both sides, so it is taken off twice: 44 pixels at zoom 2 with
    // one step give 20.
    return DesignerReadout(width / z - 2 * steps, height / z - 2 * steps);
}

void FormDesigner::showSelectedReadouts() {
    if (!selected_) {
        host_.showReadouts({}, {});
        return;
    }
    const CONTROL& c = *selected_;
    if (c.kind == KindForm) {
        host_.showReadouts(DesignerReadout(c.x, c.y), DesignerReadout(c.w, c.h));
        return;
    }
    host_.showReadouts(readoutPosition(c, c.view.left, c.view.top),
                       readoutSize(c, c.view.width(), c.view.height()));
}

void FormDesigner::showBandReadouts(const Rect& band) {
    // Only a control's frame can be dragged: the form never shows one.
    const CONTROL& c = *selected_;
    const Rect view = ViewInside(band);
    host_.showReadouts(readoutPosition(c, view.left, view.top),
                       readoutSize(c, view.width(), view.height()));
}

void FormDesigner::invalidateView(const CONTROL& control) {
    host_.invalidate(control.view.rect());
}

void FormDesigner::invalidateAll() {
    const int side = clientSide();
    host_.invalidate({0, 0, side, side});
}

int FormDesigner::clientSide() const {
    // The last margin is not scaled: at zoom 2 the side is (2 * 4 + 160) * 2 + 4 = 340.
    return (2 * DesignerMargin + PalmScreenSize) * zoom() + DesignerMargin;
}

void FormDesigner::compose(Canvas& target, const Rect& area) const {
    // Surfaces are copied whole, so the clip is what keeps them inside the area.
    target.setClip(area);
    target.fillRect(area, settings_.display.window);
    for (const CONTROL* c : stacking_) {
        if (!shown(*c) || c->view.rect().intersected(area).empty())
            continue;
        const Canvas& surface = c->view.surface;
        // Key and replacement are the same, so every pixel is copied as it is.
        target.copyScaled(surface, surface.bounds(), c->view.left, c->view.top, 1, 0, 0);
    }
    if (selectionShown_) {
        SelectionLook look;
        look.filled = settings_.fillSelector;
        look.locked = switches_.lockControls;
        look.border = settings_.selBorder;
        look.normal = settings_.selNorm;
        look.lock = settings_.selLock;
        PaintSelectionFrame(target, selection_, zoom(), look);
    }
    target.resetClip();
}

} // namespace quillane
