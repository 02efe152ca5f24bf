#pragma once

#include "core/rcpgen/Generation.h"
#include "core/rcpgen/ScriptRecord.h"

namespace quillane {

// Writes the script statement of one control record (any kind but the form) and its define.
void WriteControlStatement(Generation& run, const ProjectNode& recordNode,
                           const ScriptRecord& record, int kind, const Owner& owner);

} // namespace quillane
