#pragma once

#include "core/resedit/PaintPicture.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quillane {

// What the selection of the pixel editor holds besides the picture: its rectangle and, while
// its pixels are lifted, those pixels and what lies under them. The lifted pixels are drawn
// into the picture, so the picture always shows what the user sees; `under` is what the
// picture holds there once they move away.
struct PaintSelection {
    Rect area;
    bool lifted = false;
    PaintPicture pixels;
    PaintPicture under;

    friend bool operator==(const PaintSelection&, const PaintSelection&) = default;
};

// One stroke or command, undone and redone as a whole: the pixels of the rectangle it
// changed before and after it, or the whole picture before and after when its size changed,
// and the selection before and after.
struct PaintStep {
    Rect area;
    PaintPicture before;
    PaintPicture after;
    bool resized = false;
    std::optional<PaintSelection> selectionBefore;
    std::optional<PaintSelection> selectionAfter;
};

// The record of every stroke, for undo and redo. A new step drops what could be redone.
// Each step has a number, so a saved state is known again after undoing and redoing to it.
class PaintHistory {
public:
    // Keeps at most `limit` steps; the oldest go first.
    explicit PaintHistory(std::size_t limit = 200) : limit_(limit) {}

    // The step that changed the rectangle `area` of `before` into that of `after`, or a
    // resize when the two differ in size. A step that changes nothing is not kept.
    void record(const Rect& area, const PaintPicture& before, const PaintPicture& after,
                const std::optional<PaintSelection>& selectionBefore,
                const std::optional<PaintSelection>& selectionAfter);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // Puts the step's pixels back into the picture and gives its rectangle (the whole
    // picture after a resize) and the selection to restore; nothing when there is none.
    struct Applied {
        Rect area;
        bool resized = false;
        std::optional<PaintSelection> selection;
    };
    std::optional<Applied> undo(PaintPicture& picture);
    std::optional<Applied> redo(PaintPicture& picture);

    // Identifies the state reached: equal after undoing and redoing back to it.
    std::uint64_t state() const;
    std::size_t size() const { return steps_.size(); }
    void clear();

private:
    std::size_t limit_;
    std::vector<PaintStep> steps_;
    std::vector<std::uint64_t> ids_;
    std::size_t done_ = 0;
    std::uint64_t nextId_ = 1;
    // The state before the oldest step kept.
    std::uint64_t baseId_ = 0;
};

} // namespace quillane
