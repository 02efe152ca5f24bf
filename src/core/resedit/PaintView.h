#pragma once

#include "core/designer/Canvas.h"
#include "core/resedit/PaintPicture.h"

#include <optional>

namespace quillane {

// How the editing area shows a picture: each pixel a square of `zoom` canvas pixels, with a
// grid line along the right and bottom edge of each square, and the see-through colour
// checkered so it is told from the same colour drawn.
struct PaintViewStyle {
    int zoom = 1;
    bool grid = false;
    Colour gridColour = Rgb(192, 192, 192);
    std::optional<int> transparentIndex;
    Colour checkLight = Rgb(255, 255, 255);
    Colour checkDark = Rgb(204, 204, 204);
};

inline constexpr int MinPaintZoom = 1;
inline constexpr int MaxPaintZoom = 16;
// The grid is shown from this zoom on; below it the squares are too small to read.
inline constexpr int GridFromZoom = 4;

// The style for a zoom (kept within 1 to 16) with the grid where it is readable.
PaintViewStyle StyleForZoom(int zoom, std::optional<int> transparentIndex = std::nullopt);

// Where picture pixels land on the canvas: pixel (x, y) covers the square from
// (originX + x * zoom, originY + y * zoom). Paints the picture pixels inside `area` (picture
// coordinates) and nothing else, within the canvas's clip, so a window repaints only what
// changed.
void PaintZoomed(const PaintPicture& picture, const Rect& area, Canvas& canvas, int originX,
                 int originY, const PaintViewStyle& style);

// The canvas rectangle that shows the picture pixels of `area`.
Rect ZoomedRect(const Rect& area, int originX, int originY, int zoom);
// The picture pixel under a canvas point (may lie outside the picture).
struct PicturePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};
PicturePoint PictureAt(int canvasX, int canvasY, int originX, int originY, int zoom);

// The selection's outline: a dashed frame around the canvas squares of `area`, black and
// white in turns of four pixels, shifted by `phase` so that it can crawl.
void PaintSelectionFrame(Canvas& canvas, const Rect& area, int originX, int originY, int zoom,
                         int phase = 0);

} // namespace quillane
