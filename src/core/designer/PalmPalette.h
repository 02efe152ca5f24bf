#pragma once

#include "core/designer/Canvas.h"
#include "core/project/TransparencyText.h"

#include <array>
#include <optional>
#include <string_view>

namespace quillane {

inline constexpr int PaletteSize = 256;

// The Palm OS 8-bit system palette: the 6 x 6 x 6 colour cube without black in the Palm
// order, ten grays, five fixed colours and black.
const std::array<Colour, PaletteSize>& PalmPalette();

// The entry nearest to `colour` by the sum of the squared differences of red, green and
// blue; among equally near entries the lowest index.
int NearestPaletteIndex(Colour colour);

// The colour a transparency names, or nothing for none and for a number outside 0 to 255.
std::optional<Colour> TransparentColour(const Transparency& transparency);

// The swatch of a transparency text: its colour, white when it names none.
Colour TransparencyColour(std::string_view text);

} // namespace quillane
