#pragma once

#include "core/project/Project.h"

namespace quillane {

inline constexpr std::size_t ProgramChildCount = 15;

struct TreeConversion {
    bool converted = false;
    // "UserDefined.rcp" and "UserDefined.h" were added to section Resource: the caller
    // creates the files when missing.
    bool userDefinedAdded = false;
};

// Brings a tree read from an older file to the current shape. Every Program node ends up
// with its fifteen children. Any change sets both change flags.
TreeConversion ConvertProjectTree(Project& project);

// Gives the section and resource nodes the pictures of their positions.
void AssignImages(ProjectTree& tree);

} // namespace quillane
