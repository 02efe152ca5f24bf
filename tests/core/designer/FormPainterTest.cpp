/*
 * Checks the form painter pixel by pixel, both for the designer surface and for the preview. A
 * test fills in a form description, paints it with the shared display settings and probes pixels
 * on either side of an expected edge, so a shift of one pixel shows. At zoom z the surface is 168z
 * square, which is the 160 pixel Palm screen with a margin of 4 Palm pixels around it. The preview
 * keeps that surface size but paints its content at zoom one.
 */
#include "core/designer/FormPainter.h"

#include "PainterTestSupport.h"
#include "core/designer/Symbols.h"
#include "support/TestNames.h"

namespace quillane::painter_test {
namespace {

class FormPainter : public PainterTest {
protected:
    PaintDisplay display = TestDisplay();
    Canvas surface;
};

TEST_F(FormPainter, SurfaceIsTheScreenWithItsMarginInWindowColour) {
    FormLook form;
    for (int z : {1, 2, 3}) {
        PaintForm(surface, display, form, z);
        ASSERT_EQ(surface.width(), 168 * z);
        ASSERT_EQ(surface.height(), 168 * z);
        // The screen spans m to m + 160z, with the far edge excluded. At zoom 2 that is 8 to 328,
        // so pixel 327 is the last one in screen colour.
        const int m = 4 * z;
        EXPECT_EQ(surface.pixel(m - 1, m), WindowFace);
        EXPECT_EQ(surface.pixel(m, m), Screen);
        EXPECT_EQ(surface.pixel(m + 160 * z - 1, m + 160 * z - 1), Screen);
        EXPECT_EQ(surface.pixel(m + 160 * z, m), WindowFace);
    }
    // With filling off, the middle of the screen keeps the window colour.
    form.fillScreen = false;
    PaintForm(surface, display, form, 1);
    EXPECT_EQ(surface.pixel(80, 80), WindowFace);
}

TEST_F(FormPainter, TitleTabSitsInsideTheFrameWithItsTopCornersCut) {
    FormLook form;
    form.title = "Hi";
    form.frameWidth = 1;
    PaintForm(surface, display, form, 1);
    // The tab is tw + 6 wide, with three pixels on either side of the text. It runs from 4 to 4 +
    // tw + 5, and only the top row loses its first and last pixel.
    const int tw = TextWidth("Hi", 1, 1);
    // Frame box (3, 3) to (165, 165); the tab starts inside it at (4, 4).
    EXPECT_EQ(surface.pixel(3, 100), Navy);
    EXPECT_EQ(surface.pixel(164, 100), Navy);
    EXPECT_EQ(surface.pixel(4, 100), Screen);
    EXPECT_EQ(surface.pixel(4, 4), Screen);
    EXPECT_EQ(surface.pixel(5, 4), Navy);
    EXPECT_EQ(surface.pixel(4, 5), Navy);
    EXPECT_EQ(surface.pixel(4 + tw + 5, 4), Screen);
    EXPECT_EQ(surface.pixel(4 + tw + 4, 4), Navy);
    EXPECT_EQ(surface.pixel(4 + tw + 5, 5), Navy);
    EXPECT_EQ(surface.pixel(4 + tw + 6, 5), Screen);
    ExpectText(surface, 7, 6, "Hi", 1, 1, Screen, Navy);
    // The rule under the title, two Palm pixels high, across the form.
    for (int y : {16, 17, 18, 19})
        EXPECT_EQ(surface.pixel(100, y), y == 17 || y == 18 ? Navy : Screen) << "row " << y;
}

TEST_F(FormPainter, FrameInkIsBlackWithoutColourDisplay) {
    display.isColor = false;
    FormLook form;
    form.title = "Hi";
    form.frameWidth = 2;
    PaintForm(surface, display, form, 1);
    // A frame of width 2 lies outside the form, which starts at 4, and so fills columns 2 and 3.
    EXPECT_EQ(surface.pixel(2, 50), Black);
    EXPECT_EQ(surface.pixel(3, 50), Black);
    EXPECT_EQ(surface.pixel(100, 18), Black);
    ExpectText(surface, 7, 6, "Hi", 1, 1, Screen, Black);
}

TEST_F(FormPainter, UntitledFormHasNoTabAndNoRule) {
    FormLook form;
    form.frameWidth = 1;
    PaintForm(surface, display, form, 2);
    // Rows 8 to 39 are the first 16 Palm rows at zoom 2. A titled form has its rule in Palm rows
    // 13 and 14, here 34 to 37, so the loop would meet it.
    for (int y = 8; y < 40; ++y)
        EXPECT_EQ(surface.pixel(100, y), Screen) << "row " << y;
}

// The mark needs both a title and a help id other than zero. Leaving out either one must suppress
// it.
struct ModalCase {
    const char* name;
    const char* title;
    int helpId;
    bool mark;
};

class ModalForms : public FormPainter, public ::testing::WithParamInterface<ModalCase> {};

TEST_P(ModalForms, InformationMarkFifteenPalmPixelsFromTheRightOfTheFrame) {
    const ModalCase& c = GetParam();
    const int z = 2;
    FormLook form{2, 90, 156, 68, c.title, 1, true, 0, c.helpId};
    PaintForm(surface, display, form, z);
    // Frame box x' = 2z + 4z - 2z, y' = 90z + 4z - 2z, w' = 156z + 4z.
    const int x = 8;
    const int y = 184;
    const int w = 320;
    EXPECT_EQ(surface.pixel(x + 2 * z, y), Navy);
    EXPECT_NE(surface.pixel(x, y), Navy) << "rounded corner";
    const std::string mark(1, static_cast<char>(InformationGlyph));
    if (c.mark) {
        ExpectText(surface, x + w - 15 * z, y + 2 * z, mark, Symbol11Font, z, Navy, Screen);
        return;
    }
    // Without a mark its place must show one plain colour, the title bar's if there is a title and
    // the screen's if not. The 20 rows from 188 on stay inside the bar, so no edge disturbs the
    // check.
    const Colour under = *c.title ? Navy : Screen;
    for (int dy = 0; dy < 20; ++dy)
        for (int dx = 0; dx < 2 * TextWidth(mark, Symbol11Font, 1); ++dx)
            ASSERT_EQ(surface.pixel(x + w - 15 * z + dx, y + 2 * z + dy), under);
}

INSTANTIATE_TEST_SUITE_P(TitleAndHelp, ModalForms,
                         ::testing::Values(ModalCase{"TitleAndHelp", "Alert", 1000, true},
                                           ModalCase{"NoHelp", "Alert", 0, false},
                                           ModalCase{"NoTitle", "", 1000, false}),
                         test::CaseName);

TEST_F(FormPainter, ModalTitleIsCentredInItsBar) {
    FormLook form{2, 90, 156, 68, "Alert", 1, true, 0, 0};
    PaintForm(surface, display, form, 1);
    // Frame box (4, 92) 160 x 72; the bar (5, 93) to (163, 106).
    EXPECT_EQ(surface.pixel(5, 93), Navy);
    EXPECT_EQ(surface.pixel(162, 105), Navy);
    EXPECT_EQ(surface.pixel(100, 105), Navy);
    EXPECT_EQ(surface.pixel(100, 106), Screen);
    // The title is centred over the frame's width of 160, not over the narrower bar, and starts
    // one row below the bar's top.
    ExpectText(surface, 4 + (160 - TextWidth("Alert", 1, 1)) / 2, 94, "Alert", 1, 1, Screen, Navy);
}

TEST_F(FormPainter, RedFrameIsZoomPixelsThickAroundTheScreen) {
    display.redFrame = true;
    FormLook form;
    form.redFrame = true;
    PaintForm(surface, display, form, 3);
    // At zoom 3 the screen covers 12 to 492, so the border takes the three columns before it, 9 to
    // 11, and the three after it, 492 to 494.
    const int m = 12;
    EXPECT_EQ(surface.pixel(8, 100), WindowFace);
    for (int x : {9, 10, 11, 492, 493, 494})
        EXPECT_EQ(surface.pixel(x, 100), Border) << "column " << x;
    EXPECT_EQ(surface.pixel(m, 100), Screen);
    EXPECT_EQ(surface.pixel(495, 100), WindowFace);
    EXPECT_EQ(surface.pixel(100, 9), Border);
}

struct GridCase {
    const char* name;
    int gridSize;
    bool fill;
    int z;
    // Positions are surface pixels with the margin included, so the first point lies at 4z, not at
    // 0.
    std::vector<std::pair<int, int>> dots;
    std::vector<std::pair<int, int>> clear;
};

class Grids : public FormPainter, public ::testing::WithParamInterface<GridCase> {};

TEST_P(Grids, PointsStartAtTheScreenCorner) {
    const GridCase& c = GetParam();
    display.gridSize = c.gridSize;
    display.fillGrid = c.fill;
    FormLook form;
    form.grid = true;
    PaintForm(surface, display, form, c.z);
    for (auto [x, y] : c.dots)
        EXPECT_EQ(surface.pixel(x, y), GridDot) << x << "," << y;
    for (auto [x, y] : c.clear)
        EXPECT_EQ(surface.pixel(x, y), Screen) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Grids,
    ::testing::Values(
        GridCase{"ZeroMeansFour",
                 0,
                 false,
                 2,
                 {{8, 8}, {16, 8}, {8, 16}, {320, 320}},
                 {{9, 8}, {8, 9}, {12, 8}, {9, 9}}},
        GridCase{"NegativeMeansFour", -3, false, 1, {{4, 4}, {8, 4}, {160, 160}}, {{6, 4}}},
        GridCase{"Five", 5, false, 1, {{4, 4}, {9, 4}, {4, 159}}, {{8, 4}, {5, 4}}},
        GridCase{"FilledAtZoom3",
                 4,
                 true,
                 3,
                 {{12, 12}, {14, 14}, {24, 12}, {26, 14}},
                 {{15, 12}, {12, 15}}}),
    test::CaseName);

TEST_F(FormPainter, GridIsOnlyDrawnWhenAsked) {
    FormLook form;
    PaintForm(surface, display, form, 1);
    EXPECT_EQ(CountPixels(surface, GridDot), 0);
}

TEST_F(FormPainter, PreviewDrawsAtZoomOneWithItsOwnFrameAndRule) {
    FormLook form;
    form.title = "Hi";
    form.frameWidth = 1;
    form.grid = true;
    form.redFrame = true;
    PaintPreviewForm(surface, display, form, 2);
    // Zoom 2 affects only the surface size, 168 * 2 = 336. The form still ends at 164, so (170,
    // 170) is plain window colour.
    ASSERT_EQ(surface.width(), 336);
    EXPECT_EQ(surface.pixel(3, 3), Border);
    EXPECT_EQ(surface.pixel(164, 164), Border);
    // The red border takes the pixel next to the form, column 3, and the navy frame goes outside
    // it in column 2.
    EXPECT_EQ(surface.pixel(2, 100), Navy) << "frame two pixels outside the form";
    EXPECT_EQ(surface.pixel(3, 100), Border);
    EXPECT_EQ(surface.pixel(163, 163), Screen);
    EXPECT_EQ(surface.pixel(170, 170), WindowFace);
    // The preview leaves out the grid even though the form asks for it.
    EXPECT_EQ(CountPixels(surface, GridDot), 0);
    const int tw = TextWidth("Hi", 1, 1);
    EXPECT_EQ(surface.pixel(4, 4), Screen);
    EXPECT_EQ(surface.pixel(5, 4), Navy);
    EXPECT_EQ(surface.pixel(4 + tw + 5, 4), Screen);
    ExpectText(surface, 7, 6, "Hi", 1, 1, Screen, Navy);
    EXPECT_EQ(surface.pixel(4, 16), Navy) << "the tab";
    EXPECT_EQ(surface.pixel(4, 17), Screen) << "the rule starts one pixel in";
    EXPECT_EQ(surface.pixel(5, 17), Navy);
    EXPECT_EQ(surface.pixel(162, 18), Navy);
    EXPECT_EQ(surface.pixel(163, 17), Screen) << "the rule ends one pixel short";
}

TEST_F(FormPainter, PreviewModalFormCentresItsTitleAtTheFormTop) {
    FormLook form{2, 2, 156, 156, "Tips", 1, true, 0, 1};
    PaintPreviewForm(surface, display, form, 1);
    // The form (6, 6) 156 x 156: frame (4, 4) to (164, 164), bar (7, 7) to (162, 18).
    EXPECT_EQ(surface.pixel(6, 4), Navy);
    EXPECT_EQ(surface.pixel(4, 4), Screen);
    EXPECT_EQ(surface.pixel(7, 7), Navy);
    EXPECT_EQ(surface.pixel(161, 17), Navy);
    EXPECT_EQ(surface.pixel(100, 18), Screen);
    // The text starts in row 6, one row above the bar. The bar's rectangle is passed along because
    // the title shows only inside it.
    ExpectText(surface, 6 + (156 - TextWidth("Tips", 1, 1)) / 2, 6, "Tips", 1, 1, Screen, Navy,
               {7, 7, 162, 18});
    // The help mark starts 13 pixels before the form's right edge, at x = 149, and is level with
    // the title.
    ExpectText(surface, 6 + 156 - 13, 6, std::string(1, static_cast<char>(InformationGlyph)),
               Symbol11Font, 1, Navy, Screen);
}

} // namespace
} // namespace quillane::painter_test
