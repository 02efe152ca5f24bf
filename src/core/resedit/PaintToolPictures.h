#pragma once

#include "core/resedit/PaintEditor.h"
#include "core/resedit/PaintPicture.h"

namespace quillane {

inline constexpr int ToolPictureSide = 16;

// The tool bar's picture of a tool, drawn in black and white with the tools themselves.
PaintPicture ToolPicture(PaintTool tool);

} // namespace quillane
