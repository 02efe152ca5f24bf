/*
 * Paints tiny pictures onto a canvas filled with a marker colour, then probes rectangles of it, so
 * that a stray pixel is noticed as well as a missing one. The expected places follow from the
 * origin plus the picture coordinate times the zoom. The same arithmetic is checked backwards,
 * from a canvas point to the picture pixel under it.
 */
#include "core/resedit/PaintView.h"

#include "core/resedit/PaintTestSupport.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

using test::Art;

// Fills each canvas beforehand; a pixel that still has it was not painted.
constexpr Colour Untouched = Rgb(1, 2, 3);
constexpr Colour Grid = Rgb(192, 192, 192);

// Every canvas pixel inside `area` has `colour`.
::testing::AssertionResult Filled(const Canvas& canvas, const Rect& area, Colour colour) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (canvas.pixel(x, y) != colour)
                return ::testing::AssertionFailure()
                       << std::hex << canvas.pixel(x, y) << " at " << std::dec << x << "," << y;
    return ::testing::AssertionSuccess();
}

TEST(PaintViewTest, EachPixelIsASquareWithTheGridAlongItsRightAndBottomEdges) {
    const PaintPicture picture = Art(PaintDepth::BlackWhite, {"#.", ".#"});
    Canvas canvas(10, 10, Untouched);
    // With the origin at (1, 1) and zoom 4, the first pixel takes columns 1 to 4: three of its
    // colour, then one of grid. Two pixels end at column 8, so column 9 stays free.
    PaintZoomed(picture, picture.bounds(), canvas, 1, 1, StyleForZoom(4));
    EXPECT_TRUE(Filled(canvas, {1, 1, 4, 4}, Black));
    EXPECT_TRUE(Filled(canvas, {5, 1, 8, 4}, White));
    EXPECT_TRUE(Filled(canvas, {5, 5, 8, 8}, Black));
    EXPECT_TRUE(Filled(canvas, {4, 1, 5, 9}, Grid));
    EXPECT_TRUE(Filled(canvas, {1, 8, 9, 9}, Grid));
    EXPECT_TRUE(Filled(canvas, {0, 0, 10, 1}, Untouched));
    EXPECT_TRUE(Filled(canvas, {9, 0, 10, 10}, Untouched));
}

TEST(PaintViewTest, TheGridShowsFromZoomFourAndZoomStaysWithinOneToSixteen) {
    EXPECT_FALSE(StyleForZoom(3).grid);
    EXPECT_TRUE(StyleForZoom(4).grid);
    EXPECT_EQ(StyleForZoom(0).zoom, 1);
    EXPECT_EQ(StyleForZoom(40).zoom, 16);
    const PaintPicture picture = Art(PaintDepth::BlackWhite, {"#"});
    Canvas canvas(3, 3, Untouched);
    PaintZoomed(picture, picture.bounds(), canvas, 0, 0, StyleForZoom(3));
    EXPECT_TRUE(Filled(canvas, canvas.bounds(), Black));
}

TEST(PaintViewTest, OnlyTheAreaAskedForIsPaintedWithinTheClip) {
    const PaintPicture picture = Art(PaintDepth::Gray16, {"123", "456"});
    Canvas canvas(12, 8, Untouched);
    PaintViewStyle style = StyleForZoom(4);
    style.grid = false;
    // The area is in picture pixels: {1, 0, 2, 1} is the pixel of index 2, which lands on {4, 0,
    // 8, 4}.
    PaintZoomed(picture, {1, 0, 2, 1}, canvas, 0, 0, style);
    EXPECT_TRUE(Filled(canvas, {4, 0, 8, 4}, DepthColour(PaintDepth::Gray16, 2)));
    EXPECT_TRUE(Filled(canvas, {0, 0, 4, 8}, Untouched));
    EXPECT_TRUE(Filled(canvas, {4, 4, 12, 8}, Untouched));
    canvas.setClip({0, 0, 6, 6});
    PaintZoomed(picture, picture.bounds(), canvas, 0, 0, style);
    EXPECT_TRUE(Filled(canvas, {4, 4, 6, 6}, DepthColour(PaintDepth::Gray16, 5)));
    // In the top rows the check starts at column 8, because columns 6 and 7 keep the colour of the
    // first painting.
    EXPECT_TRUE(Filled(canvas, {8, 0, 12, 8}, Untouched));
    EXPECT_TRUE(Filled(canvas, {6, 4, 12, 8}, Untouched));
    EXPECT_TRUE(Filled(canvas, {0, 6, 12, 8}, Untouched));
}

TEST(PaintViewTest, AScrolledViewStartsPartWayIntoThePicture) {
    const PaintPicture picture = Art(PaintDepth::BlackWhite, {".#"});
    Canvas canvas(4, 4, Untouched);
    PaintZoomed(picture, picture.bounds(), canvas, -4, 0, StyleForZoom(4));
    EXPECT_TRUE(Filled(canvas, {0, 0, 3, 3}, Black));
    EXPECT_EQ(PictureAt(0, 0, -4, 0, 4), (PicturePoint{1, 0}));
    EXPECT_EQ(PictureAt(3, 3, 0, 0, 4), (PicturePoint{0, 0}));
    // Division must round down: -1 / 4 gives -1 and -5 / 4 gives -2. Rounding towards zero would
    // take a point just left of the picture for its first column.
    EXPECT_EQ(PictureAt(-1, -5, 0, 0, 4), (PicturePoint{-1, -2}));
    EXPECT_EQ(ZoomedRect({1, 0, 2, 1}, -4, 0, 4), (Rect{0, 0, 4, 4}));
}

TEST(PaintViewTest, TheSeeThroughColourIsCheckered) {
    const PaintPicture picture = Art(PaintDepth::Gray16, {"3."});
    Canvas canvas(16, 8, Untouched);
    PaintViewStyle style = StyleForZoom(8, 3);
    PaintZoomed(picture, picture.bounds(), canvas, 0, 0, style);
    // The checks are 4 canvas pixels wide; the grid takes the last column and row of the zoomed
    // pixel, so the outer checks show only 3.
    EXPECT_TRUE(Filled(canvas, {0, 0, 4, 4}, style.checkLight));
    EXPECT_TRUE(Filled(canvas, {4, 0, 7, 4}, style.checkDark));
    EXPECT_TRUE(Filled(canvas, {0, 4, 4, 7}, style.checkDark));
    EXPECT_TRUE(Filled(canvas, {4, 4, 7, 7}, style.checkLight));
    EXPECT_TRUE(Filled(canvas, {8, 0, 15, 7}, White));
}

TEST(PaintViewTest, TheSelectionFrameDashesAroundItsSquares) {
    Canvas canvas(20, 20, Untouched);
    // The selection {1, 1, 3, 2} at zoom 4 covers {4, 4, 12, 8}.
    PaintSelectionFrame(canvas, {1, 1, 3, 2}, 0, 0, 4);
    // From (4, 4) to (11, 7): four black, four white along the top.
    EXPECT_TRUE(Filled(canvas, {4, 4, 8, 5}, Black));
    EXPECT_TRUE(Filled(canvas, {8, 4, 12, 5}, White));
    EXPECT_NE(canvas.pixel(4, 7), Untouched);
    EXPECT_NE(canvas.pixel(11, 7), Untouched);
    EXPECT_TRUE(Filled(canvas, {5, 5, 11, 7}, Untouched));
    EXPECT_TRUE(Filled(canvas, {0, 0, 20, 4}, Untouched));
    EXPECT_TRUE(Filled(canvas, {12, 0, 20, 20}, Untouched));
    Canvas shifted(20, 20, Untouched);
    // A shift of 4 is one dash, so the first dash turns from black to white.
    PaintSelectionFrame(shifted, {1, 1, 3, 2}, 0, 0, 4, 4);
    EXPECT_TRUE(Filled(shifted, {4, 4, 8, 5}, White));
}

} // namespace
} // namespace quillane
