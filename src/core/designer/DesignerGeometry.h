#pragma once

#include "core/designer/Canvas.h"

#include <vector>

namespace quillane {

// The selection frame stands this many screen pixels outside the selected view on every side.
inline constexpr int SelectionMargin = 5;

// Where the pointer is over the selection frame: none, the body (move) or one of the eight
// handles, clockwise from the top-left corner.
enum GrabZone : int {
    GrabNone = -1,
    GrabMove = 0,
    GrabTopLeft = 1,
    GrabTop = 2,
    GrabTopRight = 3,
    GrabRight = 4,
    GrabBottomRight = 5,
    GrabBottom = 6,
    GrabBottomLeft = 7,
    GrabLeft = 8,
};

enum class PointerShape {
    Normal,
    SizeNorthWestSouthEast,
    SizeNorthEastSouthWest,
    SizeVertical,
    SizeHorizontal,
    Move,
};

enum class ArrowKey { Left, Right, Up, Down };

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The selection frame's rectangle around a view.
Rect SelectionAround(const Rect& view);
// The view inside a selection frame (or a rubber band).
Rect ViewInside(const Rect& selection);

GrabZone GrabZoneAt(const Rect& selection, int px, int py);
PointerShape PointerShapeOf(GrabZone zone);

// The snap step in screen pixels: the grid step times z with the grid on, else z.
int SnapStep(bool grid, int gridSize, int z);

// The fixed point of a drag: the pointer's offset inside the frame for a move, else the
// corner or edge opposite the handle.
Point DragAnchor(GrabZone zone, const Rect& selection, int px, int py);

// The rubber band for the pointer at (px, py) while dragging `zone` of `selection` with the
// given anchor; g is the snap step, o the designer origin, z the zoom.
Rect DragBand(GrabZone zone, const Rect& selection, Point anchor, int px, int py, int g, int o,
              int z);

// Which of `candidates` (views in z-order from the bottom) the focus moves to from the
// selected view `from` for an arrow key; -1 when none lies that way.
int FocusTarget(const std::vector<Rect>& candidates, const Rect& from, ArrowKey key);

struct SelectionLook {
    bool filled = false; // the FillSelector style instead of a dotted focus rectangle
    bool locked = false;
    Colour border = Rgb(192, 192, 192);
    Colour normal = Rgb(0, 128, 192);
    Colour lock = Rgb(216, 0, 0);
};

// Draws the selection frame whose rectangle is `selection` into `target` (which already holds
// what lies under it), at zoom z, within the target's clip.
void PaintSelectionFrame(Canvas& target, const Rect& selection, int z, const SelectionLook& look);

} // namespace quillane
