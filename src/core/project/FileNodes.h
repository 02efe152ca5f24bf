#pragma once

#include "core/project/ProjectTree.h"

namespace quillane {

// Whether the node's text is a file name or path (units, resource files, external modules,
// icon and bitmap pictures, font and data files) rather than Palm text: such texts are shown
// and typed in the file system's encoding.
bool NamesFile(const ProjectNode& node);

} // namespace quillane
