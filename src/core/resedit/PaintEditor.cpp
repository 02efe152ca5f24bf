/*
 * Edits one picture in place and turns each finished edit into an undo step. A press starts a
 * gesture that keeps the picture and selection as they were, drags draw straight into the live
 * picture, and the release hands both states to the history, while cancelling puts the kept ones
 * back. Flood fill and the commands record their step at once. A selection is first only a marked
 * area; once lifted it carries its own pixels and those it covers, so it can move without damaging
 * what lies below. The host hears of changed areas, new sizes and changed state.
 */
#include "core/resedit/PaintEditor.h"

#include "core/resedit/PaintTools.h"

#include <algorithm>

namespace quillane {

namespace {

// An empty rectangle is left out, not joined, as its corner would stretch the result: {0, 0, 0, 0}
// with {5, 5, 8, 8} gives {5, 5, 8, 8}.
Rect United(const Rect& a, const Rect& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// The pixels of `area` as a picture of its full size, also where it reaches past the picture
// (those pixels stay white and are never written back).
PaintPicture CopyAligned(const PaintPicture& picture, const Rect& area) {
    PaintPicture copy(area.width(), area.height(), picture.depth());
    const Rect inside = area.intersected(picture.bounds());
    // With area.left at -2 and the picture starting at 0, the pixels land two columns in, so the
    // copy stays aligned with the area.
    copy.paste(picture.copy(inside), inside.left - area.left, inside.top - area.top);
    return copy;
}

bool IsShapeTool(PaintTool tool) {
    return tool == PaintTool::Line || tool == PaintTool::Rectangle ||
           tool == PaintTool::FilledRectangle || tool == PaintTool::Ellipse;
}

int Within(int index, PaintDepth depth) {
    return std::clamp(index, 0, ColourCount(depth) - 1);
}

} // namespace

// The depth is read from picture_ because the parameter has already been moved from.
PaintEditor::PaintEditor(PaintPicture picture, PaintEditorHost& host)
    : picture_(std::move(picture)), host_(host), foreground_(BlackIndex(picture_.depth())),
      savedState_(history_.state()) {}

// The gesture is cancelled first because that brings back the selection it began with, which
// another tool must then clear. Both happen even when the tool stays the same.
void PaintEditor::setTool(PaintTool tool) {
    if (gesture_)
        cancelGesture();
    if (tool != PaintTool::Select)
        clearSelection();
    if (tool_ == tool)
        return;
    tool_ = tool;
    host_.stateChanged();
}

void PaintEditor::setForeground(int index) {
    foreground_ = Within(index, depth());
    host_.stateChanged();
}

void PaintEditor::setBackground(int index) {
    background_ = Within(index, depth());
    host_.stateChanged();
}

void PaintEditor::press(int x, int y, bool secondary) {
    if (gesture_)
        return;
    const int index = secondary ? background_ : foreground_;
    switch (tool_) {
    case PaintTool::ColourPicker:
        if (const int picked = picture_.at(x, y); picked >= 0) {
            (secondary ? background_ : foreground_) = picked;
            host_.stateChanged();
        }
        return;
    case PaintTool::FloodFill: {
        // FloodFill writes in place, so the undo copy comes first. No gesture starts, and the drag
        // and release that follow do nothing.
        const PaintPicture before = picture_;
        const Rect area = FloodFill(picture_, x, y, index);
        finishStep(before, selection_, area);
        changed(area);
        return;
    }
    default:
        break;
    }
    // The copies are taken before the first pixel is drawn; they serve both the undo step and a
    // cancel. The eraser uses the background colour whichever button is down.
    Gesture gesture{tool_,    tool_ == PaintTool::Eraser ? background_ : index,
                    x,        y,
                    x,        y,
                    picture_, selection_,
                    {},       {},
                    false};
    if (tool_ == PaintTool::Select) {
        gesture.moving = selection_ && selection_->area.contains(x, y);
        if (!gesture.moving) {
            clearSelection();
            // A selection dropped by pressing outside it stays dropped, even if the new gesture is
            // cancelled.
            gesture.selectionBefore.reset();
        }
        gesture_ = std::move(gesture);
        return;
    }
    gesture_ = std::move(gesture);
    if (IsShapeTool(tool_)) {
        drawShape(*gesture_, x, y);
    } else {
        const Rect area = DrawLine(picture_, x, y, x, y, gesture_->index);
        gesture_->changed = area;
        changed(area);
    }
}

void PaintEditor::drag(int x, int y) {
    if (!gesture_)
        return;
    Gesture& gesture = *gesture_;
    // This also lets release call drag at the last position without drawing again.
    if (x == gesture.lastX && y == gesture.lastY)
        return;
    switch (gesture.tool) {
    case PaintTool::Pencil:
    case PaintTool::Eraser: {
        // The stroke is joined from the last position, since the pointer can skip pixels: a jump
        // from (2, 2) to (9, 2) still leaves an unbroken line.
        const Rect area = DrawLine(picture_, gesture.lastX, gesture.lastY, x, y, gesture.index);
        gesture.changed = United(gesture.changed, area);
        changed(area);
        break;
    }
    case PaintTool::Select:
        dragSelection(gesture, x, y);
        break;
    default:
        drawShape(gesture, x, y);
        break;
    }
    gesture.lastX = x;
    gesture.lastY = y;
}

void PaintEditor::release(int x, int y) {
    if (!gesture_)
        return;
    drag(x, y);
    // The gesture is gone before the step is recorded, so the host is told of the new state with
    // none under way.
    Gesture gesture = std::move(*gesture_);
    gesture_.reset();
    if (gesture.tool == PaintTool::Select && !gesture.moving) {
        // A click without a drag marks nothing.
        if (x == gesture.startX && y == gesture.startY && selection_) {
            // The press cleared any old selection, so one exists here only when the pointer went
            // away and came back to its start. Marking alone changes no pixel and records no step.
            const Rect area = selection_->area;
            selection_.reset();
            changed(area);
        }
        host_.stateChanged();
        return;
    }
    // A shape's earlier positions have been restored, so its last box is enough; strokes and moves
    // need the union of all they touched.
    finishStep(gesture.before, gesture.selectionBefore,
               IsShapeTool(gesture.tool) ? gesture.shape : gesture.changed);
}

void PaintEditor::cancelGesture() {
    if (!gesture_)
        return;
    Gesture gesture = std::move(*gesture_);
    gesture_.reset();
    // The area is gathered before the selection is overwritten, so that the mark being abandoned
    // is repainted too.
    Rect area = United(gesture.changed, gesture.shape);
    if (selection_)
        area = United(area, selection_->area);
    picture_ = std::move(gesture.before);
    selection_ = std::move(gesture.selectionBefore);
    changed(area);
    host_.stateChanged();
}

void PaintEditor::drawShape(Gesture& gesture, int x, int y) {
    // The shape drawn at the last position goes, the pixels under it come back.
    picture_.paste(gesture.before.copy(gesture.shape), gesture.shape.left, gesture.shape.top);
    const int sx = gesture.startX;
    const int sy = gesture.startY;
    Rect area;
    switch (gesture.tool) {
    case PaintTool::Line:
        area = DrawLine(picture_, sx, sy, x, y, gesture.index);
        break;
    case PaintTool::Rectangle:
        area = DrawRectangle(picture_, sx, sy, x, y, gesture.index);
        break;
    case PaintTool::FilledRectangle:
        area = FillRectangle(picture_, sx, sy, x, y, gesture.index);
        break;
    default:
        area = DrawEllipse(picture_, sx, sy, x, y, gesture.index);
        break;
    }
    // The old box counts as well: when a line shrinks from ten rows to five, the other five must
    // be repainted.
    changed(United(gesture.shape, area));
    gesture.shape = area;
}

void PaintEditor::dragSelection(Gesture& gesture, int x, int y) {
    if (gesture.moving) {
        lift();
        const Rect from = selection_->area;
        const Rect start = gesture.selectionBefore->area;
        // The offset is measured from the press, not from the last drag, so nothing adds up: a
        // selection at 10, pressed at 12 and dragged to 15, goes to 13.
        moveLiftedTo(start.left + x - gesture.startX, start.top + y - gesture.startY);
        gesture.changed = United(gesture.changed, United(from, selection_->area));
        return;
    }
    const Rect before = selection_ ? selection_->area : Rect{};
    // A drag wholly outside the picture marks nothing, but the gesture keeps its start, so coming
    // back inside marks again.
    const Rect marked = BoxOf(gesture.startX, gesture.startY, x, y).intersected(picture_.bounds());
    if (marked.empty())
        selection_.reset();
    else
        selection_ = PaintSelection{marked, false, {}, {}};
    changed(United(before, marked));
    host_.stateChanged();
}

void PaintEditor::lift() {
    // Lifting twice would replace the covered pixels with background and lose them.
    if (!selection_ || selection_->lifted)
        return;
    PaintSelection& selection = *selection_;
    selection.lifted = true;
    selection.pixels = CopyAligned(picture_, selection.area);
    // The picture itself is untouched here; the first move pastes this background into the place
    // the pixels leave.
    selection.under =
        PaintPicture(selection.area.width(), selection.area.height(), depth(), background_);
}

void PaintEditor::moveLiftedTo(int left, int top) {
    PaintSelection& selection = *selection_;
    const Rect from = selection.area;
    // The covered pixels go back before the new place is read. Otherwise, where the two places
    // overlap, the block's own pixels would be saved as what lies under it.
    picture_.paste(selection.under, from.left, from.top);
    placeLifted(selection.pixels,
                {left, top, left + selection.pixels.width(), top + selection.pixels.height()});
    changed(United(from, selection.area));
}

// Draws lifted pixels at `area`, keeping what they cover.
void PaintEditor::placeLifted(const PaintPicture& pixels, const Rect& area) {
    PaintSelection& selection = *selection_;
    selection.area = area;
    selection.lifted = true;
    // This must be read before the paste below covers it. Both pictures keep their full size past
    // the edge, so a block pushed partly out comes back whole.
    selection.under = CopyAligned(picture_, area);
    selection.pixels = pixels;
    picture_.paste(pixels, area.left, area.top);
}

void PaintEditor::selectAll() {
    if (gesture_)
        cancelGesture();
    clearSelection();
    tool_ = PaintTool::Select;
    selection_ = PaintSelection{picture_.bounds(), false, {}, {}};
    changed(picture_.bounds());
    host_.stateChanged();
}

void PaintEditor::clearSelection() {
    if (!selection_)
        return;
    const Rect area = selection_->area;
    // Lifted pixels already stand in the picture and stay there; only what they covered is
    // forgotten.
    selection_.reset();
    changed(area);
    host_.stateChanged();
}

void PaintEditor::moveSelection(int dx, int dy) {
    if (!selection_ || gesture_ || (dx == 0 && dy == 0))
        return;
    const PaintPicture before = picture_;
    // Copied before lift, which alters the selection, so that undo returns it as it was. Each call
    // is one undo step.
    const std::optional<PaintSelection> selectionBefore = selection_;
    lift();
    const Rect from = selection_->area;
    moveLiftedTo(from.left + dx, from.top + dy);
    finishStep(before, selectionBefore, United(from, selection_->area));
}

void PaintEditor::deleteSelection() {
    if (!selection_ || gesture_)
        return;
    const PaintPicture before = picture_;
    const std::optional<PaintSelection> selectionBefore = selection_;
    const Rect area = selection_->area;
    // A lifted block uncovers what it lay on; a mere mark leaves the background colour.
    if (selection_->lifted)
        picture_.paste(selection_->under, area.left, area.top);
    else
        picture_.fill(area, background_);
    selection_.reset();
    finishStep(before, selectionBefore, area);
    changed(area);
}

bool PaintEditor::copy(PaintClipboard& clipboard) const {
    if (!selection_)
        return false;
    // Lifted pixels are complete even where the block hangs over the picture's edge.
    clipboard.put(selection_->lifted ? selection_->pixels : picture_.copy(selection_->area));
    return true;
}

bool PaintEditor::cut(PaintClipboard& clipboard) {
    if (gesture_ || !copy(clipboard))
        return false;
    deleteSelection();
    return true;
}

bool PaintEditor::paste(const PaintClipboard& clipboard, int x, int y, PaintDither dither) {
    if (gesture_)
        return false;
    // A failed paste ends here, before the selection or the tool is touched.
    std::optional<PaintPicture> pixels = clipboard.take(depth(), dither);
    if (!pixels || pixels->empty())
        return false;
    clearSelection();
    if (tool_ != PaintTool::Select) {
        tool_ = PaintTool::Select;
        host_.stateChanged();
    }
    const PaintPicture before = picture_;
    const Rect area{x, y, x + pixels->width(), y + pixels->height()};
    // placeLifted works on an existing selection, so an empty one is made first.
    selection_ = PaintSelection{};
    placeLifted(*pixels, area);
    finishStep(before, std::nullopt, area);
    changed(area);
    return true;
}

void PaintEditor::flipHorizontal() {
    transform(FlippedHorizontally);
}

void PaintEditor::flipVertical() {
    transform(FlippedVertically);
}

void PaintEditor::rotateClockwise() {
    transform(RotatedClockwise);
}

void PaintEditor::rotateCounterClockwise() {
    transform(RotatedCounterClockwise);
}

void PaintEditor::transform(PaintPicture (*turn)(const PaintPicture&)) {
    if (gesture_)
        return;
    const PaintPicture before = picture_;
    if (selection_) {
        const std::optional<PaintSelection> selectionBefore = selection_;
        lift();
        PaintSelection& selection = *selection_;
        const Rect from = selection.area;
        const PaintPicture turned = turn(selection.pixels);
        picture_.paste(selection.under, from.left, from.top);
        // The top left corner stays put: a 3 x 5 block at (10, 10) becomes 5 x 3 at (10, 10), and
        // the step covers the 5 x 5 union.
        placeLifted(turned,
                    {from.left, from.top, from.left + turned.width(), from.top + turned.height()});
        const Rect area = United(from, selection_->area);
        finishStep(before, selectionBefore, area);
        changed(area);
        return;
    }
    picture_ = turn(picture_);
    finishStep(before, std::nullopt, picture_.bounds());
    // A turn from 8 x 16 to 16 x 8 is reported as a new size; with equal sizes a changed area is
    // enough.
    if (before.width() != picture_.width() || before.height() != picture_.height())
        host_.pictureResized();
    else
        changed(picture_.bounds());
}

void PaintEditor::replacePicture(const PaintPicture& picture) {
    if (gesture_)
        cancelGesture();
    clearSelection();
    const PaintPicture before = picture_;
    // The incoming picture takes this editor's depth, so the chosen colour indices stay valid.
    picture_ = ConvertPicture(picture, depth());
    finishStep(before, std::nullopt, picture_.bounds());
    if (before.width() != picture_.width() || before.height() != picture_.height())
        host_.pictureResized();
    else
        changed(picture_.bounds());
}

void PaintEditor::undo() {
    if (gesture_)
        cancelGesture();
    // Read before the step replaces the selection, so its old place is repainted.
    const Rect shown = selection_ ? selection_->area : Rect{};
    applied(history_.undo(picture_));
    changed(shown);
}

void PaintEditor::redo() {
    if (gesture_)
        cancelGesture();
    const Rect shown = selection_ ? selection_->area : Rect{};
    applied(history_.redo(picture_));
    changed(shown);
}

// Without a step to apply, picture and selection stay as they are.
void PaintEditor::applied(const std::optional<PaintHistory::Applied>& step) {
    if (!step)
        return;
    selection_ = step->selection;
    if (step->resized)
        host_.pictureResized();
    else
        changed(step->area);
    if (selection_)
        changed(selection_->area);
    host_.stateChanged();
}

// Call this once the picture and selection have their final values, as both are recorded as the
// state after the step.
void PaintEditor::finishStep(const PaintPicture& before,
                             const std::optional<PaintSelection>& selectionBefore,
                             const Rect& area) {
    history_.record(area, before, picture_, selectionBefore, selection_);
    host_.stateChanged();
}

void PaintEditor::changed(const Rect& area) {
    if (!area.empty())
        host_.pictureChanged(area);
}

} // namespace quillane
