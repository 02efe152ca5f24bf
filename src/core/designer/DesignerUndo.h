#pragma once

#include "core/project/ProjectTree.h"

#include <memory>
#include <vector>

namespace quillane {

// Undo and redo for one designer: each gesture (a drag, a key press, an added or deleted
// control, a property change) is one step, kept as a copy of the form node's subtree as it
// was before the gesture.
class DesignerUndo {
public:
    // Takes the state before a gesture; a second begin before the end keeps the first.
    void begin(const ProjectNode& form);
    // Finishes the gesture: a step is kept only when the form really changed; returns
    // whether it did.
    bool end(const ProjectNode& form);
    void cancel() { pending_.reset(); }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // Puts the form back as it was before the last step; false when there is none.
    bool undo(ProjectNode& form);
    bool redo(ProjectNode& form);
    void clear();

private:
    using Snapshot = std::unique_ptr<ProjectNode>;
    bool step(ProjectNode& form, std::vector<Snapshot>& from, std::vector<Snapshot>& to);

    Snapshot pending_;
    std::vector<Snapshot> undo_;
    std::vector<Snapshot> redo_;
};

// Whether two subtrees have the same texts, images and shape.
bool SameSubtree(const ProjectNode& a, const ProjectNode& b);
// Makes `target` equal to `source`, keeping the nodes both share in place so that pointers
// to them stay valid.
void RestoreSubtree(ProjectNode& target, const ProjectNode& source);

} // namespace quillane
