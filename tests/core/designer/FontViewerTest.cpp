/*
 * Exercises the font viewer from the geometry of its character grid to the pixels it paints. Pure
 * calculations, the grid and the octal escapes, run as parameter tables; the viewer and the grid
 * painting run in fixtures that load the built-in fonts once for each suite and unload custom
 * fonts after each test. Clicks turn into escapes in the viewer's buffer, the buffer turns into
 * the status text, and the status text is drawn on a canvas whose pixels are counted or compared.
 * The custom font tests load a small font of known shapes, so glyph places can be checked pixel by
 * pixel.
 */
#include "core/designer/FontViewer.h"

#include "FontTestSupport.h"
#include "core/designer/BuiltInFonts.h"
#include "core/designer/CustomFontTable.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

using test::ExpectCell;
using test::FontText;

// Neither background is black, so glyph ink can be counted by colour, and the two differ, so a
// pixel tells whether it lies inside the grid or outside it.
constexpr Colour Form = test::FormColour;
constexpr Colour Surround = test::Outside;

// An empty project adds no fonts of its own, so the list holds just the built-in ones, with the
// last at index 7.
FontList StandardFonts() {
    return BuildFontList(ProjectTree{});
}

// The expected cell size is the visible size divided by 32 columns and 8 rows, rounded down: 600
// by 250 gives 18 by 31.
struct GridCase {
    const char* name;
    int visibleWidth;
    int visibleHeight;
    int cellWidth;
    int cellHeight;
};

class FontGridSizes : public ::testing::TestWithParam<GridCase> {};

// The cells share the visible area, whatever is left over lying outside every cell.
TEST_P(FontGridSizes, CellsFollowTheVisibleArea) {
    const GridCase& c = GetParam();
    const FontGrid grid = FontGrid::ForVisibleSize(c.visibleWidth, c.visibleHeight);
    EXPECT_EQ(grid.cellWidth, c.cellWidth);
    EXPECT_EQ(grid.cellHeight, c.cellHeight);
    // Code 255 is row 7, column 31. With cells of 20 by 40 it runs from (620, 280) to (640, 320),
    // so its right and bottom are the grid's own size and lie one past its last pixel.
    EXPECT_EQ(grid.cell(255),
              (Rect{31 * c.cellWidth, 7 * c.cellHeight, grid.width(), grid.height()}));
    // Cells without width or height hold no character. The corner checks below must be skipped
    // then, since width() - 1 would be -1.
    if (grid.width() == 0 || grid.height() == 0) {
        EXPECT_EQ(grid.codeAt(0, 0), std::nullopt);
        return;
    }
    EXPECT_EQ(grid.codeAt(0, 0), 0);
    EXPECT_EQ(grid.codeAt(grid.width() - 1, grid.height() - 1), 255);
    // The top right corner ends the first row at code 31, and the bottom left corner starts the
    // last row at 7 * 32 = 224.
    EXPECT_EQ(grid.codeAt(grid.width() - 1, 0), 31);
    EXPECT_EQ(grid.codeAt(0, grid.height() - 1), 224);
    EXPECT_EQ(grid.codeAt(grid.width(), 0), std::nullopt);
    EXPECT_EQ(grid.codeAt(0, grid.height()), std::nullopt);
    EXPECT_EQ(grid.codeAt(-1, 0), std::nullopt);
}

// A width of 31 is one short of a pixel for each column, so the cells get width 0 although their
// height is still 100 / 8 = 12. Negative sizes end up as empty cells too.
INSTANTIATE_TEST_SUITE_P(VisibleSizes, FontGridSizes,
                         ::testing::Values(GridCase{"Exact", 640, 320, 20, 40},
                                           GridCase{"Truncated", 600, 250, 18, 31},
                                           GridCase{"LargerThanTheOldSurface", 1920, 1017, 60, 127},
                                           GridCase{"TooNarrowForCells", 31, 100, 0, 12},
                                           GridCase{"Negative", -5, -5, 0, 0}),
                         test::CaseName);

struct EscapeCase {
    int code;
    const char* escape;
};

class OctalEscapes : public ::testing::TestWithParam<EscapeCase> {};

// The escape is padded to three digits: 8 gives \010, and 65 = 1 * 64 + 0 * 8 + 1 gives \101. The
// fixed length lets a letter follow an escape without being read as part of it.
TEST_P(OctalEscapes, ThreeOctalDigits) {
    EXPECT_EQ(OctalEscape(GetParam().code), GetParam().escape);
}

INSTANTIATE_TEST_SUITE_P(Codes, OctalEscapes,
                         ::testing::Values(EscapeCase{0, "\\000"}, EscapeCase{8, "\\010"},
                                           EscapeCase{65, "\\101"}, EscapeCase{255, "\\377"}),
                         test::Numbered("Code", &EscapeCase::code));

class FontViewerTest : public ::testing::Test {
protected:
    // Runs once for each suite, and again for the suite of the derived fixture, which inherits it.
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(LoadBuiltInFonts(QUILLANE_DATA_DIR, &error)) << error;
    }
    // Loaded custom fonts outlive the fixture, so a font left behind would still be there for the
    // next test.
    void TearDown() override { UnloadAllCustomFonts(); }

    // The status line as the viewer draws it over a canvas as wide as a window.
    Canvas status(const FontViewer& viewer) {
        // The canvas starts in a colour the status line does not use, so a pixel that drawStatus
        // leaves out can be found afterwards.
        Canvas canvas(400, viewer.statusHeight(), Surround);
        viewer.drawStatus(canvas, Form);
        return canvas;
    }
    // The black pixels of the status line showing `buffer` in the Standard font.
    int ink(const std::string& buffer) {
        // A new viewer for each call keeps the font and the zoom at their starting values, which
        // makes the counts of two calls comparable.
        FontViewer viewer(StandardFonts());
        viewer.setBuffer(buffer);
        return test::CountPixels(status(viewer), Black);
    }
    static std::vector<Colour> Pixels(const Canvas& canvas) {
        return {canvas.data(), canvas.data() + canvas.width() * canvas.height()};
    }

    test::TempDirectory files;
};

TEST_F(FontViewerTest, ClickingTheCellOfAAppendsItsEscape) {
    FontViewer viewer(StandardFonts());
    // The cells are 20 by 40, so the first click at (23, 119) falls in column 23 / 20 = 1 and on
    // the last pixel line of row 119 / 40 = 2: code 2 * 32 + 1 = 65.
    const FontGrid grid = FontGrid::ForVisibleSize(640, 320);
    // A is in row 2, column 1.
    EXPECT_TRUE(viewer.click(grid, 1 * 20 + 3, 2 * 40 + 39));
    EXPECT_EQ(viewer.buffer(), "\\101");
    // The very first pixel of a cell already belongs to it: (40, 80) is column 2, row 2, code 66.
    EXPECT_TRUE(viewer.click(grid, 2 * 20, 2 * 40));
    EXPECT_EQ(viewer.buffer(), "\\101\\102");
    // Right of the last column and below the last row lie no characters.
    const FontGrid uneven = FontGrid::ForVisibleSize(650, 330);
    // 650 by 330 gives cells of 20 by 41 and a grid of 640 by 328, so x 645 and y 329 fall in the
    // leftover strips. A refused click leaves the buffer as it was.
    EXPECT_FALSE(viewer.click(uneven, 645, 10));
    EXPECT_FALSE(viewer.click(uneven, 10, 329));
    EXPECT_EQ(viewer.buffer(), "\\101\\102");
}

TEST_F(FontViewerTest, StatusLineShowsTheEscapesAsLetters) {
    FontViewer viewer(StandardFonts());
    ASSERT_EQ(viewer.fontId(), 0);
    EXPECT_EQ(viewer.statusText(), StatusLineHint);
    viewer.setBuffer("\\101\\102");
    EXPECT_EQ(viewer.statusText(), "AB");
    const Canvas escapes = status(viewer);
    FontViewer letters(StandardFonts());
    letters.setBuffer("AB");
    EXPECT_EQ(Pixels(escapes), Pixels(status(letters)));
    // Two blank canvases would also be equal, so the comparison above needs proof that letters
    // leave ink and that a second letter changes it.
    EXPECT_GT(ink("A"), 0);
    EXPECT_NE(ink("AB"), ink("A"));
    EXPECT_EQ(test::CountPixels(escapes, Surround), 0);
}

// A zero from \000 is a glyph of the status line, not the end of its text.
TEST_F(FontViewerTest, StatusLineDrawsPastAZero) {
    // The Standard font's code 0 is blank: what shows is the A after it.
    EXPECT_EQ(ink("\\000"), 0);
    EXPECT_GT(ink("A"), 0);
    // The escape takes exactly three digits, so the A after it is a letter of its own, and its ink
    // is all that shows.
    EXPECT_EQ(ink("\\000A"), ink("A"));
}

TEST_F(FontViewerTest, StatusZoomStepsRoundAndSetsTheLineHeight) {
    FontViewer viewer(StandardFonts());
    viewer.setBuffer("\\101\\102");
    const int standard = BuiltInFontTable[0].height;
    std::vector<int> zooms;
    std::vector<int> heights;
    // The values are read before each step, so the first entry is the starting zoom and the fourth
    // shows the return from 3 to 1.
    for (int click = 0; click < 4; ++click) {
        zooms.push_back(viewer.statusZoom());
        heights.push_back(viewer.statusHeight());
        viewer.stepStatusZoom();
    }
    EXPECT_EQ(zooms, (std::vector<int>{1, 2, 3, 1}));
    // Only the font's height is multiplied by the zoom; the ten pixels added to it stay the same.
    EXPECT_EQ(heights, (std::vector<int>{standard + 10, 2 * standard + 10, 3 * standard + 10,
                                         standard + 10}));
    viewer.stepStatusZoom();
    // At zoom 2 the letters start at (10, 5), each Palm pixel two screen pixels wide.
    const Canvas zoomed = status(viewer);
    // The ten columns left of the text must stay free of ink, and the count at the end rules out
    // that the line is merely blank.
    bool inkLeftOfStart = false;
    for (int y = 0; y < zoomed.height(); ++y)
        for (int x = 0; x < 10; ++x)
            inkLeftOfStart = inkLeftOfStart || zoomed.pixel(x, y) == Black;
    EXPECT_FALSE(inkLeftOfStart);
    EXPECT_GT(test::CountPixels(zoomed, Black), 0);
}

TEST_F(FontViewerTest, SelectingAFontBeyondTheListKeepsTheChoice) {
    FontViewer viewer(StandardFonts());
    // Index 7 is the last of the eight built-in fonts. Index 8 is one past the end, so that call
    // changes nothing.
    viewer.select(7);
    EXPECT_EQ(viewer.fontId(), 7);
    viewer.select(8);
    EXPECT_EQ(viewer.selected(), 7u);
}

// A custom font with code 0 two pixels wide, code 1 six wide and A three wide, all three high.
class CustomFontGridTest : public FontViewerTest {
protected:
    void SetUp() override {
        const std::string path =
            files.write("grid.txt", FontText({{0, {"##", "##", "##"}},
                                              {1, {"######", "#----#", "######"}},
                                              {65, {"#-#", "###", "#-#"}}}));
        ASSERT_TRUE(LoadCustomFont(Custom, path));
        // The canvas is larger than the 640 by 328 pixels of the grid, which leaves strips at the
        // right and the bottom to check for the surround colour.
        canvas.resize(650, 330, White);
        DrawFontGrid(canvas, grid, Custom, Form, Surround);
    }

    static constexpr int Custom = 140;
    const FontGrid grid = FontGrid::ForVisibleSize(650, 330);
    Canvas canvas;
};

TEST_F(CustomFontGridTest, GlyphsAreCentredInTheirCells) {
    ASSERT_EQ(grid.cellWidth, 20);
    ASSERT_EQ(grid.cellHeight, 41);
    const Rect a = grid.cell(65);
    // The 20 added to the top follows the same rule as the left side: (41 - 3) / 2 + 1 for a glyph
    // three high in a cell of 41.
    EXPECT_EQ(PlaceGlyph(grid, Custom, 65), (GlyphPlace{a.left + (20 - 3) / 2 + 1, a.top + 20}));
    ExpectCell(canvas, a.left + 9, a.top + 20, 1, {"#-#", "###", "#-#"}, Black, Form);
    // Code 0 takes the place code 1 would, six pixels wide.
    EXPECT_EQ(PlaceGlyph(grid, Custom, 0), (GlyphPlace{8, 20}));
    // Six columns are checked though the glyph has two, which proves that the place is (20 - 6) /
    // 2 + 1 = 8 and that the other four columns stay in the form colour.
    ExpectCell(canvas, 8, 20, 1, {"##----", "##----", "##----"}, Black, Form);
    ExpectCell(canvas, grid.cell(1).left + 8, 20, 1, {"######", "#----#", "######"}, Black, Form);
}

TEST_F(CustomFontGridTest, CellsAreFramedInACheckerboard) {
    // The pattern depends on canvas coordinates and not on the cell, so it runs on unbroken from
    // one cell to the next.
    const auto dither = [](int x, int y) { return (x + y) % 2 == 0 ? Black : Form; };
    // The step must be odd: an even one would meet only one colour of the checkerboard along each
    // line.
    for (int y = 0; y < grid.height(); y += 7) {
        EXPECT_EQ(canvas.pixel(0, y), dither(0, y));
        // The closing line lies on the last pixel inside the grid, 639, which is no multiple of
        // the cell width and so is not covered by the loop over the columns.
        EXPECT_EQ(canvas.pixel(grid.width() - 1, y), dither(grid.width() - 1, y));
        for (int j = 1; j < FontGridColumns; ++j)
            ASSERT_EQ(canvas.pixel(j * 20, y), dither(j * 20, y)) << j << " " << y;
    }
    for (int x = 0; x < grid.width(); x += 5) {
        EXPECT_EQ(canvas.pixel(x, 0), dither(x, 0));
        EXPECT_EQ(canvas.pixel(x, grid.height() - 1), dither(x, grid.height() - 1));
        for (int i = 1; i < FontGridRows; ++i)
            ASSERT_EQ(canvas.pixel(x, i * 41), dither(x, i * 41)) << x << " " << i;
    }
    // Inside a cell, away from its glyph, the form colour; outside the cells the surround.
    EXPECT_EQ(canvas.pixel(grid.cell(65).left + 2, grid.cell(65).top + 2), Form);
    EXPECT_EQ(canvas.pixel(grid.width(), 5), Surround);
    EXPECT_EQ(canvas.pixel(5, grid.height()), Surround);
}

TEST_F(FontViewerTest, BuiltInGlyphsStayInsideTheirPlace) {
    const FontGrid grid = FontGrid::ForVisibleSize(640, 320);
    const int fontId = 2;
    Canvas canvas(640, 320, White);
    DrawFontGrid(canvas, grid, fontId, Form, Surround);
    const CFont& font = *BuiltInFont(fontId);
    // None of these codes lies in the last column or row. There the closing frame line falls
    // inside the range scanned below, and its black pixels would be counted as ink.
    for (const int code : {0, 32, 65, 103, 200}) {
        const Rect cell = grid.cell(code);
        const GlyphPlace place = PlaceGlyph(grid, fontId, code);
        const int width = font.glyph(static_cast<unsigned char>(code)).width;
        int ink = 0;
        // Starting one pixel in skips the frame line along the cell's left and top, which has
        // black pixels of its own.
        for (int y = cell.top + 1; y < cell.bottom; ++y)
            for (int x = cell.left + 1; x < cell.right; ++x) {
                if (canvas.pixel(x, y) != Black)
                    continue;
                ++ink;
                EXPECT_TRUE(x >= place.x && x < place.x + width && y >= place.y &&
                            y < place.y + font.height())
                    << "code " << code << " at " << x << "," << y;
            }
        // The space must be blank, and A and g must show ink. The other codes are only checked for
        // staying inside their place.
        if (code == 32 || code == 65 || code == 103) {
            EXPECT_EQ(ink > 0, code != 32) << "code " << code;
        }
    }
}

} // namespace
} // namespace quillane
