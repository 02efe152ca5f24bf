/*
 * Draws a font as a grid of character cells and turns clicks on it into a text of octal escapes.
 * FontGrid maps codes to pixels for PlaceGlyph and DrawFontGrid, and pixels back to codes for
 * FontViewer::click, which appends the escape to the buffer. The status line draws that buffer, or
 * a hint while it is empty, in the selected font.
 */
#include "core/designer/FontViewer.h"

#include "core/designer/BuiltInFonts.h"
#include "core/designer/CustomFontTable.h"
#include "core/designer/PalmText.h"
#include "core/shell/Format.h"

#include <algorithm>

namespace quillane {

namespace {

constexpr int StatusMargin = 5;
constexpr int CustomStatusTop = 2;

// Built-in and custom fonts alike are glyph strips; the viewer measures single glyphs, which
// the text layer's measures (that drop a carriage return and stop at a zero) do not.
const CFont* ViewedFont(int fontId) {
    return IsBuiltInFontId(fontId) ? BuiltInFont(fontId) : TheCustomFontTable().font(fontId);
}

// One character at zoom 1, (x, y) in canvas pixels, black on the form colour.
void DrawGlyph(Canvas& canvas, int x, int y, char code, int fontId, Colour form) {
    // The explicit length of 1 makes code 0 a character of the text, not its end.
    const std::string_view text(&code, 1);
    if (IsBuiltInFontId(fontId)) {
        if (const CFont* font = BuiltInFont(fontId))
            font->drawInk(canvas, x, y, text, form, Black, 1);
        return;
    }
    DrawCustomText(x, y, canvas, text, form, 1, true, false, fontId);
}

// The checkerboard of black and the form colour, fixed to the canvas.
void FillDithered(Canvas& canvas, const Rect& rect, Colour form) {
    const Rect area = rect.intersected(canvas.bounds());
    // The parity uses canvas coordinates, so crossing lines agree on the pixel they share.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            canvas.setPixel(x, y, (x + y) % 2 == 0 ? Black : form);
}

} // namespace

FontGrid FontGrid::ForVisibleSize(int width, int height) {
    // Integer division keeps the cells equal: 600 by 300 gives cells of 18 by 37 and a grid of 576
    // by 296. A negative size counts as 0.
    return {std::max(0, width) / FontGridColumns, std::max(0, height) / FontGridRows};
}

Rect FontGrid::cell(int code) const {
    const int column = code % FontGridColumns;
    const int row = code / FontGridColumns;
    return {column * cellWidth, row * cellHeight, (column + 1) * cellWidth, (row + 1) * cellHeight};
}

std::optional<int> FontGrid::codeAt(int x, int y) const {
    // Cells of zero width or height make the grid's width or height 0, so this test also keeps the
    // divisions below from dividing by zero.
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return std::nullopt;
    // With cells of 18 by 37 the point (40, 80) is in column 2 of row 2, which gives 2 * 32 + 2 =
    // 66.
    return (y / cellHeight) * FontGridColumns + x / cellWidth;
}

GlyphPlace PlaceGlyph(const FontGrid& grid, int fontId, int code) {
    const CFont* font = ViewedFont(fontId);
    const int measured = code == 0 ? 1 : code;
    // Without a font the glyph counts as 0 by 0, and the place is still near the middle of the
    // cell.
    const int width = font ? font->glyph(static_cast<unsigned char>(measured)).width : 0;
    const int height = font ? font->height() : 0;
    const Rect cell = grid.cell(code);
    // A glyph 5 wide in a cell 18 wide starts (18 - 5) / 2 + 1 = 7 pixels from the cell's left
    // edge.
    return {cell.left + (grid.cellWidth - width) / 2 + 1,
            cell.top + (grid.cellHeight - height) / 2 + 1};
}

std::string OctalEscape(int code) {
    // Codes 0 to 255 give exactly three digits, leading zeros kept: 10 becomes \012.
    return Format("\\%d%d%d", code / 64, (code % 64) / 8, code % 8);
}

void DrawFontGrid(Canvas& canvas, const FontGrid& grid, int fontId, Colour form, Colour surround) {
    canvas.resetClip();
    canvas.fillRect(canvas.bounds(), surround);
    if (grid.cellWidth <= 0 || grid.cellHeight <= 0)
        return;
    const Rect whole{0, 0, grid.width(), grid.height()};
    canvas.fillRect(whole, form);
    FillDithered(canvas, {0, 0, whole.right, 1}, form);
    FillDithered(canvas, {0, whole.bottom - 1, whole.right, whole.bottom}, form);
    FillDithered(canvas, {0, 0, 1, whole.bottom}, form);
    FillDithered(canvas, {whole.right - 1, 0, whole.right, whole.bottom}, form);
    for (int j = 1; j < FontGridColumns; ++j)
        FillDithered(canvas, {j * grid.cellWidth, 0, j * grid.cellWidth + 1, whole.bottom}, form);
    for (int i = 1; i < FontGridRows; ++i)
        FillDithered(canvas, {0, i * grid.cellHeight, whole.right, i * grid.cellHeight + 1}, form);
    // Glyphs are drawn after the lines, so a glyph that reaches a line is not cut by it.
    for (int code = 0; code < FontGridColumns * FontGridRows; ++code) {
        const GlyphPlace place = PlaceGlyph(grid, fontId, code);
        DrawGlyph(canvas, place.x, place.y, static_cast<char>(code), fontId, form);
    }
}

FontViewer::FontViewer(FontList fonts) : fonts_(std::move(fonts)) {}

void FontViewer::select(std::size_t index) {
    if (index < fonts_.count)
        selected_ = index;
}

bool FontViewer::click(const FontGrid& grid, int x, int y) {
    const std::optional<int> code = grid.codeAt(x, y);
    if (!code)
        return false;
    buffer_ += OctalEscape(*code);
    return true;
}

void FontViewer::stepStatusZoom() {
    statusZoom_ = statusZoom_ % MaxStatusZoom + 1;
}

std::string FontViewer::statusText() const {
    return buffer_.empty() ? std::string(StatusLineHint) : PrepareControlText(buffer_);
}

int FontViewer::statusHeight() const {
    return PalmTextHeight(Canvas{}, "Kj", statusZoom_, fontId(), false) + 2 * StatusMargin;
}

void FontViewer::drawStatus(Canvas& canvas, Colour form) const {
    canvas.resetClip();
    canvas.fillRect(canvas.bounds(), form);
    const std::string text = statusText();
    const int zoom = statusZoom_;
    // Custom fonts go through the text layer; the built-in drawing below scales the left margin
    // itself, to 5, 10 or 15 pixels at zoom 1, 2 or 3.
    if (!IsBuiltInFontId(fontId())) {
        DrawCustomText(StatusMargin, CustomStatusTop, canvas, text, form, zoom, true, false,
                       fontId());
        return;
    }
    // Every byte is a glyph here, a zero included: the line shows what the escapes give.
    if (const CFont* font = BuiltInFont(fontId()))
        font->drawInk(canvas, StatusMargin * zoom, StatusMargin, text, form, Black, zoom);
}

} // namespace quillane
