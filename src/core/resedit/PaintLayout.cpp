#include "core/resedit/PaintLayout.h"

#include "core/resedit/PaintView.h"

#include <algorithm>

namespace quillane {

namespace {

constexpr int LargestSwatch = 24;
constexpr int OpeningZoom = 8;
constexpr int OpeningExtent = 512;

} // namespace

int SwatchColumns(PaintDepth depth) {
    return std::min(ColourCount(depth), depth == PaintDepth::Color ? 16 : 8);
}

int SwatchSide(PaintDepth depth) {
    return std::min(LargestSwatch, PaletteWidth / SwatchColumns(depth));
}

int PaletteHeight(PaintDepth depth) {
    const int columns = SwatchColumns(depth);
    return (ColourCount(depth) + columns - 1) / columns * SwatchSide(depth);
}

Rect SwatchBox(PaintDepth depth, int index) {
    const int columns = SwatchColumns(depth);
    const int side = SwatchSide(depth);
    const int left = index % columns * side;
    const int top = index / columns * side;
    return {left, top, left + side, top + side};
}

std::optional<int> SwatchAt(PaintDepth depth, int x, int y) {
    if (x < 0 || y < 0)
        return std::nullopt;
    const int side = SwatchSide(depth);
    const int column = x / side;
    const int index = y / side * SwatchColumns(depth) + column;
    if (column >= SwatchColumns(depth) || index >= ColourCount(depth))
        return std::nullopt;
    return index;
}

Rect ForegroundWell() {
    return {0, 0, ColourWellSide, ColourWellSide};
}

Rect BackgroundWell() {
    const int offset = ColourWellSide / 2;
    return {offset, offset, offset + ColourWellSide, offset + ColourWellSide};
}

int InitialPaintZoom(int width, int height) {
    const int extent = std::max({width, height, 1});
    return std::clamp(std::min(OpeningZoom, OpeningExtent / extent), MinPaintZoom, MaxPaintZoom);
}

} // namespace quillane
