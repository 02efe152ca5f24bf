/*
 * Checks how CFont turns the text of a font file into glyphs and then into coloured pixels. A test
 * builds the text by hand or with FontText, passes it to the Parse helper, which fixes the colours
 * and reports a load error, and looks at glyph sizes or draws on a canvas filled with Outside.
 * ExpectCell compares the drawn cell with rows of characters, so stray pixels and wrong colours
 * show up as a picture. Two parameterised suites cover the colour flags of draw and the odd input
 * that must still load.
 */
#include "core/designer/CFont.h"

#include "FontTestSupport.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quillane {
namespace {

using test::ExpectCell;
using test::FontText;
using test::Outside;
using test::Paper;

const FontColours Colours{test::FormColour, test::UsableColour};

// Reports the loader's message but does not stop the test, because EXPECT_TRUE is not fatal. The
// result can be null, so callers assert on it before they use the font.
std::unique_ptr<CFont> Parse(const std::string& text) {
    std::string error;
    std::unique_ptr<CFont> font = CFont::Parse(text, Colours, error);
    EXPECT_TRUE(font) << error;
    return font;
}

std::vector<std::string> Rows(int count, const std::string& row) {
    return std::vector<std::string>(count, row);
}

// The third header puts a tab and two spaces before the number, so blanks after the keyword must
// not change the code.
TEST(CFontTest, QuotedCharacterAndNumberNameTheSameGlyph) {
    for (const std::string header : {"GLYPH 'A'\n", "GLYPH 65\n", "GLYPH\t  65\n"}) {
        auto font = Parse(header + "##\n");
        ASSERT_TRUE(font);
        EXPECT_FALSE(font->glyph('A').missing) << header;
        EXPECT_EQ(font->glyph('A').width, 2) << header;
    }
}

// The rows are 1, 3 and 4 characters long and the width comes out as 4, from the last one. Both
// '.' and '-' count as clear, and the missing right part of the two shorter rows is painted in the
// paper colour.
TEST(CFontTest, LastRowDecidesTheWidthAndShortRowsAreClearToTheRight) {
    auto font = Parse(FontText({{66, {"#", "###", "#.#-"}}}));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->glyph('B').width, 4);
    EXPECT_EQ(font->glyph('B').rows, 3);
    Canvas canvas(8, 3, Outside);
    font->draw(canvas, 0, 0, "B", Paper, 1, true, false);
    ExpectCell(canvas, 0, 0, 1, {"#---", "###-", "#-#-"}, Black, Paper);
}

// A missing code is three columns wide and as tall as the tallest glyph, here 11 rows. The second
// argument of FontText is the descent.
TEST(CFontTest, SingleGlyphFontMakesEveryOtherCodeAMissingBar) {
    auto font = Parse(FontText({{65, Rows(11, "#####")}}, 2));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->glyph(65).width, 5);
    EXPECT_EQ(font->glyph(65).rows, 11);
    EXPECT_EQ(font->maxRows(), 11);
    for (int code : {0, 64, 66, 255}) {
        EXPECT_TRUE(font->glyph(code).missing);
        EXPECT_EQ(font->glyph(code).width, 3);
        EXPECT_EQ(font->glyph(code).rows, 11);
    }
    EXPECT_EQ(font->height(), 11);
    // The bar covers rows descent to 10 - descent in the left two of three columns.
    Canvas canvas(3, 11, Outside);
    font->draw(canvas, 0, 0, "x", Paper, 1, true, false);
    std::vector<std::string> bar = Rows(11, "##-");
    // With descent 2 the bar runs from row 2 to row 8, which leaves two blank rows at the top and
    // two at the bottom.
    bar[0] = bar[1] = bar[9] = bar[10] = "---";
    ExpectCell(canvas, 0, 0, 1, bar, Black, Paper);
    // The same cell drawn as not usable: the bar keeps its shape and only its ink changes to the
    // usable colour.
    font->draw(canvas, 0, 0, "x", Paper, 1, false, false);
    ExpectCell(canvas, 0, 0, 1, bar, test::UsableColour, Paper);
}

// Descent 6 would make the bar run from row 6 to row 4. That range is empty, so the cell is still
// painted, but only with paper.
TEST(CFontTest, LargeDescentLeavesMissingGlyphsBlank) {
    auto font = Parse(FontText({{65, Rows(11, "#####")}}, 6));
    ASSERT_TRUE(font);
    Canvas canvas(3, 11, Outside);
    font->draw(canvas, 0, 0, "x", Paper, 1, true, false);
    ExpectCell(canvas, 0, 0, 1, Rows(11, "---"), Black, Paper);
}

// Descent 2 would give a visible bar in normal drawing, so the blank cell here comes from the
// inverted flag alone.
TEST(CFontTest, InvertedMissingGlyphShowsOnlyBackground) {
    auto font = Parse(FontText({{65, Rows(11, "#####")}}, 2));
    ASSERT_TRUE(font);
    Canvas canvas(3, 11, Outside);
    font->draw(canvas, 0, 0, "x", Paper, 1, true, true);
    ExpectCell(canvas, 0, 0, 1, Rows(11, "---"), Black, Paper);
}

// With no glyph to take a height from, missing glyphs have no rows but still advance three pixels
// each: "abc" measures 3 x 3 = 9.
TEST(CFontTest, FontWithoutGlyphsLoadsAsAllMissing) {
    auto font = Parse("fontType 36864\n// nothing else\n\n");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->maxRows(), 0);
    EXPECT_EQ(font->height(), 0);
    EXPECT_TRUE(font->glyph(0).missing);
    EXPECT_EQ(font->textWidth("abc"), 9);
}

// WIDTH, OFFSET and comment lines stand between the rows here. They must neither end the glyph nor
// add a row to it, so the count stays at 2.
TEST(CFontTest, CommentsAndKeywordsInsideAGlyphAreNotRows) {
    auto font = Parse("GLYPH 65\nWIDTH 3\n#-#\n// middle\nOFFSET 0\n-#-\n");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->glyph('A').rows, 2);
    Canvas canvas(3, 2, Outside);
    font->draw(canvas, 0, 0, "A", Paper, 1, true, false);
    ExpectCell(canvas, 0, 0, 1, {"#-#", "-#-"}, Black, Paper);
}

// The "###" line belongs to no glyph and is dropped. Width 2 for the row "#." shows that the
// carriage return is not counted as a column.
TEST(CFontTest, RowsBeforeTheFirstGlyphAndCrLfEndingsAreHandled) {
    auto font = Parse("###\r\nGLYPH 65\r\n#.\r\n");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->glyph('A').width, 2);
    EXPECT_EQ(font->maxRows(), 1);
}

// The second definition replaces the first instead of adding to it: one row remains, not three or
// four.
TEST(CFontTest, AGlyphDefinedTwiceKeepsItsLastDefinition) {
    auto font = Parse("GLYPH 65\n#\n#\n#\nGLYPH 65\n##\n");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->glyph('A').rows, 1);
    EXPECT_EQ(font->glyph('A').width, 2);
}

struct DrawCase {
    const char* name;
    bool usable;
    bool inverted;
    Colour ink;
    // The colour of a clear pixel inside the cell.
    Colour clear;
};

class CFontDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(CFontDrawTest, StripsColourTheCellAsTheFlagsSay) {
    const DrawCase& c = GetParam();
    auto font = Parse(FontText({{65, {"#-#", "-#-"}}, {66, {"##", "#-"}}}));
    ASSERT_TRUE(font);
    // Position and glyph sizes are scaled by 2. The origin (1, 1) lands on screen pixel (2, 2), A
    // takes 3 x 2 = 6 columns and so B starts at 8, and B ends before 12. Two rows make the strip
    // four pixels high, up to row 5. The three single pixels checked below lie just outside the
    // left, right and lower edges.
    Canvas canvas(14, 8, Outside);
    font->draw(canvas, 1, 1, "AB", Paper, 2, c.usable, c.inverted);
    ExpectCell(canvas, 2, 2, 2, {"#-#", "-#-"}, c.ink, c.clear);
    ExpectCell(canvas, 8, 2, 2, {"##", "#-"}, c.ink, c.clear);
    EXPECT_EQ(canvas.pixel(1, 2), Outside);
    EXPECT_EQ(canvas.pixel(12, 2), Outside);
    EXPECT_EQ(canvas.pixel(2, 6), Outside);
}

// The usable flag changes the ink in normal drawing but the background in inverted drawing.
// Inverted ink is the form colour in both cases.
INSTANTIATE_TEST_SUITE_P(
    Strips, CFontDrawTest,
    ::testing::Values(DrawCase{"UsableNormal", true, false, Black, Paper},
                      DrawCase{"NotUsableNormal", false, false, test::UsableColour, Paper},
                      DrawCase{"UsableInverted", true, true, test::FormColour, Paper},
                      DrawCase{"NotUsableInverted", false, true, test::FormColour,
                               test::UsableColour}),
    test::CaseName);

// Code 13 is an ordinary glyph here, not a line break, so two of them measure 2 + 2 = 4 pixels.
// drawInk takes its ink from the caller, so neither of the colours given to Parse appears.
TEST(CFontTest, MaskDrawingUsesTheCallersInkOnTheCallersBackground) {
    auto font = Parse(FontText({{13, {"#-", "-#"}}}));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->textWidth("\r\r"), 4);
    Canvas canvas(6, 2, Outside);
    font->drawInk(canvas, 1, 0, "\r\r", Paper, Rgb(1, 2, 3), 1);
    ExpectCell(canvas, 1, 0, 1, {"#-#-", "-#-#"}, Rgb(1, 2, 3), Paper);
    EXPECT_EQ(canvas.pixel(5, 0), Outside);
}

// What the file must give for one code.
struct GlyphShape {
    int code;
    bool missing;
    int width;
    int rows;
};

// The descent is last and defaults to 0, so a case names it only when its text sets one that
// matters.
struct LenientCase {
    const char* name;
    std::string text;
    std::vector<GlyphShape> glyphs;
    int descent = 0;
};

class CFontLenientTest : public ::testing::TestWithParam<LenientCase> {};

// Nothing in a file's text makes the load fail: odd values are read as the format reads them
// and odd glyphs are left out, so the designer never loses a font's text over them.
TEST_P(CFontLenientTest, TheFileLoadsAsTheFormatReadsIt) {
    const LenientCase& c = GetParam();
    auto font = Parse(c.text);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->descent(), c.descent);
    for (const GlyphShape& shape : c.glyphs) {
        const GlyphEntry& glyph = font->glyph(static_cast<unsigned char>(shape.code));
        EXPECT_EQ(glyph.missing, shape.missing) << "code " << shape.code;
        EXPECT_EQ(glyph.width, shape.width) << "code " << shape.code;
        EXPECT_EQ(glyph.rows, shape.rows) << "code " << shape.code;
    }
}

std::string Repeated(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line + "\n";
    return text;
}

// A missing code's row count equals the font's tallest glyph, so it also shows whether a dropped
// glyph was counted: the four rows under GLYPH -1 leave it at 1. Code 44 is checked because 300 -
// 256 = 44, and codes past the table must not wrap round. In "GLYPH65" the 6 is skipped as the
// separator, which leaves code 5. The control character text passes its length, 20, because it
// contains a zero byte that would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(
    OddInput, CFontLenientTest,
    ::testing::Values(
        // PilRC's missing-character glyph: its rows belong to no code, not to 255, 1 or 0.
        LenientCase{"MissingCharacterGlyph",
                    "GLYPH 65\n##\nGLYPH -1\n#####\n#---#\n#---#\n#####\n",
                    {{65, false, 2, 1}, {255, true, 3, 1}, {1, true, 3, 1}, {0, true, 3, 1}}},
        LenientCase{"OffsetMinusOne", "GLYPH 66\nOFFSET -1\n#-#\n", {{66, false, 3, 1}}},
        LenientCase{"CodesOutsideTheTable",
                    "GLYPH 256\n###\n###\nGLYPH 300\n##\nGLYPH 67\n#\n",
                    {{67, false, 1, 1}, {0, true, 3, 1}, {44, true, 3, 1}}},
        LenientCase{"ValueWithoutDigits", "GLYPH x\n###\n", {{0, false, 3, 1}}},
        LenientCase{"KeywordWithoutValue", "descent\nGLYPH\n##\n", {{0, false, 2, 1}}},
        // The character after the keyword is skipped unseen, blank or not.
        LenientCase{"SeparatorIsNotLookedAt", "GLYPH65\n#\n", {{5, false, 1, 1}, {65, true, 3, 1}}},
        LenientCase{"QuoteWithoutCharacter", "GLYPH '\n####\n", {{0, false, 4, 1}}},
        LenientCase{
            "NonNumericHeaders", "ascent -3\nfRectHeight ?\nGLYPH 65\n#\n", {{65, false, 1, 1}}},
        LenientCase{"HugeNumberSaturates",
                    "descent 99999999999\nGLYPH 65\n#\n",
                    {{65, false, 1, 1}},
                    1000000000},
        LenientCase{"NegativeDescent", "descent -4\nGLYPH 65\n#\n", {{65, false, 1, 1}}, -4},
        LenientCase{
            "GlyphWithoutRows", "GLYPH 65\nGLYPH 66\n#\n", {{65, true, 3, 1}, {66, false, 1, 1}}},
        LenientCase{"LastGlyphWithoutRows",
                    "GLYPH 65\n#\nGLYPH 66\n",
                    {{65, false, 1, 1}, {66, true, 3, 1}}},
        LenientCase{"ControlCharacters",
                    std::string("GLYPH 65\n#\x01\x1a\n\x89PNG\0#\n", 20),
                    {{65, false, 6, 2}}},
        LenientCase{"WideRow", "GLYPH 65\n" + std::string(300, '#') + "\n", {{65, false, 300, 1}}},
        // Rows past the limit are ignored rather than refusing the file.
        LenientCase{
            "TooManyRows", "GLYPH 65\n" + Repeated(300, "#"), {{65, false, 1, MaxGlyphRows}}},
        // A line is read up to 2047 characters.
        LenientCase{
            "OverlongLine", "GLYPH 65\n" + std::string(3000, '#') + "\n", {{65, false, 2047, 1}}}),
    test::CaseName);

// The bar runs from the descent to the row count less one less the descent. For -3 and three rows
// that is -3 to 5, which must be cut to rows 0 to 2.
TEST(CFontTest, MissingBarsStayInsideTheStripWhateverTheDescent) {
    for (const std::string descent : {"-1000000000", "-3"}) {
        auto font = Parse("descent " + descent + "\nGLYPH 65\n#\n#\n#\n");
        ASSERT_TRUE(font);
        Canvas canvas(3, 3, Outside);
        font->draw(canvas, 0, 0, "x", Paper, 1, true, false);
        ExpectCell(canvas, 0, 0, 1, Rows(3, "##-"), Black, Paper);
    }
}

// The text holds 256 glyphs of 200 x 200, which is 10,240,000 cells. CFont::Parse is called
// directly because the helper above would report the expected refusal as a failure.
TEST(CFontTest, OnlyGlyphsTooLargeForMemoryAreRefused) {
    std::string text;
    for (int code = 0; code < 256; ++code)
        text += "GLYPH " + std::to_string(code) + "\n" + Repeated(200, std::string(200, '#'));
    std::string error;
    EXPECT_FALSE(CFont::Parse(text, Colours, error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

} // namespace
} // namespace quillane
