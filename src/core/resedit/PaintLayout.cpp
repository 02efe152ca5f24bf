/*
 * Works out where the pieces of the colour palette lie, draws it into a canvas, finds the swatch
 * under a point, and picks the zoom a picture opens at. Drawing and hit testing share the same
 * column count and swatch side, so a click lands on the colour painted there. Nothing is stored
 * between calls: positions follow from the depth alone, and what to highlight comes in with the
 * palette state.
 */
#include "core/resedit/PaintLayout.h"

#include "core/resedit/PaintView.h"

#include <algorithm>

namespace quillane {

namespace {

constexpr int LargestSwatch = 24;
constexpr int OpeningZoom = 8;
constexpr int OpeningExtent = 512;
constexpr Colour FrameGray = Rgb(128, 128, 128);

Rect Inset(const Rect& rect, int by) {
    return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

// A colour as the picture shows it: the see-through one checkered.
void FillColour(Canvas& canvas, const Rect& box, const PaletteState& state, int index) {
    // An empty `transparent` compares unequal to every index, so without a see-through colour each
    // box is filled plainly.
    if (state.transparent != index) {
        canvas.fillRect(box, DepthColour(state.depth, index));
        return;
    }
    const PaintViewStyle style = StyleForZoom(1);
    // At least one pixel per half; with an odd size the right and bottom quarters take the extra
    // pixel.
    const int halfWidth = std::max(box.width() / 2, 1);
    const int halfHeight = std::max(box.height() / 2, 1);
    const int midX = box.left + halfWidth;
    const int midY = box.top + halfHeight;
    canvas.fillRect({box.left, box.top, midX, midY}, style.checkLight);
    canvas.fillRect({midX, box.top, box.right, midY}, style.checkDark);
    canvas.fillRect({box.left, midY, midX, box.bottom}, style.checkDark);
    canvas.fillRect({midX, midY, box.right, box.bottom}, style.checkLight);
}

void DrawWell(Canvas& canvas, const Rect& well, const PaletteState& state, int index) {
    canvas.frameRect(well, Black);
    canvas.frameRect(Inset(well, 1), White);
    FillColour(canvas, Inset(well, 2), state, index);
}

} // namespace

Rect ForegroundWell() {
    return {0, 0, ColourWellSide, ColourWellSide};
}

Rect BackgroundWell() {
    const int offset = ColourWellSide / 2;
    return {offset, offset, offset + ColourWellSide, offset + ColourWellSide};
}

// Colour gets 16 columns, sixteen grays 8, four grays 4 and black and white 2.
int SwatchColumns(PaintDepth depth) {
    return std::min(ColourCount(depth), depth == PaintDepth::Color ? 16 : 8);
}

int SwatchSide(PaintDepth depth) {
    return std::min(LargestSwatch, PaletteWidth / SwatchColumns(depth));
}

// The row count is rounded up: sixteen grays need two rows of 24, so 48 + 48 = 96; colour needs
// sixteen rows of 12, so 240.
int PaletteHeight(PaintDepth depth) {
    const int columns = SwatchColumns(depth);
    return SwatchesTop + (ColourCount(depth) + columns - 1) / columns * SwatchSide(depth);
}

Rect SwatchBox(PaintDepth depth, int index) {
    const int columns = SwatchColumns(depth);
    const int side = SwatchSide(depth);
    const int left = index % columns * side;
    const int top = SwatchesTop + index / columns * side;
    return {left, top, left + side, top + side};
}

std::optional<int> SwatchAt(PaintDepth depth, int x, int y) {
    // Checked before dividing, because integer division rounds towards zero and a point just left
    // of the palette would count as column 0.
    if (x < 0 || y < SwatchesTop)
        return std::nullopt;
    const int side = SwatchSide(depth);
    const int column = x / side;
    const int index = (y - SwatchesTop) / side * SwatchColumns(depth) + column;
    // Without the column test a point right of the last swatch would run on into the next row's
    // indices. With four grays, x = 100 is column 4 and hits nothing.
    if (column >= SwatchColumns(depth) || index >= ColourCount(depth))
        return std::nullopt;
    return index;
}

Canvas DrawPalette(const PaletteState& state) {
    Canvas canvas(PaletteWidth, PaletteHeight(state.depth), state.face);
    if (state.background && state.foreground) {
        // The background well goes first so that the foreground well covers the corner they share.
        DrawWell(canvas, BackgroundWell(), state, *state.background);
        DrawWell(canvas, ForegroundWell(), state, *state.foreground);
    }
    for (int index = 0; index < ColourCount(state.depth); ++index) {
        const Rect box = SwatchBox(state.depth, index);
        FillColour(canvas, box, state, index);
        // When both drawing colours are the same index, its swatch gets the foreground frame only.
        if (index == state.foreground) {
            canvas.frameRect(box, White);
            canvas.frameRect(Inset(box, 1), Black);
        } else if (index == state.background) {
            canvas.frameRect(box, White);
            canvas.frameRect(Inset(box, 1), FrameGray);
        }
    }
    return canvas;
}

int InitialPaintZoom(int width, int height) {
    // The 1 keeps an empty picture from dividing by zero.
    const int extent = std::max({width, height, 1});
    // A side of 32 allows 16 and is held to 8; a side of 160 gives 512 / 160 = 3. Past 512 the
    // division gives 0, which the clamp raises to the smallest zoom.
    return std::clamp(std::min(OpeningZoom, OpeningExtent / extent), MinPaintZoom, MaxPaintZoom);
}

} // namespace quillane
