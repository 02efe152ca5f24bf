/*
 * Keeps undo and redo as two stacks of whole-subtree copies. begin clones the form into pending_,
 * end moves that clone onto undo_ if the form differs from it, and step trades the present state
 * for the top of one stack, so undo and redo are one move in opposite directions.
 */
#include "core/designer/DesignerUndo.h"

#include <algorithm>

namespace quillane {

namespace {
// Enough for a long session of small gestures; the oldest steps go first.
constexpr std::size_t MaxSteps = 500;
} // namespace

bool SameSubtree(const ProjectNode& a, const ProjectNode& b) {
    if (a.text() != b.text() || a.imageIndex() != b.imageIndex() ||
        a.childCount() != b.childCount())
        return false;
    for (std::size_t k = 0; k < a.childCount(); ++k)
        if (!SameSubtree(a.child(k), b.child(k)))
            return false;
    return true;
}

void RestoreSubtree(ProjectNode& target, const ProjectNode& source) {
    target.setText(source.text());
    target.setImageIndex(source.imageIndex());
    const std::size_t shared = std::min(target.childCount(), source.childCount());
    for (std::size_t k = 0; k < shared; ++k)
        RestoreSubtree(target.child(k), source.child(k));
    // Surplus children go from the end, so the indexes of the shared ones never shift.
    while (target.childCount() > source.childCount())
        target.deleteChild(target.childCount() - 1);
    for (std::size_t k = shared; k < source.childCount(); ++k)
        target.adoptChild(k, source.child(k).clone());
}

void DesignerUndo::begin(const ProjectNode& form) {
    if (!pending_)
        pending_ = form.clone();
}

bool DesignerUndo::end(const ProjectNode& form) {
    if (!pending_)
        return false;
    Snapshot before = std::move(pending_);
    if (SameSubtree(*before, form))
        return false;
    undo_.push_back(std::move(before));
    if (undo_.size() > MaxSteps)
        undo_.erase(undo_.begin());
    // Undone steps no longer fit after a new change; a gesture without effect has returned above
    // and leaves them.
    redo_.clear();
    return true;
}

bool DesignerUndo::step(ProjectNode& form, std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
    pending_.reset();
    if (from.empty())
        return false;
    // Saved before the restore overwrites it: with undo_ holding A and B and the form at C, undo
    // leaves A in undo_, C in redo_ and the form at B.
    to.push_back(form.clone());
    RestoreSubtree(form, *from.back());
    from.pop_back();
    return true;
}

bool DesignerUndo::undo(ProjectNode& form) {
    return step(form, undo_, redo_);
}

bool DesignerUndo::redo(ProjectNode& form) {
    return step(form, redo_, undo_);
}

void DesignerUndo::clear() {
    pending_.reset();
    undo_.clear();
    redo_.clear();
}

} // namespace quillane
