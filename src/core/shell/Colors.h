#pragma once

#include <array>
#include <cstdint>

namespace quillane {

// A colour as the settings file stores it: 0x00BBGGRR, or with bit 31 set the index of a
// system colour in the low byte.
using ColorRef = std::uint32_t;

inline constexpr ColorRef SystemColorFlag = 0x80000000u;
inline constexpr ColorRef ButtonShadowColor = SystemColorFlag | 16u;

constexpr ColorRef MakeColor(int red, int green, int blue) {
    return static_cast<ColorRef>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
constexpr int RedOf(ColorRef color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int GreenOf(ColorRef color) {
    return static_cast<int>(color >> 8 & 0xFF);
}
constexpr int BlueOf(ColorRef color) {
    return static_cast<int>(color >> 16 & 0xFF);
}
constexpr bool IsSystemColor(ColorRef color) {
    return (color & SystemColorFlag) != 0;
}

inline constexpr int SystemColorCount = 31;

// The desktop's colours by system index (button face, window text...). The UI fills the
// table from its palette; the default holds the classic desktop values.
struct SystemColorTable {
    std::array<ColorRef, SystemColorCount> colors;
};
SystemColorTable ClassicSystemColors();

// The plain RGB colour to paint with: system colours through the table (an unknown index
// gives black), anything else as stored.
ColorRef ResolveColor(ColorRef color, const SystemColorTable& table);

} // namespace quillane
