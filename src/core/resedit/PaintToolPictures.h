#pragma once

#include "core/resedit/PaintEditor.h"
#include "core/resedit/PaintPicture.h"

namespace quillane {

inline constexpr int ToolPictureSide = 16;

// The tool bar's pictures, drawn in black and white with the tools themselves: of a tool,
// and of the flips and quarter turns.
PaintPicture ToolPicture(PaintTool tool);

enum class PaintTurn { FlipHorizontal, FlipVertical, RotateClockwise, RotateCounterClockwise };
PaintPicture TurnPicture(PaintTurn turn);

} // namespace quillane
