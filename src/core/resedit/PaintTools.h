#pragma once

#include "core/resedit/PaintPicture.h"

namespace quillane {

// The drawing operations of the pixel editor on one picture. Each gives the rectangle of
// picture pixels it may have changed (empty when none), which is what needs repainting and
// what an undo step keeps. Points may lie outside the picture; only pixels inside are drawn.

// The smallest rectangle holding both points, both included.
Rect BoxOf(int x0, int y0, int x1, int y1);

// Every pixel from one point to the other, both included, without gaps between them: the
// pencil's and the eraser's stroke from one mouse position to the next, and the line tool.
Rect DrawLine(PaintPicture& picture, int x0, int y0, int x1, int y1, int index);

// The outline of the box with these corners, one pixel wide; or the whole box filled.
Rect DrawRectangle(PaintPicture& picture, int x0, int y0, int x1, int y1, int index);
Rect FillRectangle(PaintPicture& picture, int x0, int y0, int x1, int y1, int index);

// The ellipse that touches the four sides of the box with these corners, one pixel wide and
// closed (no gaps); a box one pixel thin is a line. Filled covers its inside too.
Rect DrawEllipse(PaintPicture& picture, int x0, int y0, int x1, int y1, int index,
                 bool filled = false);

// Gives the 4-connected area of the colour at (x, y) the new index. Works with its own
// stack, so a picture of any size fills without deep recursion. Nothing outside the
// picture, or when the area already has the index.
Rect FloodFill(PaintPicture& picture, int x, int y, int index);

// Mirrored left to right, top to bottom; turned a quarter clockwise or counter-clockwise
// (which exchanges the width and the height).
PaintPicture FlippedHorizontally(const PaintPicture& picture);
PaintPicture FlippedVertically(const PaintPicture& picture);
PaintPicture RotatedClockwise(const PaintPicture& picture);
PaintPicture RotatedCounterClockwise(const PaintPicture& picture);

} // namespace quillane
