/*
 * Checks the functions that paint form controls on a canvas, one control at a time. A test makes a
 * view of a chosen size, calls the painter with a zoom, and compares frames and marks as character
 * pictures and text through ExpectText at a position worked out by hand. Some painters, such as
 * those for labels, lists and the Graffiti shift, also resize the view, so its size is read after
 * painting. Later suites compare a zoomed painting with the magnified zoom-1 picture and repeat
 * some positions with a custom font of five rows.
 */
#include "PainterTestSupport.h"
#include "core/designer/CustomFontTable.h"
#include "core/designer/Painters.h"
#include "core/designer/Symbols.h"
#include "support/TestNames.h"

#include <functional>

namespace quillane::painter_test {
namespace {

class ControlPainters : public PainterTest {
protected:
    PaintDisplay display = TestDisplay();
};

// The offset that centres `inner` in `outer`, a spare odd pixel going to the left or top.
int Centred(int outer, int inner) {
    // Division and remainder both round towards zero, so this also works when the text is larger
    // than its box. Centred(12, 11) is 0 + 1 = 1, and Centred(10, 11) is 0 - 1 = -1, which starts
    // the text one row above the box.
    return (outer - inner) / 2 + (outer - inner) % 2;
}

TEST_F(ControlPainters, ButtonCentresItsTextInsideTheFrameAndClipsIt) {
    Canvas view(39, 14);
    // The numbers after the text are the zoom, the frame width and the font.
    PaintButton(view, display, "OK", 1, 1, 0, true);
    EXPECT_EQ(Picture(view, {0, 0, 5, 4}),
              (std::vector<std::string>{"...##", ".##..", ".#...", "#...."}));
    // Text box (2, 2, 35 x 10): the 11-row text sticks out and is cut to the box.
    const Rect box{2, 2, 37, 12};
    ExpectText(view, 2 + Centred(35, TextWidth("OK", 0, 1)), 2 + Centred(10, 11), "OK", 0, 1, Black,
               Screen, box);
    // The text starts on row 1, one above the box, so this pixel stays clear only if the painter
    // clips to the box.
    EXPECT_EQ(view.pixel(19, 1), Screen);
}

// Both the frame and the text change colour. Pixel (3, 0) is the first one of the top edge, to the
// right of the rounded corner.
TEST_F(ControlPainters, NotUsableControlsUseTheUsableInk) {
    Canvas view(39, 14);
    PaintButton(view, display, "OK", 1, 1, 0, false);
    EXPECT_EQ(view.pixel(3, 0), NotUsable);
    ExpectText(view, 2 + Centred(35, TextWidth("OK", 0, 1)), 1, "OK", 0, 1, NotUsable, Screen,
               {2, 2, 37, 12});
}

// The outline is one pixel wide and square at the corners, so the text box is 37 x 12. The spare
// row goes on top, which puts the text on row 2.
TEST_F(ControlPainters, PushButtonHasASquareOutlineAndCentredText) {
    Canvas view(39, 14);
    PaintPushButton(view, display, "Go", 1, 0, true);
    EXPECT_EQ(Picture(view, {0, 0, 3, 3}), (std::vector<std::string>{"###", "#..", "#.."}));
    EXPECT_EQ(view.pixel(38, 13), Black);
    ExpectText(view, 1 + Centred(37, TextWidth("Go", 0, 1)), 1 + Centred(12, 11), "Go", 0, 1, Black,
               Screen, {1, 1, 38, 13});
}

TEST_F(ControlPainters, SelectorTriggerHasADottedFrameAndTextFromFourPixels) {
    Canvas view(52, 14);
    PaintSelectorTrigger(view, display, "Pick", 1, 0, true);
    EXPECT_EQ(Picture(view, {0, 0, 4, 3}), (std::vector<std::string>{"#.#.", "....", "#..."}));
    // Dots lie on even positions counted from the top left, so the lower right corner, at 51 and
    // 13, falls on a gap.
    EXPECT_EQ(view.pixel(51, 13), Screen);
    ExpectText(view, 4, (14 - 11) / 2, "Pick", 0, 1, Black, Screen);
}

// Four triangle rows in a height of 11 leave seven spare, and the odd one goes above, so the first
// row is row 4. Each row is two pixels shorter than the one before.
TEST_F(ControlPainters, PopupTriggerDrawsAFourRowTriangleBeforeItsText) {
    Canvas view(50, 11);
    PaintPopupTrigger(view, display, "Any", 1, 0, true);
    EXPECT_EQ(Picture(view, {0, 3, 13, 9}), (std::vector<std::string>{
                                                ".............",
                                                "...########..",
                                                "....######...",
                                                ".....####....",
                                                "......##.....",
                                                ".............",
                                            }));
    ExpectText(view, 15, 0, "Any", 0, 1, Black, Screen);
}

// The triangle is centred in screen pixels, not in Palm pixels. Enlarging the zoom-1 picture would
// put the first row at 4 x 2 = 8, but it starts at 7. Across, it does scale: columns 3 to 10
// become 6 to 21.
TEST_F(ControlPainters, PopupTriangleMovesDownWithZoom) {
    Canvas view(100, 22);
    PaintPopupTrigger(view, display, "", 2, 0, true);
    // d = (22 - 8) / 2: the first row starts at screen row 7 and is two rows high.
    EXPECT_EQ(view.pixel(6, 6), Screen);
    EXPECT_EQ(view.pixel(6, 7), Black);
    EXPECT_EQ(view.pixel(21, 8), Black);
    EXPECT_EQ(view.pixel(22, 8), Screen);
    EXPECT_EQ(view.pixel(12, 13), Black);
    EXPECT_EQ(view.pixel(12, 15), Screen);
}

struct LabelCase {
    const char* text;
    std::vector<std::string> lines;
};

class Labels : public ControlPainters, public ::testing::WithParamInterface<LabelCase> {};

// The view starts at a size that has nothing to do with the text. The painter has to set its width
// to the widest line and its height to one font height for each line.
TEST_P(Labels, ViewFitsTheLinesAndEachLineIsOneFontHeightLower) {
    const LabelCase& c = GetParam();
    for (int z : {1, 2}) {
        Canvas view(40 * z, 13 * z);
        PaintLabel(view, display, c.text, z, 0, true);
        int widest = 0;
        for (const std::string& line : c.lines)
            widest = std::max(widest, TextWidth(line, 0, z));
        EXPECT_EQ(view.width(), widest) << c.text;
        EXPECT_EQ(view.height(), 11 * z * static_cast<int>(c.lines.size())) << c.text;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            ExpectText(view, 0, 11 * z * static_cast<int>(i), c.lines[i], 0, z, Black, Screen);
    }
}

// A comma starts a new line and quotes are dropped. In the last text the escape \n disappears,
// which joins A and B, and the octal escape \101 becomes the letter A.
INSTANTIATE_TEST_SUITE_P(Texts, Labels,
                         ::testing::Values(LabelCase{"One,Two,Three", {"One", "Two", "Three"}},
                                           LabelCase{"Single", {"Single"}},
                                           LabelCase{"\"Hello world\"", {"Hello world"}},
                                           LabelCase{"A\\nB,\"x \\101\"", {"AB", "x A"}}),
                         test::NameEach(&LabelCase::text));

// An empty text would give a width of zero, so the painter keeps at least one pixel each way.
TEST_F(ControlPainters, EmptyLabelShrinksToOnePixel) {
    Canvas view(40, 13);
    PaintLabel(view, display, "", 1, 0, true);
    EXPECT_EQ(view.width(), 1);
    EXPECT_EQ(view.height(), 1);
}

// The last three flags are usable, single line and underlined. The line sits on the last row of
// each 11-row text line, so a view 30 rows high has room for rows 10 and 21 but not for 32.
TEST_F(ControlPainters, FieldUnderlinesEachLineWithDots) {
    Canvas single(10, 11);
    PaintField(single, display, 1, 0, true, true, true);
    EXPECT_EQ(Picture(single, {0, 9, 10, 11}),
              (std::vector<std::string>{"..........", "#.#.#.#.#."}));

    Canvas multi(6, 30);
    PaintField(multi, display, 1, 0, true, false, true);
    for (int y = 0; y < 30; ++y)
        EXPECT_EQ(multi.pixel(0, y), y == 10 || y == 21 ? Black : Screen) << "row " << y;

    // The view starts white, so counting all 10 x 11 pixels in the screen colour proves that the
    // painter fills the background even without a line.
    Canvas bare(10, 11, White);
    PaintField(bare, display, 1, 0, true, true, false);
    EXPECT_EQ(CountPixels(bare, Screen), 110);
}

// Palm row 10 becomes screen rows 20 and 21, and both dots and gaps become two pixels wide.
TEST_F(ControlPainters, FieldLinesScaleWithZoom) {
    Canvas view(8, 24);
    PaintField(view, display, 2, 0, true, true, true);
    EXPECT_EQ(Picture(view, {0, 19, 8, 22}),
              (std::vector<std::string>{"........", "##..##..", "##..##.."}));
}

struct CheckBoxCase {
    bool checked;
    int z;
    int h;
    int top; // (H - glyph height) / 2
};

class CheckBoxes : public ControlPainters, public ::testing::WithParamInterface<CheckBoxCase> {};

// The box is a glyph of a symbol font and the label uses the control's own font, but here they
// share the same top. For a view of 36 rows at zoom 3 that is (36 - 33) / 2 = 1.
TEST_P(CheckBoxes, GlyphAtTheLeftAndTextSeventeenPalmPixelsIn) {
    const CheckBoxCase& c = GetParam();
    Canvas view(60 * c.z, c.h);
    PaintCheckBox(view, display, "Check", c.checked, c.z, 0, true);
    const unsigned char glyph = c.checked ? CheckBoxOnGlyph : CheckBoxOffGlyph;
    ExpectText(view, 0, c.top, std::string(1, static_cast<char>(glyph)), Symbol11Font, c.z, Black,
               Screen);
    ExpectText(view, 17 * c.z, c.top, "Check", 0, c.z, Black, Screen);
}

INSTANTIATE_TEST_SUITE_P(
    States, CheckBoxes,
    ::testing::Values(CheckBoxCase{true, 1, 11, 0}, CheckBoxCase{false, 1, 11, 0},
                      CheckBoxCase{true, 2, 26, 2}, CheckBoxCase{false, 3, 36, 1}),
    test::NameEach([](const CheckBoxCase& c) {
        return std::string(c.checked ? "checked" : "unchecked") + " zoom " + std::to_string(c.z);
    }));

// The backslash and the n are drawn as two characters, whereas a label would interpret them.
TEST_F(ControlPainters, CheckBoxTextIsDrawnAsStored) {
    Canvas view(60, 11);
    PaintCheckBox(view, display, "a\\nb", false, 1, 0, true);
    ExpectText(view, 17, 0, "a\\nb", 0, 1, Black, Screen);
}

TEST_F(ControlPainters, GadgetIsAnOutlineFilledWithCrossedHatching) {
    // The hatching repeats every 8 screen pixels whatever the zoom.
    for (int z : {1, 2}) {
        Canvas view(20 * z, 12 * z);
        PaintGadget(view, display, z, true);
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x) {
                const bool edge = x < z || y < z || x >= view.width() - z || y >= view.height() - z;
                // The two diagonals of an 8 x 8 tile: one runs down to the right, the other down
                // to the left.
                const bool hatch = x % 8 == y % 8 || x % 8 == 7 - y % 8;
                // A fatal check stops at the first wrong pixel instead of reporting hundreds of
                // them.
                ASSERT_EQ(view.pixel(x, y), edge || hatch ? Black : Screen)
                    << x << "," << y << " at zoom " << z;
            }
    }
}

// The view starts at 40 x 40 Palm pixels, larger than the glyph, so the painter has to shrink it.
// The glyph is ten rows high.
TEST_F(ControlPainters, GraffitiShiftTakesTheSizeOfItsGlyph) {
    for (int z : {1, 3}) {
        Canvas view(40 * z, 40 * z);
        PaintGraffitiShift(view, display, z);
        EXPECT_EQ(view.width(), TextWidth(std::string(1, '\x0d'), SymbolFont, z));
        EXPECT_EQ(view.height(), 10 * z);
        ExpectText(view, 0, 0, std::string(1, static_cast<char>(GraffitiShiftGlyph)), SymbolFont, z,
                   Black, Screen);
    }
}

// Three rows of 11 and a one-pixel frame above and below give a height of 35, with items at rows
// 1, 12 and 23. Five items do not fit in three rows, so the arrow appears in the lower right
// corner, beside the third item.
TEST_F(ControlPainters, ListShowsTheVisibleItemsTheFirstInvertedAndTheScrollArrow) {
    Canvas view(42, 42);
    PaintList(view, display, 1, 0, true, 3, "One,Two,Three,Four,Five");
    ASSERT_EQ(view.height(), 3 * 11 + 2);
    EXPECT_EQ(view.pixel(0, 0), Black);
    EXPECT_EQ(view.pixel(41, 34), Black);
    EXPECT_EQ(view.pixel(41, 5), Black) << "the selection stays inside the frame";
    EXPECT_EQ(view.pixel(40, 5), Navy);
    EXPECT_EQ(view.pixel(40, 12), Screen);
    ExpectText(view, 3, 1, "One", 0, 1, Screen, Navy);
    ExpectText(view, 3, 12, "Two", 0, 1, Black, Screen);
    ExpectText(view, 3, 23, "Three", 0, 1, Black, Screen);
    ExpectText(view, 42 - 12, 35 - 11, std::string(1, static_cast<char>(ScrollArrowGlyph)),
               SymbolFont, 1, Black, Screen);
}

// Two items fit in three rows, so no arrow is drawn; the loop checks the place where it would
// stand. The selection bar takes the usable ink as its colour.
TEST_F(ControlPainters, ListWithFewItemsHasNoArrowAndNotUsableSelection) {
    Canvas view(42, 42);
    PaintList(view, display, 1, 0, false, 3, "One,Two");
    ExpectText(view, 3, 1, "One", 0, 1, Screen, NotUsable);
    ExpectText(view, 3, 12, "Two", 0, 1, NotUsable, Screen);
    EXPECT_EQ(view.pixel(0, 0), NotUsable);
    for (int y = 24; y < 34; ++y)
        for (int x = 30; x < 41; ++x)
            ASSERT_EQ(view.pixel(x, y), Screen);
}

// The text is wider than the 12-pixel view and must not overwrite the right edge. The height is
// read after painting because the painter sets it from the row count.
TEST_F(ControlPainters, LongListItemsStopAtTheFrame) {
    Canvas view(12, 20);
    PaintList(view, display, 1, 0, true, 2, "WWWWWWWW,WWWWWWWW");
    for (int y = 0; y < view.height(); ++y)
        EXPECT_EQ(view.pixel(11, y), Black) << "row " << y;
}

// A width counts only if a comma follows it, so "10,20" gives one line and "10,20," gives two, at
// 10 and at 10 + 20 = 30. The third case shows that the last of three columns gets no line of its
// own at 35.
TEST_F(ControlPainters, TableColumnsStopWhenNoCommaIsLeft) {
    struct Case {
        const char* widths;
        int columns;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"10,20", 4, {10}},
        {"10,20,", 4, {10, 30}},
        {"10,20,5,", 3, {10, 30}},
        {"", 3, {}},
    };
    for (const Case& c : cases) {
        Canvas view(50, 20);
        PaintTable(view, display, 1, 0, c.columns, c.widths);
        // Row 1 and columns 1 to 48 avoid the outer frame, which would otherwise count as lines.
        for (int x = 1; x < 49; ++x) {
            const bool line = std::find(c.lines.begin(), c.lines.end(), x) != c.lines.end();
            EXPECT_EQ(view.pixel(x, 1), line ? Black : Screen) << c.widths << " at x " << x;
        }
    }
}

// The reference is a table with one row, so a row count of zero must add nothing that a single row
// does not show.
TEST_F(ControlPainters, TableWithoutRowsDrawsOnlyItsFrame) {
    Canvas view(20, 20);
    PaintTable(view, display, 1, 0, 1, "");
    Canvas frameOnly(20, 20);
    PaintTable(frameOnly, display, 1, 1, 1, "");
    EXPECT_TRUE(SamePixels(view, frameOnly));
}

// Builds the 40 rows of a bar: an arrow of 6 rows, 28 rows of track and the lower arrow of 6. The
// thumb fills rows 15 to 24 with a blank row on either side. The argument is 0 or 1 and says
// whether even or odd rows of the track carry two dots.
std::vector<std::string> ScrollBarPicture(int evenRowsStart) {
    std::vector<std::string> rows = {".......", "...#...", "..###..",
                                     ".#####.", "#######", "......."};
    for (int row = 6; row <= 33; ++row) {
        if (row == 14 || row == 25)
            rows.push_back(".......");
        else if (row >= 15 && row <= 24)
            rows.push_back("..###..");
        else
            rows.push_back(row % 2 == evenRowsStart ? "..#.#.." : "...#...");
    }
    for (const char* row : {".......", "#######", ".#####.", "..###..", "...#...", "......."})
        rows.push_back(row);
    return rows;
}

TEST_F(ControlPainters, ScrollBarHasArrowsTrackAndThumb) {
    Canvas view(7, 40);
    PaintScrollBar(view, display, 1, true, 153, 16);
    EXPECT_EQ(Picture(view), ScrollBarPicture(0));
}

// The track pattern depends on the position on the screen, not in the view: a pixel is black where
// column plus row is odd. At (153, 16), column 2 of row 6 gives 155 + 22 = 177, so it is black.
// One step right or down swaps the rows.
TEST_F(ControlPainters, ScrollBarTrackKeepsItsPhaseOnTheScreen) {
    Canvas moved(7, 40);
    PaintScrollBar(moved, display, 1, true, 153, 17);
    EXPECT_EQ(Picture(moved), ScrollBarPicture(1));
    Canvas right(7, 40);
    PaintScrollBar(right, display, 1, true, 154, 16);
    EXPECT_EQ(Picture(right), ScrollBarPicture(1));
}

// The position stays 153, 16 at each zoom, as it is given in Palm pixels. The pattern must be
// worked out on those too, or the dots would not grow with the zoom.
TEST_F(ControlPainters, ScrollBarScalesByPalmPixels) {
    for (int z : {2, 3}) {
        Canvas one(7, 40);
        PaintScrollBar(one, display, 1, false, 153, 16);
        Canvas zoomed(7 * z, 40 * z);
        PaintScrollBar(zoomed, display, z, false, 153, 16);
        EXPECT_TRUE(SamePixels(zoomed, Magnify(one, z))) << "zoom " << z;
    }
}

// The corners are cut, so the top edge starts three pixels in and the left edge three pixels down.
// Plain division puts the odd spare pixel below: of three spare rows one is above the text and two
// are below, unlike in Centred.
TEST_F(ControlPainters, SmallButtonIsAPlainFrameWithCentredText) {
    Canvas canvas(60, 20);
    PaintSmallButton(canvas, display, 10, 3, 38, 14, "Done", 0);
    EXPECT_EQ(canvas.pixel(13, 3), Black);
    EXPECT_EQ(canvas.pixel(12, 3), Screen);
    EXPECT_EQ(canvas.pixel(10, 6), Black);
    ExpectText(canvas, 10 + (38 - TextWidth("Done", 0, 1)) / 2, 3 + (14 - 11) / 2, "Done", 0, 1,
               Black, Screen);
}

// Where sizes leave even margins around the text, a painter at zoom z draws the zoom-1
// picture with every pixel a z x z square: text, frames and marks stay on the Palm grid.
// (A popup trigger cannot have both: its triangle and its text centre on different heights.)
struct ScaledPainter {
    const char* name;
    int w; // Palm pixels, less the width of "Ab" for painters that centre it
    int h;
    std::function<void(Canvas&, const PaintDisplay&, int z)> paint;
};

class ScaledPainters : public PainterTest,
                       public ::testing::WithParamInterface<std::tuple<ScaledPainter, int>> {};

TEST_P(ScaledPainters, ZoomMagnifiesTheZoomOnePicture) {
    const auto& [painter, z] = GetParam();
    const PaintDisplay display = TestDisplay();
    // The text width is added for each painter, including those that do not centre "Ab"; they just
    // get a wider view.
    const int w = painter.w + TextWidth("Ab", 0, 1);
    Canvas one(w, painter.h);
    painter.paint(one, display, 1);
    Canvas zoomed(w * z, painter.h * z);
    painter.paint(zoomed, display, z);
    EXPECT_TRUE(SamePixels(zoomed, Magnify(one, z))) << painter.name << " at zoom " << z;
}

// An odd margin would break the comparison: one spare pixel goes wholly to the left at zoom 1, but
// at zoom 2 the two spare pixels are split. For this reason the plain button is 15 high, which
// leaves exactly 11 rows inside its frame and inset. Keep margins even when adding an entry.
const ScaledPainter Painters[] = {
    {"plain button", 20, 15,
     [](Canvas& v, const PaintDisplay& d, int z) { PaintButton(v, d, "Ab", z, 1, 0, true); }},
    {"bold button", 24, 19,
     [](Canvas& v, const PaintDisplay& d, int z) { PaintButton(v, d, "Ab", z, 2, 0, false); }},
    {"push button", 12, 13,
     [](Canvas& v, const PaintDisplay& d, int z) { PaintPushButton(v, d, "Ab", z, 0, true); }},
    {"selector trigger", 10, 13,
     [](Canvas& v, const PaintDisplay& d, int z) { PaintSelectorTrigger(v, d, "Ab", z, 0, true); }},
    {"check box", 20, 13,
     [](Canvas& v, const PaintDisplay& d, int z) { PaintCheckBox(v, d, "Ab", true, z, 0, true); }},
    {"field", 20, 40,
     [](Canvas& v, const PaintDisplay& d, int z) { PaintField(v, d, z, 0, true, false, true); }},
    {"list", 20, 30,
     [](Canvas& v, const PaintDisplay& d, int z) { PaintList(v, d, z, 0, true, 2, "Ab,Cd,Ef"); }},
    {"table", 30, 30,
     [](Canvas& v, const PaintDisplay& d, int z) { PaintTable(v, d, z, 3, 3, "9,12,"); }},
    {"label", 0, 22,
     [](Canvas& v, const PaintDisplay& d, int z) { PaintLabel(v, d, "Ab,b", z, 0, true); }},
};

// Nine painters at two zooms make 18 cases.
INSTANTIATE_TEST_SUITE_P(Zooms, ScaledPainters,
                         ::testing::Combine(::testing::ValuesIn(Painters), ::testing::Values(2, 3)),
                         test::CaseNameAtZoom);

// A custom font whose only glyph is "A", five rows high (so every line is five rows).
class CustomFontPainters : public ControlPainters {
protected:
    static constexpr int FontId = 200;
    void SetUp() override {
        // The assertion is fatal, so the test body does not run if the font cannot be loaded.
        ControlPainters::SetUp();
        ASSERT_TRUE(LoadCustomFont(FontId, std::string(QUILLANE_TEST_DATA) +
                                               "/designer/painters/CustomA.txt"));
    }
    void TearDown() override {
        // The font is registered under its number outside the fixture object, so it has to be
        // removed here or it would remain for later tests.
        UnloadCustomFont(FontId);
        ControlPainters::TearDown();
    }
    // Has to match the shape of "A" in CustomA.txt, since ExpectA compares pixels with it.
    const std::vector<std::string> glyphA = {"#.#", ".#.", "#.#", ".#.", "###"};

    // Dividing by the zoom maps a screen pixel back to its font pixel: at zoom 2, columns 4 and 5
    // both belong to font column 2. A mismatch leaves only this helper, and the calling test goes
    // on.
    void ExpectA(const Canvas& view, int x, int y, int z, Colour ink, Colour paper) {
        for (int py = 0; py < 5 * z; ++py)
            for (int px = 0; px < 3 * z; ++px)
                ASSERT_EQ(view.pixel(x + px, y + py), glyphA[py / z][px / z] == '#' ? ink : paper)
                    << px << "," << py;
    }
};

// At zoom 2 a line is 5 x 2 = 10 pixels high and the frame two pixels thick, so the height is 24.
// Items start at column 3 x 2 = 6 and rows 2 and 12.
TEST_F(CustomFontPainters, ListDrawsItsFirstItemInvertedOnThePalmGrid) {
    Canvas view(40, 40);
    PaintList(view, display, 2, FontId, true, 2, "A,A,A");
    ASSERT_EQ(view.height(), 2 * 10 + 4);
    ExpectA(view, 6, 2, 2, Screen, Navy);
    ExpectA(view, 6, 12, 2, Black, Screen);
}

// The text is centred by its own five rows, and the margin is rounded down to whole Palm pixels
// before it is scaled back up.
TEST_F(CustomFontPainters, CheckBoxTextStandsAtPalmColumnSeventeen) {
    Canvas view(60 * 3, 11 * 3);
    PaintCheckBox(view, display, "A", true, 3, FontId, true);
    // ((33 - 15) / 2) / 3 = 3 Palm rows down.
    ExpectA(view, 17 * 3, 3 * 3, 3, Black, Screen);
}

// The view starts only ten rows high and has to grow to 20, so the second line is drawn only if
// the painter resizes the view first.
TEST_F(CustomFontPainters, LabelLinesAreOneFontHeightApartAtEveryZoom) {
    Canvas view(10, 10);
    PaintLabel(view, display, "A,A", 2, FontId, false);
    ASSERT_EQ(view.height(), 20);
    ExpectA(view, 0, 0, 2, NotUsable, Screen);
    ExpectA(view, 0, 10, 2, NotUsable, Screen);
}

} // namespace
} // namespace quillane::painter_test
