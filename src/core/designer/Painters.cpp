/*
 * Draws each kind of control with rectangles, symbols and Palm text on a view surface. Most
 * painters fill the size the surface already has; the label, the graffiti shift and the list work
 * out a size and call SizeView before drawing, since that re-creates the surface. Coordinates are
 * screen pixels, so lengths meant in Palm pixels are multiplied by the zoom z. Text in a built-in
 * font takes its fill and ink from the canvas, so both must be set before the text is drawn.
 */
#include "core/designer/Painters.h"

#include "core/designer/PalmText.h"
#include "core/designer/Primitives.h"
#include "core/designer/Symbols.h"
#include "core/project/TextHelpers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quillane {

namespace {

// Palm lists and fields measure their line height on this sample.
constexpr std::string_view LineSample = "Ky";
constexpr std::string_view CheckBoxSample = "Kj";
constexpr int FieldLineCount = 19;
constexpr int HatchPeriod = 8;

void FillPalmPixels(Canvas& view, int z, int col0, int row0, int col1, int row1, Colour colour) {
    view.fillRect({col0 * z, row0 * z, col1 * z, row1 * z}, colour);
}

// The crossed diagonal hatching brush, aligned to the view's origin.
bool IsHatched(int x, int y) {
    // The two tests give the two diagonals of an 8-pixel tile: (10, 2) has a = b = 2, and (10, 5)
    // has a = 2 = 7 - 5. The period is in screen pixels and does not grow with the zoom.
    const int a = x % HatchPeriod;
    const int b = y % HatchPeriod;
    return a == b || a == HatchPeriod - 1 - b;
}

} // namespace

void SizeView(Canvas& view, int width, int height, Colour fill) {
    view.resize(std::clamp(width, 1, MaxViewSize), std::clamp(height, 1, MaxViewSize), fill);
}

void PaintButton(Canvas& view, const PaintDisplay& display, std::string_view text, int z,
                 int frameKind, int font, bool usable) {
    const int w = view.width();
    const int h = view.height();
    PaintRoundFrame(view, 0, 0, w, h, display.background, Ink(display, usable), z, frameKind);
    // The text keeps twice the frame's thickness from each edge: frame kind 1 at zoom 2 leaves 4
    // pixels. DrawTextCentred fills its box for built-in fonts, so a box without this inset would
    // paint over the frame.
    const int f = 2 * frameKind * z;
    DrawTextCentred(f, f, w - 2 * f, h - 2 * f, view, text, z, font, usable);
}

void PaintPushButton(Canvas& view, const PaintDisplay& display, std::string_view text, int z,
                     int font, bool usable) {
    const int w = view.width();
    const int h = view.height();
    PaintOutlineBox(view, 0, 0, w, h, display.background, Ink(display, usable), z);
    DrawTextCentred(z, z, w - 2 * z, h - 2 * z, view, text, z, font, usable);
}

void PaintSelectorTrigger(Canvas& view, const PaintDisplay& display, std::string_view text, int z,
                          int font, bool usable) {
    const int w = view.width();
    const int h = view.height();
    PaintDottedFrame(view, 0, 0, w, h, z, display.background, Ink(display, usable));
    DrawTextLeft(4 * z, 0, w, h, view, text, z, font, usable);
}

void PaintPopupTrigger(Canvas& view, const PaintDisplay& display, std::string_view text, int z,
                       int font, bool usable) {
    const int w = view.width();
    const int h = view.height();
    view.setFillColour(display.background);
    view.fillRect(view.bounds(), display.background);
    // Half the spare height is rounded up, so an odd pixel goes above the arrow: h = 25 at zoom 1
    // gives 21 / 2 + 1 = 11. The four bars are 8, 6, 4 and 2 Palm pixels wide, which makes a
    // triangle pointing down.
    const int d = (h - 4 * z) / 2 + (h - 4 * z) % 2;
    for (int k = 0; k < 4; ++k)
        view.fillRect({(3 + k) * z, d + k * z, (11 - k) * z, d + (k + 1) * z},
                      Ink(display, usable));
    DrawTextLeft(15 * z, 0, w, h, view, text, z, font, usable);
}

void PaintLabel(Canvas& view, const PaintDisplay& display, std::string_view text, int z, int font,
                bool usable) {
    const std::vector<std::string> lines = DecodeCommaText(text);
    // A text that decodes to one item is shown as that item; otherwise the raw text is kept and
    // split again when measured and drawn. No items also counts as lines, which avoids front() on
    // an empty vector; the measured height of 0 is then raised to 1 by SizeView.
    const bool asLines = lines.size() != 1;
    const std::string_view shown = asLines ? text : std::string_view(lines.front());
    const std::string prepared = PrepareControlText(shown);
    SelectPalmFont(view, z, font, usable);
    SizeView(view, PalmTextWidth(view, prepared, z, font, asLines),
             PalmTextHeight(view, prepared, z, font, asLines), display.background);
    view.setFillColour(display.background);
    // The unprepared text is passed because DrawTextLines prepares it itself; preparing it twice
    // would decode escapes twice.
    DrawTextLines(view, shown, z, font, usable, asLines);
}

void PaintField(Canvas& view, const PaintDisplay& display, int z, int font, bool usable,
                bool singleLine, bool underlined) {
    view.setFillColour(display.background);
    view.fillRect(view.bounds(), display.background);
    SelectPalmFont(view, z, font, usable);
    if (!underlined)
        return;
    // The height already includes the zoom, so each rule takes the last Palm pixel row of its
    // line: a height of 22 at zoom 2 puts rules at 20, 42 and 64.
    const int lh = PalmTextHeight(view, LineSample, z, font, false);
    const int lines = singleLine ? 1 : FieldLineCount;
    for (int i = 1; i <= lines; ++i)
        PaintDottedLine(view, 0, lh * i - z, view.width(), lh * i - z, z, Ink(display, usable));
}

void PaintCheckBox(Canvas& view, const PaintDisplay& display, std::string_view text, bool checked,
                   int z, int font, bool usable) {
    const int h = view.height();
    view.setFillColour(display.background);
    view.fillRect(view.bounds(), display.background);
    const int hb = SymbolHeight(Symbol11Font, z);
    DrawSymbol(view, 0, (h - hb) / 2, Symbol11Font, checked ? CheckBoxOnGlyph : CheckBoxOffGlyph, z,
               Ink(display, usable));
    SelectPalmFont(view, z, font, usable);
    const int hk = PalmTextHeight(view, CheckBoxSample, z, font, false);
    DrawPalmText(view, 17 * z, (h - hk) / 2, text, z, font, usable);
}

void PaintGadget(Canvas& view, const PaintDisplay& display, int z, bool usable) {
    const Colour ink = Ink(display, usable);
    PaintOutlineBox(view, 0, 0, view.width(), view.height(), display.background, ink, z);
    for (int y = z; y < view.height() - z; ++y)
        for (int x = z; x < view.width() - z; ++x)
            if (IsHatched(x, y))
                view.setPixel(x, y, ink);
}

void PaintGraffitiShift(Canvas& view, const PaintDisplay& display, int z) {
    SizeView(view, SymbolWidth(SymbolFont, GraffitiShiftGlyph, z), SymbolHeight(SymbolFont, z),
             display.background);
    view.setFillColour(display.background);
    DrawSymbol(view, 0, 0, SymbolFont, GraffitiShiftGlyph, z, Black);
}

void PaintList(Canvas& view, const PaintDisplay& display, int z, int font, bool usable,
               int visibleItems, std::string_view items) {
    SelectPalmFont(view, z, font, usable);
    const int lh = PalmTextHeight(view, LineSample, z, font, false);
    // More lines than a view can hold would only overflow the height.
    const int lineCount = std::clamp(visibleItems, 0, MaxViewSize);
    SizeView(view, view.width(), lh * lineCount + 2 * z, display.background);
    const int w = view.width();
    const int h = view.height();
    const Colour ink = Ink(display, usable);
    PaintOutlineBox(view, 0, 0, w, h, display.background, ink, z);
    const Colour selected = usable ? FrameInk(display) : display.usable;
    view.fillRect({z, z, w - z, z + lh}, selected);

    const std::vector<std::string> lines = DecodeCommaText(items);
    const int shown = std::min(static_cast<int>(lines.size()), lineCount);
    // Long items stop at the frame instead of painting over it.
    view.setClip({z, z, w - z, h - z});
    for (int i = 0; i < shown; ++i) {
        const bool first = i == 0;
        // The first item swaps fill and ink to match the bar behind it. Built-in fonts read both
        // from the canvas, while the last argument of DrawPalmText passes the inversion on to a
        // custom font.
        view.setFillColour(first ? selected : display.background);
        view.setInkColour(first ? display.background : ink);
        DrawPalmText(view, 3 * z, lh * i + z,
                     PrepareControlText(lines[static_cast<std::size_t>(i)]), z, font, usable,
                     first);
    }
    view.resetClip();
    view.setFillColour(display.background);
    // The arrow comes after the clip is lifted and the fill is reset, because a list with a single
    // item leaves the bar's colour as the fill. Five items with three visible show the arrow;
    // exactly three do not.
    if (static_cast<int>(lines.size()) > visibleItems)
        DrawSymbol(view, w - 12 * z, h - 11 * z, SymbolFont, ScrollArrowGlyph, z, ink);
}

void PaintTable(Canvas& view, const PaintDisplay& display, int z, int rows, int columns,
                std::string_view columnWidths) {
    const int w = view.width();
    const int h = view.height();
    const Colour ink = Ink(display, true);
    PaintDottedFrame(view, 0, 0, w, h, z, display.background, ink);
    // Rows thinner than a pixel would all be drawn above the view.
    const int rh = rows > 0 ? h / rows : 0;
    if (rh > 0) {
        // With h = 100 and three rows at zoom 1, the lines lie at y = 32 and 65, and the last row
        // takes the leftover pixel.
        for (int i = 1; i < rows; ++i)
            PaintDottedLine(view, z, rh * i - z, w, rh * i - z, z, ink);
    }
    std::string_view rest = columnWidths;
    // Wide enough that no sum of widths overflows; lines off the view are simply not seen.
    long long s = 0;
    // A line is drawn only after a width that ends in a comma: "30,40,50" with three columns at
    // zoom 1 gives lines at 30 and 70, and the 50 is not read.
    for (int j = 1; j < columns; ++j) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos)
            break;
        s += static_cast<long long>(TextToIntDef(rest.substr(0, comma), 0)) * z;
        rest.remove_prefix(comma + 1);
        const int x = static_cast<int>(std::clamp<long long>(s, -1, w));
        PaintDottedLine(view, x, z, x, h - z, z, ink);
    }
}

void PaintScrollBar(Canvas& view, const PaintDisplay& display, int z, bool usable, int palmX,
                    int palmY) {
    const int pw = view.width() / z;
    const int hw = pw / 2;
    const int ph = view.height() / z;
    const Colour ink = Ink(display, usable);
    view.setFillColour(display.background);
    view.fillRect(view.bounds(), display.background);

    // Each row narrows by one Palm pixel on both sides towards the tip. For pw = 7, hw is 3: row 4
    // spans columns 0 to 6 and row 1 only column 3. The down arrow mirrors this, and both leave
    // the outermost row blank.
    for (int k = hw + 1; k >= 1; --k) {
        const int c = hw + 1 - k;
        FillPalmPixels(view, z, c, k, pw - c, k + 1, ink);
    }
    const int downTop = ph - hw - 2;
    for (int i = downTop; i <= ph - 2; ++i) {
        const int c = i - downTop;
        FillPalmPixels(view, z, c, i, pw - c, i + 1, ink);
    }
    // The checkerboard is tied to the Palm screen: moving the bar by one pixel flips the parity of
    // its position, which cancels the shift. Using only the low bits keeps the sum from going
    // negative when the position is.
    for (int row = hw + 3; row <= ph - hw - 4; ++row)
        for (int col = 2; col <= pw - 3; ++col)
            if ((col + row + (palmX & 1) + (palmY & 1)) % 2 != 0)
                FillPalmPixels(view, z, col, row, col + 1, row + 1, ink);
    // The thumb has a fixed place and length. A band one row larger at each end is cleared first,
    // so a blank row separates the ten inked rows from the track's pattern.
    FillPalmPixels(view, z, 2, hw + 11, pw - 2, hw + 23, display.background);
    FillPalmPixels(view, z, 2, hw + 12, pw - 2, hw + 22, ink);
}

void PaintSmallButton(Canvas& canvas, const PaintDisplay& display, int x, int y, int w, int h,
                      std::string_view text, int font) {
    PaintRoundFrame(canvas, x, y, w, h, display.background, Black, 1, 1);
    const std::string shown = PrepareControlText(text);
    SelectPalmFont(canvas, 1, font, true);
    const int tw = PalmTextWidth(canvas, shown, 1, font, false);
    const int th = PalmTextHeight(canvas, shown, 1, font, false);
    DrawPalmText(canvas, x + (w - tw) / 2, y + (h - th) / 2, shown, 1, font, true);
}

} // namespace quillane
