/*
 * Turns pointer and arrow-key input into selecting, moving and sizing controls. A move without the
 * button sets zone_, which the next press reads to choose between dragging the shown frame and
 * selecting what lies under the pointer. A drag changes selection_ alone; the release copies it
 * into the control's view and stores it. The press opens an undo gesture that the release closes,
 * so the two must stay paired.
 */
#include "core/designer/FormDesigner.h"

#include <algorithm>

namespace quillane {

// False for null, for a control without a record to store into, and while controls are locked.
bool FormDesigner::editable(const CONTROL* control) const {
    return control && control->node && !switches_.lockControls;
}

void FormDesigner::pointerMoved(int px, int py, bool leftButtonHeld) {
    const int z = zoom();
    const int o = origin();
    host_.showPointerPosition(DesignerReadout((px - o) / z, (py - o) / z));
    if (!leftButtonHeld) {
        // The zone follows the pointer only while the button is up, so a drag keeps the grip it
        // began with.
        zone_ = selectionShown_ ? GrabZoneAt(selection_, px, py) : GrabNone;
        host_.setPointerShape(switches_.lockControls ? PointerShape::Normal
                                                     : PointerShapeOf(zone_));
        return;
    }
    if (!dragging_ || !editable(selected_))
        return;
    const int g = SnapStep(settings_.display.grid, settings_.display.gridSize, z);
    const Rect band = DragBand(zone_, selection_, anchor_, px, py, g, o, z);
    setSelectionRect(band);
    moved_ = true;
    showBandReadouts(band);
}

void FormDesigner::leftButtonPressed(int px, int py) {
    // A second press before the release would open a gesture that nothing closes.
    if (mouseDown_)
        return;
    mouseDown_ = true;
    // The press and everything up to the release are one step.
    beginGesture();
    if (selected_ && selectionShown_ && zone_ >= GrabMove) {
        dragging_ = true;
        anchor_ = DragAnchor(zone_, selection_, px, py);
        moved_ = false;
    } else {
        hideSelection();
        CONTROL* hit = topmostAt(px, py);
        select(hit);
        if (hit) {
            // A second press with no pointer move in between then grabs the frame instead of
            // selecting again.
            zone_ = GrabMove;
            anchor_ = {px - hit->view.left, py - hit->view.top};
        }
    }
    showSelectedReadouts();
}

void FormDesigner::leftButtonReleased() {
    if (!mouseDown_)
        return;
    mouseDown_ = false;
    if (selected_) {
        CONTROL& c = *selected_;
        if (moved_ && editable(&c)) {
            // A band squeezed below one Palm pixel still leaves the control one pixel.
            const int z = zoom();
            Rect view = ViewInside(selection_);
            view.right = std::max(view.right, view.left + z);
            view.bottom = std::max(view.bottom, view.top + z);
            // The old place is reported before the view changes; afterwards its rectangle would be
            // lost.
            invalidateView(c);
            c.view.left = view.left;
            c.view.top = view.top;
            c.view.surface.resize(view.width(), view.height(), settings_.display.background);
            // The new values are in the view here, hence true; arrowKey changes the control's
            // fields and passes false.
            refresh(c, true);
        } else {
            // A click without a move selects; it is not an edit.
            showSelected(c);
        }
        showSelection();
    }
    dragging_ = false;
    moved_ = false;
    host_.setPointerShape(PointerShape::Normal);
    endGesture();
}

bool FormDesigner::arrowKey(ArrowKey key, bool ctrl, bool shift) {
    if (!selected_ || switches_.lockControls || dragging_)
        return false;
    if (!ctrl && !shift) {
        keyboardFocus(key);
        return true;
    }
    if (!editable(selected_))
        return true;
    Gesture gesture(*this);
    CONTROL& c = *selected_;
    const int step = key == ArrowKey::Left || key == ArrowKey::Up ? -1 : 1;
    const bool horizontal = key == ArrowKey::Left || key == ArrowKey::Right;
    if (ctrl)
        (horizontal ? c.x : c.y) += step;
    // With both keys held, Left takes one from x and one from w in a single undo step.
    if (shift)
        (horizontal ? c.w : c.h) += step;
    refresh(c, false);
    return true;
}

void FormDesigner::keyboardFocus(ArrowKey key) {
    std::vector<Rect> rects;
    std::vector<CONTROL*> candidates;
    for (CONTROL* c : stacking_) {
        if (c == selected_ || c->kind == KindForm || !shown(*c))
            continue;
        candidates.push_back(c);
        // Kept parallel to candidates, because the index FocusTarget gives for rects is used on
        // both.
        rects.push_back(c->view.rect());
    }
    const int target = FocusTarget(rects, selected_->view.rect(), key);
    if (target < 0)
        return;
    CONTROL& chosen = *candidates[static_cast<std::size_t>(target)];
    hideSelection();
    showSelected(chosen);
}

CONTROL* FormDesigner::topmostAt(int px, int py) const {
    // stacking_ runs from the bottom up, so the reverse walk meets the front element first and the
    // form last.
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it)
        if (shown(**it) && (*it)->view.rect().contains(px, py))
            return *it;
    return nullptr;
}

} // namespace quillane
