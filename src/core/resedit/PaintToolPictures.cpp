/*
 * Draws the tool bar's small pictures afresh at each call, from fixed coordinates that assume a
 * side of 16, so 0 to 15 lie inside. Two of the four turn pictures are drawn stroke by stroke; the
 * other two are made from them by turning or mirroring, so a change to a drawn one carries over.
 */
#include "core/resedit/PaintToolPictures.h"

#include "core/resedit/PaintTools.h"

namespace quillane {

namespace {

constexpr PaintDepth Depth = PaintDepth::BlackWhite;

// A mark every other pixel round the box, as a selection looks.
void DottedBox(PaintPicture& picture, int x0, int y0, int x1, int y1, int ink) {
    // Both loops step from the first corner. For 1 to 14 across and 2 to 13 down, the rows are
    // marked at 1, 3 up to 13 and the columns at 2, 4 up to 12.
    for (int x = x0; x <= x1; x += 2) {
        picture.set(x, y0, ink);
        picture.set(x, y1, ink);
    }
    for (int y = y0; y <= y1; y += 2) {
        picture.set(x0, y, ink);
        picture.set(x1, y, ink);
    }
}

} // namespace

PaintPicture ToolPicture(PaintTool tool) {
    PaintPicture picture(ToolPictureSide, ToolPictureSide, Depth);
    const int ink = BlackIndex(Depth);
    switch (tool) {
    case PaintTool::Pencil:
        DrawLine(picture, 3, 12, 12, 3, ink);
        DrawLine(picture, 4, 13, 13, 4, ink);
        DrawLine(picture, 2, 14, 3, 13, ink);
        break;
    case PaintTool::Eraser:
        DrawRectangle(picture, 2, 6, 13, 11, ink);
        FillRectangle(picture, 2, 6, 6, 11, ink);
        break;
    case PaintTool::Line:
        DrawLine(picture, 2, 13, 13, 2, ink);
        break;
    case PaintTool::Rectangle:
        DrawRectangle(picture, 2, 3, 13, 12, ink);
        break;
    case PaintTool::FilledRectangle:
        FillRectangle(picture, 2, 3, 13, 12, ink);
        break;
    case PaintTool::Ellipse:
        DrawEllipse(picture, 1, 3, 14, 12, ink);
        break;
    case PaintTool::FloodFill:
        DrawRectangle(picture, 2, 5, 10, 13, ink);
        FillRectangle(picture, 2, 9, 10, 13, ink);
        DrawLine(picture, 12, 6, 12, 10, ink);
        DrawLine(picture, 13, 8, 13, 11, ink);
        break;
    case PaintTool::ColourPicker:
        DrawLine(picture, 2, 13, 9, 6, ink);
        DrawLine(picture, 3, 13, 9, 7, ink);
        DrawEllipse(picture, 9, 2, 13, 6, ink, true);
        break;
    case PaintTool::Select:
        DottedBox(picture, 1, 2, 14, 13, ink);
        break;
    }
    return picture;
}

PaintPicture TurnPicture(PaintTurn turn) {
    const int ink = BlackIndex(Depth);
    switch (turn) {
    case PaintTurn::FlipHorizontal: {
        // A solid triangle, its outline mirrored across a dotted axis.
        PaintPicture picture(ToolPictureSide, ToolPictureSide, Depth);
        // Column 7 is the axis, so x on the left becomes 14 - x on the right: 5 becomes 9 and 1
        // becomes 13.
        for (int y = 1; y < ToolPictureSide; y += 2)
            picture.set(7, y, ink);
        DrawLine(picture, 5, 3, 1, 12, ink);
        DrawLine(picture, 1, 12, 5, 12, ink);
        DrawLine(picture, 5, 3, 5, 12, ink);
        // The three lines must be closed and (4, 10) must lie between them, or the fill would run
        // out over the background.
        FloodFill(picture, 4, 10, ink);
        DrawLine(picture, 9, 3, 13, 12, ink);
        DrawLine(picture, 9, 12, 13, 12, ink);
        DrawLine(picture, 9, 3, 9, 12, ink);
        return picture;
    }
    case PaintTurn::FlipVertical:
        // Turning moves column 7 to row 7 and the solid left triangle to the top.
        return RotatedClockwise(TurnPicture(PaintTurn::FlipHorizontal));
    case PaintTurn::RotateClockwise: {
        // Three quarters of a circle, the arrow at its end pointing the way round.
        PaintPicture picture(ToolPictureSide, ToolPictureSide, Depth);
        DrawEllipse(picture, 2, 3, 13, 14, ink);
        // Clears the upper right quarter of the circle. The arrow lies inside this area, so it has
        // to be drawn afterwards; its tip at (10, 3) is level with the circle's top row.
        FillRectangle(picture, 8, 0, 15, 7, WhiteIndex);
        DrawLine(picture, 8, 1, 10, 3, ink);
        DrawLine(picture, 10, 3, 8, 5, ink);
        return picture;
    }
    case PaintTurn::RotateCounterClockwise:
        return FlippedHorizontally(TurnPicture(PaintTurn::RotateClockwise));
    }
    return PaintPicture(ToolPictureSide, ToolPictureSide, Depth);
}

} // namespace quillane
