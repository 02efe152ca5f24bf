/*
 * Keeps the steps in one list that done_ divides into those in effect and those undone. Recording
 * cuts off the undone part and appends, while undo and redo move done_ and put stored pixels back.
 * ids_ runs parallel to steps_, so both must change together.
 */
#include "core/resedit/PaintUndo.h"

namespace quillane {

void PaintHistory::record(const Rect& area, const PaintPicture& before, const PaintPicture& after,
                          const std::optional<PaintSelection>& selectionBefore,
                          const std::optional<PaintSelection>& selectionAfter) {
    PaintStep step;
    step.selectionBefore = selectionBefore;
    step.selectionAfter = selectionAfter;
    if (before.width() != after.width() || before.height() != after.height()) {
        step.resized = true;
        step.area = after.bounds();
        step.before = before;
        step.after = after;
    } else {
        step.area = area.normalised().intersected(after.bounds());
        step.before = before.copy(step.area);
        step.after = after.copy(step.area);
        // Returns before the list is cut, so a stroke without effect leaves redo possible.
        if (step.before == step.after && selectionBefore == selectionAfter)
            return;
    }
    steps_.resize(done_);
    ids_.resize(done_);
    steps_.push_back(std::move(step));
    ids_.push_back(nextId_++);
    if (steps_.size() > limit_) {
        // With a limit of 2, recording step 3 drops step 1 and makes 1 the base, which state()
        // gives once both others are undone.
        baseId_ = ids_.front();
        steps_.erase(steps_.begin());
        ids_.erase(ids_.begin());
    }
    done_ = steps_.size();
}

std::optional<PaintHistory::Applied> PaintHistory::undo(PaintPicture& picture) {
    if (!canUndo())
        return std::nullopt;
    const PaintStep& step = steps_[--done_];
    if (step.resized)
        picture = step.before;
    else
        picture.paste(step.before, step.area.left, step.area.top);
    return Applied{step.resized ? picture.bounds() : step.area, step.resized, step.selectionBefore};
}

std::optional<PaintHistory::Applied> PaintHistory::redo(PaintPicture& picture) {
    if (!canRedo())
        return std::nullopt;
    const PaintStep& step = steps_[done_++];
    if (step.resized)
        picture = step.after;
    else
        picture.paste(step.after, step.area.left, step.area.top);
    return Applied{step.resized ? picture.bounds() : step.area, step.resized, step.selectionAfter};
}

std::uint64_t PaintHistory::state() const {
    return done_ > 0 ? ids_[done_ - 1] : baseId_;
}

void PaintHistory::clear() {
    // The picture stays as it is, so its number must outlive the steps.
    if (done_ > 0)
        baseId_ = ids_[done_ - 1];
    steps_.clear();
    ids_.clear();
    done_ = 0;
}

} // namespace quillane
