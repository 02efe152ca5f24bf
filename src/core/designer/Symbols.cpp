/*
 * Fetches a built-in font by ID on every call, so drawing and measuring begin to work as soon as
 * BuiltInFont returns one.
 */
#include "core/designer/Symbols.h"

#include "core/designer/BuiltInFonts.h"

#include <string>

namespace quillane {

// The code is passed as a string of explicit length 1, so code 0 draws a glyph instead of ending
// the text.
void DrawSymbol(Canvas& canvas, int x, int y, int fontId, unsigned char code, int z, Colour ink) {
    if (const CFont* font = BuiltInFont(fontId))
        font->drawInk(canvas, x, y, std::string(1, static_cast<char>(code)), canvas.fillColour(),
                      ink, z);
}

int SymbolWidth(int fontId, unsigned char code, int z) {
    const CFont* font = BuiltInFont(fontId);
    return font ? font->glyph(code).width * z : 0;
}

int SymbolHeight(int fontId, int z) {
    const CFont* font = BuiltInFont(fontId);
    return font ? font->height() * z : 0;
}

} // namespace quillane
