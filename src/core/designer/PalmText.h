#pragma once

// The text layer every painter uses. Coordinates and sizes are screen pixels (Palm pixels
// times the zoom) unless a comment says otherwise. Font IDs 0 to 7 are the built-in fonts,
// 128 to 255 custom fonts; any other ID, or an empty custom slot, draws and measures nothing.

#include "core/designer/BuiltInFonts.h"
#include "core/designer/Canvas.h"
#include "core/designer/CustomFontTable.h"
#include "core/designer/FontColours.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quillane {

inline constexpr std::size_t MaxControlTextLength = 4000;

// A stored control text as the device shows it: \n and \t vanish, \" is a quote, \\ a
// backslash, \ddd an octal byte ("?" when malformed), \r a carriage return (which draws
// nothing and takes no room); any other backslash is dropped. Input beyond 4000 characters
// is cut first.
std::string PrepareControlText(std::string_view text);

// Sets the canvas ink: black when usable, else the "Usable" colour. Built-in text is then
// drawn in that ink on the canvas fill colour; custom glyphs carry their own colours.
void SelectPalmFont(Canvas& canvas, int zoom, int fontId, bool usable);

bool IsBuiltInFontId(int fontId);
bool IsCustomFontId(int fontId);

// As lines, the text is comma text and the result is the widest item (0 for no items).
// Built-in fonts measure up to the first zero byte. The result depends only on the font ID
// and zoom, not on the canvas's state; the canvas names the surface being laid out.
int PalmTextWidth(const Canvas& canvas, std::string_view text, int zoom, int fontId, bool asLines);
// As lines, one line's height times the number of comma-text items.
int PalmTextHeight(const Canvas& canvas, std::string_view text, int zoom, int fontId, bool asLines);

// One line of prepared `text` at screen position (x, y). Built-in fonts: opaque in the canvas
// fill and ink colours, up to the first zero byte. Custom fonts: at Palm position
// (x / zoom, y / zoom) with the fill colour as background, every byte.
void DrawPalmText(Canvas& canvas, int x, int y, std::string_view text, int zoom, int fontId,
                  bool usable, bool inverted = false);

// These three prepare `text` themselves and select the font.
// Centres one line in the box; a spare odd pixel goes to the left and top margins. Built-in
// text is clipped to the box, which is first filled with the fill colour.
void DrawTextCentred(int x, int y, int w, int h, Canvas& canvas, std::string_view text, int zoom,
                     int fontId, bool usable);
// From the left edge x, centred vertically in the box; w is not used.
void DrawTextLeft(int x, int y, int w, int h, Canvas& canvas, std::string_view text, int zoom,
                  int fontId, bool usable);
// From the canvas origin; as lines, each comma-text item one line height lower.
void DrawTextLines(Canvas& canvas, std::string_view text, int zoom, int fontId, bool usable,
                   bool asLines);

} // namespace quillane
