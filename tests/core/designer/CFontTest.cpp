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

std::unique_ptr<CFont> Parse(const std::string& text) {
    std::string error;
    std::unique_ptr<CFont> font = CFont::Parse(text, Colours, error);
    EXPECT_TRUE(font) << error;
    return font;
}

std::vector<std::string> Rows(int count, const std::string& row) {
    return std::vector<std::string>(count, row);
}

TEST(CFontTest, QuotedCharacterAndNumberNameTheSameGlyph) {
    for (const std::string header : {"GLYPH 'A'\n", "GLYPH 65\n", "GLYPH\t  65\n"}) {
        auto font = Parse(header + "##\n");
        ASSERT_TRUE(font);
        EXPECT_FALSE(font->glyph('A').missing) << header;
        EXPECT_EQ(font->glyph('A').width, 2) << header;
    }
}

TEST(CFontTest, LastRowDecidesTheWidthAndShortRowsAreClearToTheRight) {
    auto font = Parse(FontText({{66, {"#", "###", "#.#-"}}}));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->glyph('B').width, 4);
    EXPECT_EQ(font->glyph('B').rows, 3);
    Canvas canvas(8, 3, Outside);
    font->draw(canvas, 0, 0, "B", Paper, 1, true, false);
    ExpectCell(canvas, 0, 0, 1, {"#---", "###-", "#-#-"}, Black, Paper);
}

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
    bar[0] = bar[1] = bar[9] = bar[10] = "---";
    ExpectCell(canvas, 0, 0, 1, bar, Black, Paper);
    font->draw(canvas, 0, 0, "x", Paper, 1, false, false);
    ExpectCell(canvas, 0, 0, 1, bar, test::UsableColour, Paper);
}

TEST(CFontTest, LargeDescentLeavesMissingGlyphsBlank) {
    auto font = Parse(FontText({{65, Rows(11, "#####")}}, 6));
    ASSERT_TRUE(font);
    Canvas canvas(3, 11, Outside);
    font->draw(canvas, 0, 0, "x", Paper, 1, true, false);
    ExpectCell(canvas, 0, 0, 1, Rows(11, "---"), Black, Paper);
}

TEST(CFontTest, InvertedMissingGlyphShowsOnlyBackground) {
    auto font = Parse(FontText({{65, Rows(11, "#####")}}, 2));
    ASSERT_TRUE(font);
    Canvas canvas(3, 11, Outside);
    font->draw(canvas, 0, 0, "x", Paper, 1, true, true);
    ExpectCell(canvas, 0, 0, 1, Rows(11, "---"), Black, Paper);
}

TEST(CFontTest, FontWithoutGlyphsLoadsAsAllMissing) {
    auto font = Parse("fontType 36864\n// nothing else\n\n");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->maxRows(), 0);
    EXPECT_EQ(font->height(), 0);
    EXPECT_TRUE(font->glyph(0).missing);
    EXPECT_EQ(font->textWidth("abc"), 9);
}

TEST(CFontTest, CommentsAndKeywordsInsideAGlyphAreNotRows) {
    auto font = Parse("GLYPH 65\nWIDTH 3\n#-#\n// middle\nOFFSET 0\n-#-\n");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->glyph('A').rows, 2);
    Canvas canvas(3, 2, Outside);
    font->draw(canvas, 0, 0, "A", Paper, 1, true, false);
    ExpectCell(canvas, 0, 0, 1, {"#-#", "-#-"}, Black, Paper);
}

TEST(CFontTest, RowsBeforeTheFirstGlyphAndCrLfEndingsAreHandled) {
    auto font = Parse("###\r\nGLYPH 65\r\n#.\r\n");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->glyph('A').width, 2);
    EXPECT_EQ(font->maxRows(), 1);
}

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
    Canvas canvas(14, 8, Outside);
    font->draw(canvas, 1, 1, "AB", Paper, 2, c.usable, c.inverted);
    ExpectCell(canvas, 2, 2, 2, {"#-#", "-#-"}, c.ink, c.clear);
    ExpectCell(canvas, 8, 2, 2, {"##", "#-"}, c.ink, c.clear);
    EXPECT_EQ(canvas.pixel(1, 2), Outside);
    EXPECT_EQ(canvas.pixel(12, 2), Outside);
    EXPECT_EQ(canvas.pixel(2, 6), Outside);
}

INSTANTIATE_TEST_SUITE_P(
    Strips, CFontDrawTest,
    ::testing::Values(DrawCase{"UsableNormal", true, false, Black, Paper},
                      DrawCase{"NotUsableNormal", false, false, test::UsableColour, Paper},
                      DrawCase{"UsableInverted", true, true, test::FormColour, Paper},
                      DrawCase{"NotUsableInverted", false, true, test::FormColour,
                               test::UsableColour}),
    test::CaseName);

TEST(CFontTest, MaskDrawingUsesTheCallersInkOnTheCallersBackground) {
    auto font = Parse(FontText({{13, {"#-", "-#"}}}));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->textWidth("\r\r"), 4);
    Canvas canvas(6, 2, Outside);
    font->drawInk(canvas, 1, 0, "\r\r", Paper, Rgb(1, 2, 3), 1);
    ExpectCell(canvas, 1, 0, 1, {"#-#-", "-#-#"}, Rgb(1, 2, 3), Paper);
    EXPECT_EQ(canvas.pixel(5, 0), Outside);
}

struct BadFontCase {
    const char* name;
    std::string text;
    // A part of the error message that must appear.
    std::string says;
};

class CFontErrorTest : public ::testing::TestWithParam<BadFontCase> {};

TEST_P(CFontErrorTest, MalformedFileFailsWithAClearError) {
    const BadFontCase& c = GetParam();
    std::string error;
    EXPECT_FALSE(CFont::Parse(c.text, Colours, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, CFontErrorTest,
    ::testing::Values(
        BadFontCase{"GlyphWithoutNumber", "GLYPH x\n#\n", "line 1: \"GLYPH\" needs a number"},
        BadFontCase{"GlyphWithoutValue", "GLYPH\n#\n", "line 1: \"GLYPH\" has no value"},
        BadFontCase{"GlyphGluedToNumber", "GLYPH65\n#\n", "expected a blank"},
        BadFontCase{"GlyphOutOfRange", "GLYPH 256\n#\n", "glyph code 256 is outside 0 to 255"},
        BadFontCase{"HugeNumber", "descent 99999999999\n", "too large"},
        BadFontCase{"BadHeaderNumber", "ascent -3\n", "line 1: \"ascent\" needs a number"},
        BadFontCase{"QuoteWithoutCharacter", "GLYPH '\n", "quote"},
        BadFontCase{"GlyphWithoutRows", "GLYPH 65\nGLYPH 66\n#\n", "line 2: glyph 65 has no rows"},
        BadFontCase{"LastGlyphWithoutRows", "GLYPH 65\n#\nGLYPH 66\n", "glyph 66 has no rows"},
        BadFontCase{"TooWide", "GLYPH 65\n" + std::string(300, '#') + "\n", "wider than"},
        BadFontCase{"TooManyRows",
                    "GLYPH 65\n" +
                        [] {
                            std::string rows;
                            for (int i = 0; i < 300; ++i)
                                rows += "#\n";
                            return rows;
                        }(),
                    "more than 255 rows"},
        BadFontCase{"StripsTooLarge",
                    [] {
                        std::string text;
                        for (int code = 0; code < 256; ++code) {
                            text += "GLYPH " + std::to_string(code) + "\n";
                            for (int r = 0; r < 200; ++r)
                                text += std::string(200, '#') + "\n";
                        }
                        return text;
                    }(),
                    "too large"},
        BadFontCase{"BinaryGarbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                    "not a text font file"}),
    test::CaseName);

} // namespace
} // namespace quillane
