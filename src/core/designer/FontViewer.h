#pragma once

#include "core/designer/Canvas.h"
#include "core/project/FontList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillane {

inline constexpr int FontGridColumns = 32;
inline constexpr int FontGridRows = 8;
// The viewer's window is never smaller.
inline constexpr int FontViewerMinWidth = 600;
inline constexpr int FontViewerMinHeight = 300;
inline constexpr int MaxStatusZoom = 3;
// What the status line shows while the buffer is empty.
inline constexpr std::string_view StatusLineHint = "Click on this text to Zoom";

// The 32 x 8 cells of the 256 characters, character 32 * row + column in each; the cells
// share the visible area of the grid, the odd pixels left over lying outside them.
struct FontGrid {
    int cellWidth = 0;
    int cellHeight = 0;

    static FontGrid ForVisibleSize(int width, int height);

    int width() const { return FontGridColumns * cellWidth; }
    int height() const { return FontGridRows * cellHeight; }
    Rect cell(int code) const;
    // The character whose cell holds the point; none outside the cells.
    std::optional<int> codeAt(int x, int y) const;
};

// Where the glyph of `code` in the font goes, at zoom 1: centred in its cell, one pixel in
// from the cell's corner. Code 0 is placed as code 1 is, its own glyph being none to measure.
struct GlyphPlace {
    int x = 0;
    int y = 0;
    friend bool operator==(const GlyphPlace&, const GlyphPlace&) = default;
};
GlyphPlace PlaceGlyph(const FontGrid& grid, int fontId, int code);

// The text a click on the cell of `code` appends to the buffer: "\101" for A.
std::string OctalEscape(int code);

// The cells in the form colour, their outline and separating lines in a checkerboard of
// black and the form colour, each character drawn black where PlaceGlyph says; the rest of
// the canvas in `surround`. Fonts are the built-in ones and the custom font table's.
void DrawFontGrid(Canvas& canvas, const FontGrid& grid, int fontId, Colour form, Colour surround);

// The font viewer's state: the fonts to choose from, the chosen one, the buffer of escapes
// being built and the zoom of the status line, which starts at 1.
class FontViewer {
public:
    explicit FontViewer(FontList fonts);

    const FontList& fonts() const { return fonts_; }
    std::size_t selected() const { return selected_; }
    // An index past the list is ignored.
    void select(std::size_t index);
    int fontId() const { return fonts_.entries[selected_].id; }

    const std::string& buffer() const { return buffer_; }
    void setBuffer(std::string text) { buffer_ = std::move(text); }
    // Appends the escape of the character under (x, y) of the grid; false, with nothing
    // appended, outside its cells.
    bool click(const FontGrid& grid, int x, int y);

    int statusZoom() const { return statusZoom_; }
    // 1, 2, 3 and back to 1.
    void stepStatusZoom();
    // The buffer as the device shows it, or the hint while it is empty.
    std::string statusText() const;
    // The height of "Kj" at the status zoom, with 5 pixels above and below.
    int statusHeight() const;
    // The status line over the whole canvas: the form colour, the status text in black.
    void drawStatus(Canvas& canvas, Colour form) const;

private:
    FontList fonts_;
    std::size_t selected_ = 0;
    std::string buffer_;
    int statusZoom_ = 1;
};

} // namespace quillane
