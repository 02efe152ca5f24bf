#pragma once

#include "core/designer/Canvas.h"

namespace quillane {

// Built-in symbol fonts and the glyphs the painters draw from them.
inline constexpr int SymbolFont = 3;
inline constexpr int Symbol11Font = 4;
inline constexpr unsigned char CheckBoxOffGlyph = 0;
inline constexpr unsigned char CheckBoxOnGlyph = 1;
inline constexpr unsigned char InformationGlyph = 4;
inline constexpr unsigned char ScrollArrowGlyph = 7;
inline constexpr unsigned char GraffitiShiftGlyph = 13;

// One glyph of a built-in font, code 0 included, in `ink` on the canvas fill colour, at
// screen position (x, y) and zoom z. Nothing is drawn before the fonts are loaded.
void DrawSymbol(Canvas& canvas, int x, int y, int fontId, unsigned char code, int z, Colour ink);
// Screen pixels; 0 before the fonts are loaded.
int SymbolWidth(int fontId, unsigned char code, int z);
int SymbolHeight(int fontId, int z);

} // namespace quillane
