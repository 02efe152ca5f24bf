#pragma once

#include "core/project/Project.h"

namespace quillane {

// Appends a new element of `kind` to `form`, with its ID from the counter and its default
// child lines; returns the record node.
ProjectNode& NewControlRecord(Project& project, ProjectNode& form, int kind);

} // namespace quillane
