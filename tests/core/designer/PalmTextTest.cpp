/*
 * Checks how stored control text is decoded, measured and drawn, on canvases small enough to
 * compare pixel by pixel. The fixture loads the built-in fonts once per suite and a tiny custom
 * font before each test, then unloads the custom font, because the text functions take just an id
 * and find the font in shared state. Custom text is compared with character pictures; some
 * built-in text is compared with a second canvas on which DrawPalmText draws at an offset worked
 * out by hand. Canvases start in the Outside colour, so a pixel that still shows it was not
 * painted.
 */
#include "core/designer/PalmText.h"

#include "FontTestSupport.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

using test::ExpectCell;
using test::Outside;
using test::Paper;

struct PrepareCase {
    const char* name;
    std::string stored;
    std::string shown;
};

class PrepareControlTextTest : public ::testing::TestWithParam<PrepareCase> {};

TEST_P(PrepareControlTextTest, TurnsStoredTextIntoDisplayText) {
    EXPECT_EQ(PrepareControlText(GetParam().stored), GetParam().shown);
}

// C++ doubles the backslash in these literals, so the Octal case holds one backslash and three
// digits. Octal 777 is 511, of which the low byte 0xff stays. A bad digit costs the whole escape:
// \18x gives a single question mark. The cut to 4000 characters comes before decoding: 3999
// letters plus \101 lose their digits, and the lone backslash at the end vanishes. Decoding first
// would give 4000 characters ending in A.
INSTANTIATE_TEST_SUITE_P(
    Escapes, PrepareControlTextTest,
    ::testing::Values(PrepareCase{"LineBreakVanishes", "A\\nB", "AB"},
                      PrepareCase{"TabVanishes", "A\\tB", "AB"}, PrepareCase{"Octal", "\\101", "A"},
                      PrepareCase{"OctalTruncatedToAByte", "\\777x", "\xffx"},
                      PrepareCase{"OctalZero", "a\\000b", std::string("a\0b", 3)},
                      PrepareCase{"BadOctalDigit", "\\18x", "?"},
                      PrepareCase{"OctalCutByTheEnd", "z\\12", "z?"},
                      PrepareCase{"UnknownEscapeDropsTheBackslash", "x\\y", "xy"},
                      PrepareCase{"TrailingBackslash", "ab\\", "ab"},
                      PrepareCase{"EscapedQuote", "say \\\"hi\\\"", "say \"hi\""},
                      PrepareCase{"PlainQuote", "a\"b", "a\"b"},
                      PrepareCase{"EscapedBackslash", "a\\\\nb", "a\\nb"},
                      PrepareCase{"CarriageReturn", "a\\rb", "a\rb"},
                      PrepareCase{"LongTextIsCut", std::string(5000, 'q'), std::string(4000, 'q')},
                      PrepareCase{"EscapeCutAtTheLimit", std::string(3999, 'q') + "\\101",
                                  std::string(3999, 'q')}),
    test::CaseName);

// A custom font in slot 200: code 0 is 2 wide and 3 high, "a" 1 wide, "b" 2 wide, every
// other code a missing glyph 3 wide.
constexpr int Custom = 200;

class PalmTextTest : public ::testing::Test {
protected:
    // GoogleTest runs this once for each suite that inherits the fixture, so the built-in fonts
    // are loaded several times in a full run.
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(LoadBuiltInFonts(QUILLANE_DATA_DIR, &error)) << error;
    }
    void SetUp() override {
        SetFontColours({test::FormColour, test::UsableColour});
        const std::string path =
            files.write("custom.txt", test::FontText({{0, {"#-", "#-", "##"}},
                                                      {'a', {"#", "#", "#"}},
                                                      {'b', {"##", "##", "##"}}}));
        ASSERT_TRUE(LoadCustomFont(Custom, path));
        canvas.setFillColour(Paper);
    }
    // Runs even when SetUp fails an assertion. Without it the font in slot 200 and the test
    // colours would leak into the next test.
    void TearDown() override {
        UnloadAllCustomFonts();
        SetFontColours({});
    }

    // The looked-up font is dereferenced at once, so fontId must name a loaded built-in font.
    int builtInWidth(int fontId, std::string_view text) const {
        return BuiltInFont(fontId)->textWidth(text);
    }

    test::TempDirectory files;
    Canvas canvas{40, 30, Outside};
};

TEST_F(PalmTextTest, SelectPalmFontSetsTheInk) {
    SelectPalmFont(canvas, 2, 0, true);
    EXPECT_EQ(canvas.inkColour(), Black);
    SelectPalmFont(canvas, 2, Custom, false);
    EXPECT_EQ(canvas.inkColour(), test::UsableColour);
}

struct MeasureCase {
    const char* name;
    int fontId;
    std::string text;
    bool asLines;
    int zoom;
    int width;
    int height;
};

// The parameter comes in through WithParamInterface because PalmTextTest is already a Test;
// TestWithParam would add a second Test base.
class PalmTextMeasureTest : public PalmTextTest,
                            public ::testing::WithParamInterface<MeasureCase> {};

// Sizes are in canvas pixels, after the zoom: "Ky" in Standard is (6 + 6) * 3 = 36 wide and 11 * 3
// = 33 high. As lines, the widest item sets the width and the item count the height: "Ky,K" in
// Bold 12 is 13 wide and 2 * 15 = 30 high. Quotes take no room, so the quoted "a,a" is 1 + 3 + 1 =
// 5. Built-in fonts stop at a zero byte, while the custom font counts it as its glyph 0.
TEST_P(PalmTextMeasureTest, WidthAndHeight) {
    const MeasureCase& c = GetParam();
    EXPECT_EQ(PalmTextWidth(canvas, c.text, c.zoom, c.fontId, c.asLines), c.width);
    EXPECT_EQ(PalmTextHeight(canvas, c.text, c.zoom, c.fontId, c.asLines), c.height);
}

// Built-in widths from the device table: "K" 6 and "y" 6 in Standard, 7 and 6 in Bold 12; Bold 12
// is 15 high.
INSTANTIATE_TEST_SUITE_P(
    Rules, PalmTextMeasureTest,
    ::testing::Values(
        MeasureCase{"BuiltIn", 0, "Ky", false, 1, 12, 11},
        MeasureCase{"BuiltInZoomed", 0, "Ky", false, 3, 36, 33},
        MeasureCase{"BuiltInStopsAtZero", 0, std::string("Ky\0Ky", 5), false, 1, 12, 11},
        MeasureCase{"CarriageReturnTakesNoRoom", 0, "K\ry", false, 1, 12, 11},
        MeasureCase{"BuiltInLines", 7, "Ky,K", true, 1, 13, 30},
        MeasureCase{"Custom", Custom, "ab", false, 2, 6, 6},
        MeasureCase{"CustomCountsZeroBytes", Custom, std::string("a\0", 2), false, 1, 3, 3},
        MeasureCase{"CustomCarriageReturn", Custom, "a\rb", false, 1, 3, 3},
        MeasureCase{"WidestItemNotTheWholeText", Custom, "a,bbb", true, 1, 6, 6},
        MeasureCase{"QuotedItemKeepsItsComma", Custom, "\"a,a\",b", true, 1, 5, 6},
        MeasureCase{"NoItems", Custom, "", true, 1, 0, 0},
        MeasureCase{"EmptySlot", 150, "ab", false, 1, 0, 0},
        MeasureCase{"UnnamedId", 8, "ab", false, 1, 0, 0},
        MeasureCase{"UnnamedIdLines", 127, "a,b", true, 2, 0, 0},
        MeasureCase{"NegativeId", -1, "ab", false, 1, 0, 0}),
    test::CaseName);

TEST_F(PalmTextTest, BuiltInWidthsComeFromTheTable) {
    EXPECT_EQ(builtInWidth(0, "K"), 6);
    EXPECT_EQ(builtInWidth(0, "y"), 6);
    EXPECT_EQ(builtInWidth(7, "Ky"), 13);
}

// Ids without a loaded font must leave even the box fill undone, so the full 1200 pixels keep the
// Outside colour after the four drawing calls.
TEST_F(PalmTextTest, UnnamedFontIdsDrawNothing) {
    for (int id : {8, 64, 127, 150}) {
        Canvas untouched(40, 30, Outside);
        untouched.setFillColour(Paper);
        DrawTextCentred(0, 0, 40, 30, untouched, "ab", 1, id, true);
        DrawTextLeft(0, 0, 40, 30, untouched, "ab", 1, id, true);
        DrawTextLines(untouched, "a,b", 1, id, true, true);
        DrawPalmText(untouched, 0, 0, "ab", 1, id, true);
        EXPECT_EQ(test::CountPixels(untouched, Outside), 40 * 30) << id;
    }
}

struct CentreCase {
    const char* name;
    int x, y, w, h, zoom;
    // Where the text cell's top-left lands, in canvas pixels.
    int cellX, cellY;
};

class PalmTextCentreTest : public PalmTextTest, public ::testing::WithParamInterface<CentreCase> {};

// "b" is 2 x 3 Palm pixels. dx = (w - tw) / 2 + (w - tw) % 2 and the same for dy, then the
// custom position is divided by the zoom toward zero.
TEST_P(PalmTextCentreTest, SpareOddPixelGoesLeftAndTop) {
    // Zoomed: the text is 4 x 6 pixels, so dx = 5 / 2 + 1 = 3 and dy = 2. Position (5, 4) divided
    // by 2 is Palm (2, 2), which lands at pixel (4, 4). TooNarrow: dx = -2 / 2 = -1 and dy = -3 /
    // 2 + -3 % 2 = -2, so the cell starts outside the empty box, at (4, 3).
    const CentreCase& c = GetParam();
    DrawTextCentred(c.x, c.y, c.w, c.h, canvas, "b", c.zoom, Custom, true);
    ExpectCell(canvas, c.cellX, c.cellY, c.zoom, {"##", "##", "##"}, Black, Paper);
}

INSTANTIATE_TEST_SUITE_P(Boxes, PalmTextCentreTest,
                         ::testing::Values(CentreCase{"Even", 0, 0, 6, 7, 1, 2, 2},
                                           CentreCase{"Odd", 0, 0, 5, 6, 1, 2, 2},
                                           CentreCase{"Offset", 3, 4, 5, 6, 1, 5, 6},
                                           CentreCase{"Zoomed", 2, 2, 9, 10, 2, 4, 4},
                                           CentreCase{"TooNarrow", 5, 5, 0, 0, 1, 4, 3}),
                         test::CaseName);

// The text is wider than its 12 pixel box and must be clipped to it, while the fill covers the
// rows the 11 pixel font leaves free.
TEST_F(PalmTextTest, CentredBuiltInTextFillsAndStaysInsideItsBox) {
    SelectPalmFont(canvas, 1, 0, true);
    const std::string wide = "WWWWWW";
    DrawTextCentred(10, 5, 12, 15, canvas, wide, 1, 0, true);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const bool inside = x >= 10 && x < 22 && y >= 5 && y < 20;
            if (!inside)
                ASSERT_EQ(canvas.pixel(x, y), Outside) << x << "," << y;
            else
                ASSERT_NE(canvas.pixel(x, y), Outside) << x << "," << y;
        }
    }
    // A plain fill would pass the loops above, so this proves that glyphs were drawn too.
    EXPECT_GT(test::CountPixels(canvas, Black), 0);
}

TEST_F(PalmTextTest, CentredBuiltInTextSitsAtTheCentredOffset) {
    // "I" in Standard is 2 wide and the font 11 high: in a 9 x 14 box dx = 4, dy = 2.
    DrawTextCentred(0, 0, 9, 14, canvas, "I", 1, 0, true);
    Canvas expected(40, 30, Outside);
    expected.fillRect({0, 0, 9, 14}, Paper);
    expected.setInkColour(Black);
    expected.setFillColour(Paper);
    DrawPalmText(expected, 4, 2, "I", 1, 0, true);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(canvas.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

// The stored \000 decodes to a zero byte, whose glyph is 2 wide. Centred, "a" and that glyph make
// 3 columns and fill the box exactly.
TEST_F(PalmTextTest, CentredCustomTextDrawsZeroBytesButLeftTextStopsThere) {
    const std::string text = "a\\000";
    DrawTextCentred(0, 0, 3, 3, canvas, text, 1, Custom, true);
    ExpectCell(canvas, 0, 0, 1, {"##-", "##-", "###"}, Black, Paper);
    Canvas left(6, 3, Outside);
    left.setFillColour(Paper);
    DrawTextLeft(0, 0, 6, 3, left, text, 1, Custom, true);
    ExpectCell(left, 0, 0, 1, {"#", "#", "#"}, Black, Paper);
    // Besides the missing second glyph, this shows that left text does not fill the rest of its 6
    // x 3 box.
    EXPECT_EQ(left.pixel(1, 0), Outside);
}

// The box width plays no part: 99 exceeds the canvas and 0 still draws. In the first call y = 1
// divided by zoom 2 gives Palm row 0, so the one pixel offset is lost.
TEST_F(PalmTextTest, LeftTextCentresOnlyVertically) {
    DrawTextLeft(4, 0, 99, 8, canvas, "b", 2, Custom, false);
    // th = 6, dy = 1; Palm position (2, 0).
    ExpectCell(canvas, 4, 0, 2, {"##", "##", "##"}, test::UsableColour, Paper);
    DrawTextLeft(0, 20, 0, 9, canvas, "I", 1, 0, true);
    // th = 11, dy = (9 - 11) / 2 = -1.
    EXPECT_EQ(canvas.pixel(0, 18), Outside);
    EXPECT_NE(canvas.pixel(0, 19), Outside);
}

TEST_F(PalmTextTest, CustomLinesStandOneFontHeightApartOnThePalmGrid) {
    for (int zoom : {1, 2}) {
        Canvas lines(20, 40, Outside);
        lines.setFillColour(Paper);
        DrawTextLines(lines, "a,b,ab", zoom, Custom, true, true);
        ExpectCell(lines, 0, 0, zoom, {"#", "#", "#"}, Black, Paper);
        ExpectCell(lines, 0, 3 * zoom, zoom, {"##", "##", "##"}, Black, Paper);
        ExpectCell(lines, 0, 6 * zoom, zoom, {"###", "###", "###"}, Black, Paper);
        EXPECT_EQ(lines.pixel(0, 9 * zoom), Outside) << zoom;
    }
}

// The missing glyph for the comma is two inked columns and a blank one, which explains the gap in
// the picture.
TEST_F(PalmTextTest, LinesNotAsLinesDrawTheWholeText) {
    DrawTextLines(canvas, "a,b", 1, Custom, true, false);
    // "a", the missing "," and "b" side by side.
    ExpectCell(canvas, 0, 0, 1, {"###-##", "###-##", "###-##"}, Black, Paper);
    EXPECT_EQ(canvas.pixel(0, 3), Outside);
}

// Lines are 11 * 2 = 22 pixels apart. The second line runs past row 40 and is cut off alike on
// both canvases.
TEST_F(PalmTextTest, BuiltInLinesStandOneLineHeightApart) {
    canvas.resize(40, 40, Outside);
    canvas.setFillColour(Paper);
    DrawTextLines(canvas, "I,I", 2, 0, true, true);
    Canvas expected(40, 40, Outside);
    expected.setFillColour(Paper);
    expected.setInkColour(Black);
    DrawPalmText(expected, 0, 0, "I", 2, 0, true);
    DrawPalmText(expected, 0, 22, "I", 2, 0, true);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(canvas.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

// Drawn as a missing glyph, the carriage return would push "b" three columns to the right.
TEST_F(PalmTextTest, CarriageReturnDrawsNothing) {
    DrawTextLines(canvas, "a\\rb", 1, Custom, true, false);
    ExpectCell(canvas, 0, 0, 1, {"###", "###", "###"}, Black, Paper);
    EXPECT_EQ(canvas.pixel(3, 0), Outside);
}

} // namespace
} // namespace quillane
