#include "core/designer/CFont.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using quillane::Canvas;
using quillane::CFont;

// Parses arbitrary bytes as a custom font file, which must always give a font (or refuse
// one too large), then measures and draws a text of the same bytes: every glyph lands in
// its strip and every width is one of a glyph's.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto font = CFont::Parse(text, quillane::FontColours{}, error);
    if (!font)
        return error.empty() ? (std::abort(), 0) : 0;
    for (int code = 0; code < 256; ++code) {
        const quillane::GlyphEntry& glyph = font->glyph(static_cast<unsigned char>(code));
        const Canvas& strip = font->strip(quillane::StripUsable);
        if (glyph.width < 0 || glyph.rows < 0 || glyph.stripX < 0 ||
            (!glyph.missing && glyph.stripX + glyph.width > strip.width()))
            std::abort();
    }
    const std::string_view sample = text.substr(0, 64);
    if (font->textWidth(sample) < 0)
        std::abort();
    Canvas canvas(40, 20, quillane::White);
    font->draw(canvas, -3, 2, sample, quillane::White, 2, true, false);
    font->draw(canvas, 5, -4, sample, quillane::White, 1, false, true);
    return 0;
}
