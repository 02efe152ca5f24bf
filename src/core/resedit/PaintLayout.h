#pragma once

#include "core/designer/Canvas.h"
#include "core/resedit/PaintPalettes.h"

#include <optional>

namespace quillane {

// The pixel editor's window apart from the picture: the swatches of the depth's colours,
// the wells of the two drawing colours above them, and the zoom it opens at.

// Every palette is as wide as the colour one: 16 swatches of 12 pixels a row; the fewer
// grays get larger swatches, the two and four colours one row of them.
inline constexpr int PaletteWidth = 192;
int SwatchColumns(PaintDepth depth);
int SwatchSide(PaintDepth depth);
int PaletteHeight(PaintDepth depth);
// The swatch of a colour index, from the palette's top left.
Rect SwatchBox(PaintDepth depth, int index);
// The colour index of the swatch under a point, if any.
std::optional<int> SwatchAt(PaintDepth depth, int x, int y);

// The drawing colour's well overlaps the background colour's, below and right of it.
inline constexpr int ColourWellSide = 28;
Rect ForegroundWell();
Rect BackgroundWell();
inline constexpr int ColourWellsHeight = ColourWellSide * 3 / 2;

// The zoom a picture opens at: 8, or less where the picture would not fit 512 pixels.
int InitialPaintZoom(int width, int height);

} // namespace quillane
