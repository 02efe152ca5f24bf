/*
 * Ties each colour depth to its slot, its bit count and its table of colours, and turns colours
 * into indices of a depth. The gray tables are built at compile time as even ramps from white to
 * black, while colour uses the Palm palette. Index limits come from the bit count, so the tables
 * must hold exactly that many entries. Matching to a gray goes by brightness; transparency at the
 * gray depths asks for an exact match instead.
 */
#include "core/resedit/PaintPalettes.h"

#include "core/designer/PalmPalette.h"

#include <algorithm>
#include <array>

namespace quillane {

namespace {

// The position in this table is the slot number, and both conversions read it, so its order must
// stay as the slots are.
constexpr std::array<PaintDepth, PaintDepthCount> SlotDepths = {
    PaintDepth::BlackWhite, PaintDepth::Gray4, PaintDepth::Gray16, PaintDepth::Color};

template <std::size_t N> constexpr std::array<Colour, N> GrayRamp() {
    std::array<Colour, N> ramp{};
    for (std::size_t i = 0; i < N; ++i) {
        // Multiplying before dividing keeps the steps exact: four grays get 255, 170, 85 and 0,
        // and sixteen go down by 17.
        const int level = static_cast<int>(255 - i * 255 / (N - 1));
        ramp[i] = Rgb(level, level, level);
    }
    return ramp;
}

constexpr std::array<Colour, 2> BlackWhiteColours = GrayRamp<2>();
constexpr std::array<Colour, 4> Gray4Colours = GrayRamp<4>();
constexpr std::array<Colour, 16> Gray16Colours = GrayRamp<16>();

int Component(Colour colour, int shift) {
    return static_cast<int>((colour >> shift) & 0xFF);
}

} // namespace

PaintDepth PaintDepthOfSlot(std::size_t slot) {
    // A slot past the last is treated as colour.
    return SlotDepths[std::min<std::size_t>(slot, SlotDepths.size() - 1)];
}

std::size_t SlotOfPaintDepth(PaintDepth depth) {
    return static_cast<std::size_t>(std::find(SlotDepths.begin(), SlotDepths.end(), depth) -
                                    SlotDepths.begin());
}

// The enum's values are the bit counts themselves.
int BitsPerPixel(PaintDepth depth) {
    return static_cast<int>(depth);
}

int ColourCount(PaintDepth depth) {
    return 1 << BitsPerPixel(depth);
}

std::span<const Colour> DepthColours(PaintDepth depth) {
    switch (depth) {
    case PaintDepth::BlackWhite:
        return BlackWhiteColours;
    case PaintDepth::Gray4:
        return Gray4Colours;
    case PaintDepth::Gray16:
        return Gray16Colours;
    case PaintDepth::Color:
        break;
    }
    return PalmPalette();
}

Colour DepthColour(PaintDepth depth, int index) {
    const std::span<const Colour> colours = DepthColours(depth);
    // An index out of range takes the nearest end: -1 gives white, and 20 at sixteen grays gives
    // black.
    return colours[static_cast<std::size_t>(std::clamp(index, 0, ColourCount(depth) - 1))];
}

int BlackIndex(PaintDepth depth) {
    return ColourCount(depth) - 1;
}

int Luminance(Colour colour) {
    // The weights add up to 1000, so white stays at 255; the 500 rounds to nearest. Pure red gives
    // (76245 + 500) / 1000 = 76.
    return (299 * Component(colour, 16) + 587 * Component(colour, 8) + 114 * Component(colour, 0) +
            500) /
           1000;
}

int NearestDepthIndex(Colour colour, PaintDepth depth) {
    if (depth == PaintDepth::Color) {
        // The palette ends in a run of blacks; black is drawn with the last of them.
        const int nearest = NearestPaletteIndex(colour);
        return PalmPalette()[static_cast<std::size_t>(nearest)] == Black ? BlackIndex(depth)
                                                                         : nearest;
    }
    // The grays are evenly spaced from white down; the nearest level by brightness, a tie
    // going to the lighter one.
    const int last = ColourCount(depth) - 1;
    // The 127 rounds to the nearest level. Pure red, brightness 76, at four grays gives (3 * 179 +
    // 127) / 255 = 2, the gray of level 85.
    return (last * (255 - Luminance(colour)) + 127) / 255;
}

std::optional<int> TransparentIndex(const Transparency& transparency, PaintDepth depth) {
    switch (transparency.kind) {
    case Transparency::Kind::None:
        return std::nullopt;
    case Transparency::Kind::Index:
        // An index the depth lacks makes nothing see-through rather than being clamped, which
        // would pick an unrelated colour.
        if (transparency.index < 0 || transparency.index >= ColourCount(depth))
            return std::nullopt;
        return transparency.index;
    case Transparency::Kind::Rgb:
        break;
    }
    const std::optional<Colour> colour = TransparentColour(transparency);
    if (!colour)
        return std::nullopt;
    if (depth == PaintDepth::Color)
        return NearestDepthIndex(*colour, depth);
    const std::span<const Colour> colours = DepthColours(depth);
    // The gray of level 170 is index 1 at four grays and index 5 at sixteen, but has no match in
    // black and white.
    const auto exact = std::find(colours.begin(), colours.end(), *colour);
    if (exact == colours.end())
        return std::nullopt;
    return static_cast<int>(exact - colours.begin());
}

} // namespace quillane
