/*
 * Loads small font files into numbered slots of one shared table and checks measuring, drawing,
 * unloading and moving fonts between slots. The free functions and TheCustomFontTable work on the
 * same table, so a font loaded through one is visible through the other. The fixture writes the
 * font files, sets the colours before a test loads anything and empties the table afterwards. A
 * slot has to be empty before a font can enter it, and refused calls report false and leave the
 * slots as they were.
 */
#include "core/designer/CustomFontTable.h"

#include "FontTestSupport.h"
#include "support/Fifo.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

using test::FontText;

// Provides two fonts whose only drawn glyph is code 65, the letter A: narrow is 1 pixel wide and 2
// high, wide is 4 wide and 3 high. The different sizes let a test tell from a measurement which
// font a slot holds.
class CustomFontTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The colours must be set before a test loads a font, because a font keeps those in force
        // when it was loaded.
        SetFontColours({test::FormColour, test::UsableColour});
        narrow = files.write("narrow.txt", FontText({{65, {"#", "#"}}}));
        wide = files.write("wide.txt", FontText({{65, {"####", "####", "####"}}}));
    }
    void TearDown() override {
        // The table outlives the fixture, so a font left in a slot would make a later load into
        // that slot fail.
        UnloadAllCustomFonts();
        SetFontColours({});
    }

    test::TempDirectory files;
    std::string narrow;
    std::string wide;
};

TEST_F(CustomFontTableTest, LoadMeasureAndUnload) {
    ASSERT_TRUE(LoadCustomFont(130, narrow));
    EXPECT_TRUE(IsCustomFontLoaded(130));
    // Two glyphs of 1 pixel at zoom 3 give 6.
    EXPECT_EQ(CustomTextWidth("AA", 3, 130), 6);
    // Every other code is a missing glyph three pixels wide.
    EXPECT_EQ(CustomTextWidth("AB", 1, 130), 4);
    // The height does not depend on the text: 2 rows at zoom 2 give 4, even for letters the font
    // lacks.
    EXPECT_EQ(CustomTextHeight("anything", 2, 130), 4);
    EXPECT_TRUE(UnloadCustomFont(130));
    EXPECT_FALSE(IsCustomFontLoaded(130));
    EXPECT_FALSE(UnloadCustomFont(130));
    EXPECT_EQ(CustomTextWidth("AA", 3, 130), 0);
    EXPECT_EQ(CustomTextHeight("AA", 3, 130), 0);
}

TEST_F(CustomFontTableTest, HeightIsThatOfCodeZeroOrTheTallestGlyph) {
    const std::string withZero = files.write("zero.txt", FontText({{0, {"#"}}, {65, {"#", "#"}}}));
    ASSERT_TRUE(LoadCustomFont(140, withZero));
    // Code zero is 1 row high and A is 2, so the answer 1 shows that code zero wins over the
    // tallest glyph. The wide font has no code zero and falls back to its 3 rows, even for an
    // empty text.
    EXPECT_EQ(CustomTextHeight("A", 1, 140), 1);
    ASSERT_TRUE(LoadCustomFont(141, wide));
    EXPECT_EQ(CustomTextHeight("", 1, 141), 3);
}

TEST_F(CustomFontTableTest, LoadingIntoAFilledSlotKeepsTheOldFont) {
    ASSERT_TRUE(LoadCustomFont(200, narrow));
    std::string error;
    EXPECT_FALSE(LoadCustomFont(200, wide, &error));
    EXPECT_NE(error.find("already"), std::string::npos);
    // A width of 1 is that of narrow; wide would give 4. Replacing a font takes an unload first.
    EXPECT_EQ(CustomTextWidth("A", 1, 200), 1);
}

struct RefusedLoad {
    const char* name;
    int fontId;
    // Relative to the test's directory, absolute, or empty for an empty path.
    std::string file;
    std::string says;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one of the fixture.
class CustomFontRefusalTest : public CustomFontTableTest,
                              public ::testing::WithParamInterface<RefusedLoad> {};

TEST_P(CustomFontRefusalTest, FailsWithoutChangingTheTable) {
    const RefusedLoad& c = GetParam();
    // The pipe is made for each case, though only one names it. Opening a pipe for reading
    // normally waits for a writer, so the load has to recognise it without opening it.
    const test::WatchedFifo fifo(files.path() + "/pipe.txt");
    const std::string path =
        c.file.empty() || c.file.front() == '/' ? c.file : files.path() + "/" + c.file;
    std::string error;
    EXPECT_FALSE(LoadCustomFont(c.fontId, path, &error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_FALSE(IsCustomFontLoaded(c.fontId));
    EXPECT_FALSE(fifo.wasOpened());
}

// Each case has one fault: the bad ids come with a file that SetUp wrote, and the bad paths come
// with id 150, which is in range. The single dot makes the path the test's own directory.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CustomFontRefusalTest,
    ::testing::Values(RefusedLoad{"NegativeId", -1, "narrow.txt", "outside 0 to 255"},
                      RefusedLoad{"IdTooLarge", 256, "narrow.txt", "outside 0 to 255"},
                      RefusedLoad{"EmptyPath", 150, "", "no font file"},
                      RefusedLoad{"NoSuchFile", 150, "absent.txt", "no font file"},
                      RefusedLoad{"Directory", 150, ".", "not a file"},
                      RefusedLoad{"Fifo", 150, "pipe.txt", "named pipe (FIFO)"},
                      RefusedLoad{"Device", 150, "/dev/zero", "a device"}),
    test::CaseName);

// Whatever an existing file holds, its font loads; the table refuses only what is not there.
TEST_F(CustomFontTableTest, AFileThatExistsAlwaysLoads) {
    const std::string lenient =
        files.write("lenient.txt", "GLYPH 300\n#\nGLYPH -1\n###\nOFFSET -1\nGLYPH x\n##\n");
    ASSERT_TRUE(LoadCustomFont(150, lenient));
    // The length is given because the text is a single zero byte, which would otherwise end the
    // string at once. The width 2 matches the ## row under GLYPH x, so a code that is not a number
    // counts as zero.
    EXPECT_EQ(CustomTextWidth(std::string_view("\0", 1), 1, 150), 2);
    // The literal is split because E is a hexadecimal digit and would be drawn into the escape
    // before it. The explicit length of 10 keeps the zero bytes at the end.
    const std::string binary = files.write("garbage.bin", std::string("\x7f"
                                                                      "ELF\x02\x01\x01\0\0\0",
                                                                      10));
    std::string error;
    EXPECT_TRUE(LoadCustomFont(151, binary, &error)) << error;
    EXPECT_EQ(CustomTextHeight("", 1, 151), 0);
}

TEST_F(CustomFontTableTest, IdsOutsideTheTableAreRefusedEverywhere) {
    for (int id : {-5, 256, 1000}) {
        EXPECT_FALSE(UnloadCustomFont(id));
        EXPECT_FALSE(IsCustomFontLoaded(id));
        EXPECT_EQ(CustomTextWidth("A", 1, id), 0);
        Canvas canvas(4, 4, White);
        EXPECT_FALSE(DrawCustomText(0, 0, canvas, "A", Black, 1, true, false, id));
    }
}

TEST_F(CustomFontTableTest, DrawingAnEmptySlotDrawsNothing) {
    Canvas canvas(8, 8, White);
    EXPECT_FALSE(DrawCustomText(0, 0, canvas, "A", Black, 1, true, false, 129));
    EXPECT_EQ(test::CountPixels(canvas, White), 64);
}

TEST_F(CustomFontTableTest, UnloadAllEmptiesEverySlot) {
    ASSERT_TRUE(LoadCustomFont(128, narrow));
    ASSERT_TRUE(LoadCustomFont(255, wide));
    UnloadAllCustomFonts();
    EXPECT_FALSE(IsCustomFontLoaded(128));
    EXPECT_FALSE(IsCustomFontLoaded(255));
}

// A font taken out of its slot goes back only into an empty one, as it was.
TEST_F(CustomFontTableTest, TakenFontGoesBackIntoAnEmptySlot) {
    CustomFontTable& table = TheCustomFontTable();
    ASSERT_TRUE(LoadCustomFont(128, narrow));
    // The caller owns the font after take, and the slot is empty. A slot that is empty or out of
    // range gives a null pointer.
    std::unique_ptr<CFont> font = table.take(128);
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(IsCustomFontLoaded(128));
    EXPECT_EQ(table.take(128), nullptr);
    EXPECT_EQ(table.take(300), nullptr);
    ASSERT_TRUE(LoadCustomFont(128, wide));
    // The slot holds wide by now, so the font is refused, and the width 4 below shows that wide
    // stayed.
    EXPECT_FALSE(table.put(128, std::move(font)));
    EXPECT_EQ(CustomTextWidth("A", 1, 128), 4);
    ASSERT_TRUE(UnloadCustomFont(128));
    // Slot 129 is empty, so take gives null, and null is refused even though slot 128 is free.
    // Once 129 is loaded, the same expression moves its font to 128.
    EXPECT_FALSE(table.put(128, table.take(129)));
    ASSERT_TRUE(LoadCustomFont(129, narrow));
    EXPECT_TRUE(table.put(128, table.take(129)));
    EXPECT_EQ(CustomTextWidth("A", 1, 128), 1);
    EXPECT_FALSE(IsCustomFontLoaded(129));
    EXPECT_FALSE(table.put(-1, nullptr));
}

TEST_F(CustomFontTableTest, StripsKeepTheColoursOfTheirLoadingMoment) {
    ASSERT_TRUE(LoadCustomFont(128, narrow));
    // These colours come after the load, so neither of them may appear in the drawing below.
    SetFontColours({Rgb(1, 1, 1), Rgb(2, 2, 2)});
    Canvas canvas(2, 2, White);
    ASSERT_TRUE(DrawCustomText(0, 0, canvas, "A", test::Paper, 1, false, false, 128));
    EXPECT_EQ(canvas.pixel(0, 0), test::UsableColour);
    ASSERT_TRUE(DrawCustomText(0, 0, canvas, "A", test::Paper, 1, true, true, 128));
    EXPECT_EQ(canvas.pixel(0, 0), test::FormColour);
}

TEST_F(CustomFontTableTest, PalmPositionsAreMultipliedByTheZoom) {
    ASSERT_TRUE(LoadCustomFont(128, narrow));
    Canvas canvas(14, 10, test::Outside);
    ASSERT_TRUE(DrawCustomText(2, 1, canvas, "AA", test::Paper, 3, true, false, 128));
    // Position (2, 1) at zoom 3 starts at pixel (6, 3). Two glyphs of 1 by 2 cover 6 by 6 pixels,
    // x 6 to 11 and y 3 to 8, and the pixels checked next lie just outside.
    test::ExpectCell(canvas, 6, 3, 3, {"##", "##"}, Black, test::Paper);
    EXPECT_EQ(canvas.pixel(5, 3), test::Outside);
    EXPECT_EQ(canvas.pixel(12, 3), test::Outside);
    EXPECT_EQ(canvas.pixel(6, 9), test::Outside);
}

} // namespace
} // namespace quillane
