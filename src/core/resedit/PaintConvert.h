#pragma once

#include "core/designer/Canvas.h"
#include "core/resedit/PaintPicture.h"

namespace quillane {

// How colours that a depth lacks become its colours: each pixel the nearest colour, or an
// ordered (Bayer) dither that mixes the two nearest levels in a fixed 4 x 4 or 8 x 8
// pattern, so that areas between two grays keep their average brightness.
enum class PaintDither { Nearest, Bayer4, Bayer8 };

// The picture at another depth: the grays by brightness (Luminance), the colour depth by
// the nearest palette colour. Where the new depth holds every colour of the old one (grays to
// colour, four grays to sixteen) the pixels keep their colours exactly and are not dithered;
// a picture converted to its own depth stays as it is.
PaintPicture ConvertPicture(const PaintPicture& picture, PaintDepth depth,
                            PaintDither dither = PaintDither::Nearest);

// Any picture, as a canvas of colours (a 24-bit file, the desktop clipboard), in a depth.
// Dithering at the colour depth spreads each component over the palette's steps of 51.
PaintPicture QuantiseCanvas(const Canvas& canvas, PaintDepth depth,
                            PaintDither dither = PaintDither::Nearest);

} // namespace quillane
