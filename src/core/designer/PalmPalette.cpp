/*
 * Builds a table of 256 colours on first use and answers from it: the nearest entry for a given
 * colour, and the colour behind a transparency stored as an index. A transparency stored as red,
 * green and blue bypasses the table. One that names no valid colour gives an empty optional, which
 * TransparencyColour turns into white.
 */
#include "core/designer/PalmPalette.h"

namespace quillane {

namespace {

std::array<Colour, PaletteSize> buildPalette() {
    static constexpr std::array<int, 6> levels = {255, 204, 153, 102, 51, 0};
    std::array<Colour, PaletteSize> palette{};
    // The cube in two halves of 108: red steps every 18 entries, green every entry, and blue
    // takes the first three levels in the first half and the last three in the second.
    for (int i = 0; i < 215; ++i) {
        // Entry 130 has half = 1, j = 22 and k = 4, so red is levels[1] = 204, green levels[4] =
        // 51 and blue levels[3] = 102. The loop stops before 215, where all three would be 0,
        // because black fills the end of the table instead.
        const int half = i / 108;
        const int j = i % 108;
        const int k = j % 18;
        palette[static_cast<std::size_t>(i)] =
            Rgb(levels[static_cast<std::size_t>(j / 18)], levels[static_cast<std::size_t>(k % 6)],
                levels[static_cast<std::size_t>(3 * half + k / 6)]);
    }
    // None of these is a multiple of 51, so no gray here repeats one from the cube.
    static constexpr std::array<int, 10> grays = {17, 34, 68, 85, 119, 136, 170, 187, 221, 238};
    for (std::size_t g = 0; g < grays.size(); ++g)
        palette[215 + g] = Rgb(grays[g], grays[g], grays[g]);
    palette[225] = Rgb(192, 192, 192);
    palette[226] = Rgb(128, 0, 0);
    palette[227] = Rgb(128, 0, 128);
    palette[228] = Rgb(0, 128, 0);
    palette[229] = Rgb(0, 128, 128);
    for (std::size_t i = 230; i < palette.size(); ++i)
        palette[i] = Black;
    return palette;
}

int component(Colour colour, int shift) {
    return static_cast<int>((colour >> shift) & 0xFF);
}

int squaredDistance(Colour a, Colour b) {
    int sum = 0;
    for (int shift : {16, 8, 0}) {
        const int d = component(a, shift) - component(b, shift);
        sum += d * d;
    }
    return sum;
}

bool isComponent(int value) {
    return value >= 0 && value <= 255;
}

} // namespace

const std::array<Colour, PaletteSize>& PalmPalette() {
    static const std::array<Colour, PaletteSize> palette = buildPalette();
    return palette;
}

int NearestPaletteIndex(Colour colour) {
    const std::array<Colour, PaletteSize>& palette = PalmPalette();
    int best = 0;
    int bestDistance = squaredDistance(colour, palette[0]);
    // Only a strictly smaller distance replaces the best, which is what lets the lowest index win
    // a tie: black, held by entries 230 to 255, gives 230. An exact match ends the search.
    for (int i = 1; i < PaletteSize && bestDistance > 0; ++i) {
        const int distance = squaredDistance(colour, palette[static_cast<std::size_t>(i)]);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<Colour> TransparentColour(const Transparency& transparency) {
    switch (transparency.kind) {
    case Transparency::Kind::Index:
        if (transparency.index < 0 || transparency.index >= PaletteSize)
            return std::nullopt;
        return PalmPalette()[static_cast<std::size_t>(transparency.index)];
    case Transparency::Kind::Rgb:
        if (!isComponent(transparency.red) || !isComponent(transparency.green) ||
            !isComponent(transparency.blue))
            return std::nullopt;
        return Rgb(transparency.red, transparency.green, transparency.blue);
    case Transparency::Kind::None:
        break;
    }
    return std::nullopt;
}

// A text that names white gives the same result as one that names nothing, so a caller cannot tell
// them apart from this value.
Colour TransparencyColour(std::string_view text) {
    return TransparentColour(ReadTransparency(text)).value_or(White);
}

} // namespace quillane
