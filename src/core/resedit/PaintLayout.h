#pragma once

#include "core/designer/Canvas.h"
#include "core/resedit/PaintPalettes.h"

#include <optional>

namespace quillane {

// The pixel editor's palette: the wells of the two drawing colours at the top, the drawing
// colour's overlapping the background colour's below and right of it, and under them a
// swatch for each colour of the depth. Coordinates are the palette's own.

// Every palette is as wide as the colour one: 16 swatches of 12 pixels a row; the fewer
// grays get larger swatches, the two and four colours one row of them.
inline constexpr int PaletteWidth = 192;
inline constexpr int ColourWellSide = 28;
inline constexpr int SwatchesTop = ColourWellSide * 3 / 2 + 6;

Rect ForegroundWell();
Rect BackgroundWell();

int SwatchColumns(PaintDepth depth);
int SwatchSide(PaintDepth depth);
int PaletteHeight(PaintDepth depth);
Rect SwatchBox(PaintDepth depth, int index);
// The colour index of the swatch under a point, if any.
std::optional<int> SwatchAt(PaintDepth depth, int x, int y);

// What the palette shows: the wells in the two colours, the drawing colour's swatch framed
// black inside white, the background colour's gray inside white, and the see-through colour
// checkered as the picture shows it. A palette of a depth without a picture shows its
// colours without wells or frames.
struct PaletteState {
    PaintDepth depth = PaintDepth::BlackWhite;
    std::optional<int> foreground;
    std::optional<int> background;
    std::optional<int> transparent;
    Colour face = Rgb(212, 208, 200);
};
Canvas DrawPalette(const PaletteState& state);

// The zoom a picture opens at: 8, or less where the picture would not fit 512 pixels.
int InitialPaintZoom(int width, int height);

} // namespace quillane
