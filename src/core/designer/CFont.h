#pragma once

#include "core/designer/Canvas.h"
#include "core/designer/FontColours.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace quillane {

struct GlyphEntry {
    // The file defines no rows for this code; it is drawn as a two-pixel bar.
    bool missing = true;
    // Left column in the strips.
    int stripX = 0;
    // Palm pixels.
    int width = 0;
    int rows = 0;
};

// The four pre-rendered strips. Normal strips are white where clear and mark missing glyphs;
// inverted ones are black (usable) or the "Usable" colour (not usable) where clear, show set
// pixels in the form colour and leave missing glyphs blank.
enum FontStrip : int {
    StripUsable = 0,
    StripNotUsable = 1,
    StripUsableInverted = 2,
    StripNotUsableInverted = 3,
};

// Limits that keep a damaged or hostile file from asking for unbounded memory: rows of a
// glyph past MaxGlyphRows are ignored, and a font whose strips would exceed MaxStripPixels
// is refused.
inline constexpr int MaxGlyphRows = 255;
inline constexpr long long MaxStripPixels = 1LL << 22;
inline constexpr std::size_t MaxFontFileBytes = 16u << 20;

// One bitmap font read from a PilRC text font file, pre-rendered into four glyph strips so
// that drawing a character is a single scaled copy.
class CFont {
public:
    // Every text gives a font except one too large for the limits above: then null with
    // `error` set.
    static std::unique_ptr<CFont> Parse(std::string_view fileText, const FontColours& colours,
                                        std::string& error);
    static std::unique_ptr<CFont> LoadFile(const std::string& path, const FontColours& colours,
                                           std::string& error);

    const GlyphEntry& glyph(unsigned char code) const { return glyphs_[code]; }
    int descent() const { return descent_; }
    int maxRows() const { return maxRows_; }
    const Canvas& strip(FontStrip which) const { return strips_[which]; }

    // Palm pixels. Every byte is a glyph code, zero and carriage return included.
    int textWidth(std::string_view text) const;
    // Palm pixels: the rows of code 0, whatever the text.
    int height() const { return glyphs_[0].rows; }

    // Draws with the strip chosen by the two flags; (x, y) in Palm pixels. The strip's key
    // colour (white, or black for inverted strips) becomes `background`.
    void draw(Canvas& canvas, int x, int y, std::string_view text, Colour background, int zoom,
              bool usable, bool inverted) const;
    // Draws set pixels in `ink` on `background` whatever the load-time colours; (x, y) in
    // canvas pixels. Used for the built-in fonts, whose ink the caller chooses.
    void drawInk(Canvas& canvas, int x, int y, std::string_view text, Colour background, Colour ink,
                 int zoom) const;

private:
    CFont() = default;

    std::array<GlyphEntry, 256> glyphs_{};
    int descent_ = 0;
    int maxRows_ = 0;
    std::array<Canvas, 4> strips_;

    friend class FontBuilder;
};

} // namespace quillane
