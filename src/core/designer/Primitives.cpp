/*
 * Paints boxes, frames and dotted edges from filled rectangles and dotted lines, with rounded
 * corners pieced together from small rectangles instead of curves. The solid frames turn position
 * and size into a normalised box, then hand it to helpers that lay edges and mirrored corner
 * pieces along its inside. Later fills cover earlier ones, so the background goes down before the
 * ink.
 */
#include "core/designer/Primitives.h"

#include <array>

namespace quillane {

namespace {

// A corner piece in Palm pixels from the top-left corner of the box: columns and rows
// [left, right) x [top, bottom).
struct CornerPiece {
    int left;
    int top;
    int right;
    int bottom;
};

// Draws the piece in all four corners, mirrored, so that the corners are exact images.
void FillCorners(Canvas& canvas, const Rect& box, int p, const CornerPiece& piece, Colour colour) {
    // With p = 2, the piece {1, 3, 3, 6} gives offsets 2, 6, 6 and 12. In a box from (0, 0) to
    // (40, 40) its top-left copy covers x 2 to 6 and its top-right copy x 34 to 38, both at y 6 to
    // 12.
    const int l = piece.left * p;
    const int t = piece.top * p;
    const int r = piece.right * p;
    const int b = piece.bottom * p;
    canvas.fillRect({box.left + l, box.top + t, box.left + r, box.top + b}, colour);
    canvas.fillRect({box.right - r, box.top + t, box.right - l, box.top + b}, colour);
    canvas.fillRect({box.left + l, box.bottom - b, box.left + r, box.bottom - t}, colour);
    canvas.fillRect({box.right - r, box.bottom - b, box.right - l, box.bottom - t}, colour);
}

// Straight edges `thick` Palm pixels thick, leaving `inset` Palm pixels free at each corner.
void FillEdges(Canvas& canvas, const Rect& box, int p, int thick, int inset, Colour colour) {
    const int t = thick * p;
    const int i = inset * p;
    canvas.fillRect({box.left + i, box.top, box.right - i, box.top + t}, colour);
    canvas.fillRect({box.left + i, box.bottom - t, box.right - i, box.bottom}, colour);
    canvas.fillRect({box.left, box.top + i, box.left + t, box.bottom - i}, colour);
    canvas.fillRect({box.right - t, box.top + i, box.right, box.bottom - i}, colour);
}

// Edges `t` pixels thick along the inside of the box, meeting square at the corners.
void FillSquareFrame(Canvas& canvas, const Rect& box, int t, Colour colour) {
    canvas.fillRect({box.left, box.top, box.right, box.top + t}, colour);
    canvas.fillRect({box.left, box.bottom - t, box.right, box.bottom}, colour);
    // The sides run between the top and bottom edges, so the corners are not painted twice.
    canvas.fillRect({box.left, box.top + t, box.left + t, box.bottom - t}, colour);
    canvas.fillRect({box.right - t, box.top + t, box.right, box.bottom - t}, colour);
}

// The first and last pieces mirror each other across the corner's diagonal. They reach to 6 while
// the bold edges start at 5, so the two overlap by one Palm pixel and leave no gap.
constexpr std::array<CornerPiece, 3> BoldCorner = {{{1, 3, 3, 6}, {2, 2, 4, 4}, {3, 1, 6, 3}}};

} // namespace

void FillBox(Canvas& canvas, int x, int y, int w, int h, Colour colour) {
    canvas.fillRect({x, y, x + w, y + h}, colour);
}

void PaintOutlineBox(Canvas& canvas, int x, int y, int w, int h, Colour background, Colour ink,
                     int z) {
    // The helpers step inwards from each side, so a negative size must be normalised first or the
    // ink would land outside the box.
    const Rect box = Rect{x, y, x + w, y + h}.normalised();
    canvas.setFillColour(background);
    canvas.fillRect(box, background);
    FillSquareFrame(canvas, box, z, ink);
}

void PaintRoundFrame(Canvas& canvas, int x, int y, int w, int h, Colour background, Colour ink,
                     int z, int kind) {
    const Rect box = Rect{x, y, x + w, y + h}.normalised();
    canvas.setFillColour(background);
    canvas.fillRect(box, background);
    if (kind == 1) {
        FillEdges(canvas, box, z, 1, 3, ink);
        FillCorners(canvas, box, z, {1, 1, 3, 3}, ink);
        // Clearing Palm pixel (2, 2) of the inked 2 x 2 block leaves an L of three pixels as the
        // thin curve, so this must follow the ink.
        FillCorners(canvas, box, z, {2, 2, 3, 3}, background);
    } else if (kind == 2) {
        FillEdges(canvas, box, z, 2, 5, ink);
        for (const CornerPiece& piece : BoldCorner)
            FillCorners(canvas, box, z, piece, ink);
    }
}

void PaintFormFrame(Canvas& canvas, int x, int y, int w, int h, bool rounded, int z, int width,
                    Colour frameInk) {
    const Rect box = Rect{x, y, x + w, y + h}.normalised();
    if (rounded) {
        // Palm pixels (0, 0), (1, 0) and (0, 1) of each corner keep what the canvas already shows,
        // which makes the corner look round. The width argument plays no part here.
        FillEdges(canvas, box, z, 2, 2, frameInk);
        FillCorners(canvas, box, z, {1, 1, 3, 3}, frameInk);
        return;
    }
    if (width > 0)
        FillSquareFrame(canvas, box, width * z, frameInk);
}

void PaintDottedLine(Canvas& canvas, int x1, int y1, int x2, int y2, int dot, Colour ink) {
    canvas.drawDottedLine(x1, y1, x2, y2, dot, ink);
}

void PaintDottedFrame(Canvas& canvas, int x, int y, int w, int h, int z, Colour background,
                      Colour ink) {
    canvas.setFillColour(background);
    FillBox(canvas, x, y, w, h, background);
    // The far edges are pulled in by one Palm pixel to leave room for the dots: x = 0, w = 20 and
    // z = 2 put the right edge at 18.
    const int right = x + w - z;
    const int bottom = y + h - z;
    PaintDottedLine(canvas, x, y, right, y, z, ink);
    PaintDottedLine(canvas, right, y, right, bottom, z, ink);
    PaintDottedLine(canvas, x, bottom, right, bottom, z, ink);
    PaintDottedLine(canvas, x, y, x, bottom, z, ink);
}

} // namespace quillane
