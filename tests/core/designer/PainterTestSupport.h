#pragma once

#include "core/designer/BitmapFiles.h"
#include "core/designer/BuiltInFonts.h"
#include "core/designer/Canvas.h"
#include "core/designer/DisplayColors.h"
#include "core/shell/Messages.h"
#include "support/RecordingReporter.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace quillane::painter_test {

// Colours no painter chooses by itself, so that a pixel shows which setting it came from.
inline constexpr Colour Screen = Rgb(0xE0, 0xF0, 0xD0);
inline constexpr Colour NotUsable = Rgb(0x90, 0x90, 0x90);
inline constexpr Colour GridDot = Rgb(0x40, 0x80, 0x40);
inline constexpr Colour Border = Rgb(0xF0, 0x20, 0x20);
inline constexpr Colour WindowFace = Rgb(0xD4, 0xD0, 0xC8);

inline PaintDisplay TestDisplay(int zoom = 1) {
    PaintDisplay display;
    display.background = Screen;
    display.usable = NotUsable;
    display.gridColour = GridDot;
    display.border = Border;
    display.window = WindowFace;
    display.zoom = zoom;
    display.grid = false;
    display.redFrame = false;
    return display;
}

// Legend of the pictures below: "." the screen colour, "#" black ink, "n" navy frame ink,
// "u" the not-usable ink, "g" grid, "r" border, "w" window face.
inline const std::map<char, Colour>& Legend() {
    static const std::map<char, Colour> legend = {{'.', Screen},     {'#', Black},   {'n', Navy},
                                                  {'u', NotUsable},  {'g', GridDot}, {'r', Border},
                                                  {'w', WindowFace}, {'W', White}};
    return legend;
}

// The canvas as rows of legend characters ("?" for any other colour), for readable diffs.
inline std::vector<std::string> Picture(const Canvas& canvas, const Rect& area) {
    std::vector<std::string> rows;
    for (int y = area.top; y < area.bottom; ++y) {
        std::string row;
        for (int x = area.left; x < area.right; ++x) {
            char shown = '?';
            for (const auto& [c, colour] : Legend())
                if (canvas.pixel(x, y) == colour)
                    shown = c;
            row += shown;
        }
        rows.push_back(row);
    }
    return rows;
}

inline std::vector<std::string> Picture(const Canvas& canvas) {
    return Picture(canvas, canvas.bounds());
}

inline int CountPixels(const Canvas& canvas, Colour colour) {
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            count += canvas.pixel(x, y) == colour;
    return count;
}

// Every pixel becomes a z x z square.
inline Canvas Magnify(const Canvas& small, int z) {
    Canvas big(small.width() * z, small.height() * z);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, small.pixel(x / z, y / z));
    return big;
}

inline bool SamePixels(const Canvas& a, const Canvas& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// A glyph of a built-in font as read from the font's own strip: "#" set, "." clear.
inline std::vector<std::string> GlyphRows(int fontId, unsigned char code) {
    const CFont* font = BuiltInFont(fontId);
    std::vector<std::string> rows;
    if (!font)
        return rows;
    const GlyphEntry& glyph = font->glyph(code);
    const Canvas& strip = font->strip(StripUsable);
    for (int r = 0; r < glyph.rows; ++r) {
        std::string row;
        for (int k = 0; k < glyph.width; ++k)
            row += strip.pixel(glyph.stripX + k, r) == White ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

// Width of a built-in font's text in screen pixels, from the font's own glyph table.
inline int TextWidth(const std::string& text, int fontId, int z) {
    int width = 0;
    for (char c : text)
        width += BuiltInFont(fontId)->glyph(static_cast<unsigned char>(c)).width * z;
    return width;
}

// Checks that `text` in a built-in font stands at (x, y), magnified by z, in `ink` on `paper`;
// pixels outside `within` (the whole canvas when empty) are not looked at.
inline void ExpectText(const Canvas& canvas, int x, int y, const std::string& text, int fontId,
                       int z, Colour ink, Colour paper, Rect within = {}) {
    if (within.empty())
        within = canvas.bounds();
    ASSERT_NE(BuiltInFont(fontId), nullptr);
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        const std::vector<std::string> rows = GlyphRows(fontId, code);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t k = 0; k < rows[r].size(); ++k)
                for (int d = 0; d < z * z; ++d) {
                    const int px = x + static_cast<int>(k) * z + d % z;
                    const int py = y + static_cast<int>(r) * z + d / z;
                    if (!within.contains(px, py))
                        continue;
                    ASSERT_EQ(canvas.pixel(px, py), rows[r][k] == '#' ? ink : paper)
                        << "glyph " << int(code) << " row " << r << " column " << k;
                }
        x += BuiltInFont(fontId)->glyph(code).width * z;
    }
}

// Reads uncompressed BMP files of 1, 4, 8, 24 and 32 bits per pixel, enough for the
// pictures the tests and data/pictures hold.
class BmpLoader : public PictureLoader {
public:
    std::optional<Canvas> load(const std::string& path) override {
        requested.push_back(path);
        std::ifstream in(path, std::ios::binary);
        const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
        if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
            return std::nullopt;
        const auto u16 = [&](std::size_t at) { return b[at] | b[at + 1] << 8; };
        const auto u32 = [&](std::size_t at) {
            return static_cast<std::uint32_t>(u16(at) | u16(at + 2) << 16);
        };
        const std::uint32_t offset = u32(10);
        const std::uint32_t headerSize = u32(14);
        const int width = static_cast<int>(u32(18));
        const int rawHeight = static_cast<int>(u32(22));
        const int bits = u16(28);
        const int height = rawHeight < 0 ? -rawHeight : rawHeight;
        if (u32(30) != 0 || width <= 0 || height == 0 || width > 4096 || height > 4096)
            return std::nullopt;
        std::uint32_t colours = u32(46);
        if (bits <= 8 && colours == 0)
            colours = 1u << bits;
        const std::size_t palette = 14 + headerSize;
        const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
        if (offset + stride * height > b.size() || palette + 4 * colours > b.size())
            return std::nullopt;
        Canvas picture(width, height);
        for (int row = 0; row < height; ++row) {
            const std::size_t line = offset + stride * (rawHeight < 0 ? row : height - 1 - row);
            for (int x = 0; x < width; ++x) {
                std::size_t at = 0;
                if (bits >= 24) {
                    at = line + static_cast<std::size_t>(x) * (bits / 8);
                } else {
                    const std::size_t bit = static_cast<std::size_t>(x) * bits;
                    const int index =
                        (b[line + bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
                    if (static_cast<std::uint32_t>(index) >= colours)
                        return std::nullopt;
                    at = palette + 4 * static_cast<std::size_t>(index);
                }
                picture.setPixel(x, row, Rgb(b[at + 2], b[at + 1], b[at]));
            }
        }
        return picture;
    }

    std::vector<std::string> requested;
};

using test::RecordingReporter;

// Loads the shipped fonts once and gives the text layer the test display's colours.
class PainterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(LoadBuiltInFonts(QUILLANE_DATA_DIR, &error)) << error;
    }
    void SetUp() override { SetFontColours(FontColoursOf(TestDisplay())); }
    void TearDown() override { SetFontColours({}); }
};

} // namespace quillane::painter_test
