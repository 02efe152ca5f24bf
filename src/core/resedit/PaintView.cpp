/*
 * Draws a picture as enlarged squares on a canvas, finds the picture pixel under a canvas point,
 * and frames a selection with dashes. Both painters get their canvas area from ZoomedRect, so
 * picture and frame line up at the same origin and zoom. PaintZoomed goes back from canvas to
 * picture with the same FloorDiv as PictureAt, so the pixel reported under a point is the one
 * painted there.
 */
#include "core/resedit/PaintView.h"

#include <algorithm>

namespace quillane {

namespace {

// Rounds down where plain division would round toward zero. With divisor 4, -1 gives -((1 + 3) /
// 4) = -1, so a point just left of the picture is in column -1 and not in column 0. The divisor
// must be positive.
int FloorDiv(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

} // namespace

PaintViewStyle StyleForZoom(int zoom, std::optional<int> transparentIndex) {
    PaintViewStyle style;
    style.zoom = std::clamp(zoom, MinPaintZoom, MaxPaintZoom);
    style.grid = style.zoom >= GridFromZoom;
    style.transparentIndex = transparentIndex;
    return style;
}

Rect ZoomedRect(const Rect& area, int originX, int originY, int zoom) {
    return {originX + area.left * zoom, originY + area.top * zoom, originX + area.right * zoom,
            originY + area.bottom * zoom};
}

PicturePoint PictureAt(int canvasX, int canvasY, int originX, int originY, int zoom) {
    const int z = std::max(zoom, 1);
    return {FloorDiv(canvasX - originX, z), FloorDiv(canvasY - originY, z)};
}

// A row of one zoomed square at a time: the first canvas row of each picture row is built
// pixel by pixel, the others copied from it, so the cost is that of writing the canvas.
void PaintZoomed(const PaintPicture& picture, const Rect& area, Canvas& canvas, int originX,
                 int originY, const PaintViewStyle& style) {
    const int zoom = std::max(style.zoom, 1);
    const Rect pixels = area.normalised().intersected(picture.bounds());
    // The loops below write straight into the canvas memory and read the picture's rows unchecked.
    // Cutting to the picture's bounds and then to the clip keeps both in range.
    const Rect target = ZoomedRect(pixels, originX, originY, zoom).intersected(canvas.clip());
    if (target.empty())
        return;
    const std::span<const Colour> colours = DepthColours(picture.depth());
    // At zoom 1 the half would be 0; held at 1, each see-through pixel gets the light colour.
    const int half = std::max(zoom / 2, 1);
    const int grid = style.grid && zoom > 1 ? 1 : 0;
    const int stride = canvas.stride();
    int builtFor = -1;
    Colour* built = nullptr;
    for (int cy = target.top; cy < target.bottom; ++cy) {
        const int py = FloorDiv(cy - originY, zoom);
        const int inY = cy - originY - py * zoom;
        Colour* out = canvas.data() + static_cast<std::size_t>(cy) * stride;
        const bool gridRow = grid && inY == zoom - 1;
        // Rows of one picture row differ only in the grid line and the checker's halves.
        const int kind = gridRow ? 2 : inY < half ? 0 : 1;
        // At zoom 4 with the grid, the four canvas rows of picture row 2 have the keys 6, 6, 7 and
        // 8, so only the second is a copy. Equal keys are always neighbours, so remembering one
        // built row is enough.
        const int key = py * 3 + kind;
        if (built && builtFor == key) {
            std::copy(built + target.left, built + target.right, out + target.left);
            continue;
        }
        const std::uint8_t* in = picture.row(py);
        for (int cx = target.left; cx < target.right; ++cx) {
            const int px = FloorDiv(cx - originX, zoom);
            const int inX = cx - originX - px * zoom;
            const int index = in[px];
            Colour colour;
            if (gridRow || (grid && inX == zoom - 1))
                colour = style.gridColour;
            else if (style.transparentIndex && index == *style.transparentIndex)
                colour = ((inX < half) == (inY < half)) ? style.checkLight : style.checkDark;
            else
                colour = colours[index];
            out[cx] = colour;
        }
        built = out;
        builtFor = key;
    }
}

void PaintSelectionFrame(Canvas& canvas, const Rect& area, int originX, int originY, int zoom,
                         int phase) {
    const Rect r = ZoomedRect(area.normalised(), originX, originY, std::max(zoom, 1));
    if (r.empty())
        return;
    // The step count runs on clockwise through all four sides, so the dashes turn the corners
    // without a break. Each side starts one pixel past the corner already drawn.
    auto dash = [&](int step) { return ((step + phase) / 4) % 2 == 0 ? Black : White; };
    int step = 0;
    for (int x = r.left; x < r.right; ++x, ++step)
        canvas.setPixel(x, r.top, dash(step));
    for (int y = r.top + 1; y < r.bottom; ++y, ++step)
        canvas.setPixel(r.right - 1, y, dash(step));
    for (int x = r.right - 2; x >= r.left; --x, ++step)
        canvas.setPixel(x, r.bottom - 1, dash(step));
    for (int y = r.bottom - 2; y > r.top; --y, ++step)
        canvas.setPixel(r.left, y, dash(step));
}

} // namespace quillane
