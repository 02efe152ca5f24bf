/*
 * Paints frames, outlines, dotted lines and filled boxes on small canvases and checks the exact
 * pixels. The first tests work mostly at zoom 1 and compare the canvas with a picture of one
 * character per pixel. The parameterised suite then paints shapes at zoom 2 and 3 and compares
 * them with the magnified zoom 1 picture, so correct larger zooms rest on the pictures being
 * right.
 */
#include "core/designer/Primitives.h"

#include "PainterTestSupport.h"
#include "support/TestNames.h"

#include <functional>

namespace quillane::painter_test {
namespace {

// Screen prints as a dot, so on this canvas a painted Screen fill looks the same as an untouched
// pixel. Tests that must see the fill start from White instead.
Canvas Blank(int w, int h) {
    return Canvas(w, h, Screen);
}

TEST(RoundFrame, PlainFrameHasOnePixelEdgesAndNotchedCorners) {
    Canvas canvas = Blank(10, 8);
    PaintRoundFrame(canvas, 0, 0, 10, 8, Screen, Black, 1, 1);
    EXPECT_EQ(Picture(canvas), (std::vector<std::string>{
                                   "...####...",
                                   ".##....##.",
                                   ".#......#.",
                                   "#........#",
                                   "#........#",
                                   ".#......#.",
                                   ".##....##.",
                                   "...####...",
                               }));
    // The Black used for the edges must not stay behind as the canvas's fill colour.
    EXPECT_EQ(canvas.fillColour(), Screen);
}

// From the top row down the left side starts 5, 3, 2, 1, 1 and 0 pixels in, and the other corners
// mirror these steps.
TEST(RoundFrame, BoldFrameHasTwoPixelEdgesAndStepCorners) {
    Canvas canvas = Blank(14, 12);
    PaintRoundFrame(canvas, 0, 0, 14, 12, Screen, NotUsable, 1, 2);
    EXPECT_EQ(Picture(canvas), (std::vector<std::string>{
                                   ".....uuuu.....",
                                   "...uuuuuuuu...",
                                   "..uuuu..uuuu..",
                                   ".uuu......uuu.",
                                   ".uu........uu.",
                                   "uuu........uuu",
                                   "uuu........uuu",
                                   ".uu........uu.",
                                   ".uuu......uuu.",
                                   "..uuuu..uuuu..",
                                   "...uuuuuuuu...",
                                   ".....uuuu.....",
                               }));
}

// The frame colour is passed but must not appear. The White rim shows that the fill keeps to the 4
// x 2 box.
TEST(RoundFrame, KindZeroOnlyFillsTheBox) {
    Canvas canvas(6, 4, White);
    PaintRoundFrame(canvas, 1, 1, 4, 2, Screen, Black, 1, 0);
    EXPECT_EQ(Picture(canvas), (std::vector<std::string>{"WWWWWW", "W....W", "W....W", "WWWWWW"}));
}

// The outline takes the outermost pixels of the 6 x 4 box itself, which leaves a 4 x 2 inside for
// the fill.
TEST(OutlineBox, OutlineIsOnePalmPixelInsideTheEdges) {
    Canvas canvas(8, 6, White);
    PaintOutlineBox(canvas, 1, 1, 6, 4, Screen, Black, 1);
    EXPECT_EQ(Picture(canvas), (std::vector<std::string>{
                                   "WWWWWWWW",
                                   "W######W",
                                   "W#....#W",
                                   "W#....#W",
                                   "W######W",
                                   "WWWWWWWW",
                               }));
}

// Dots sit at even offsets along the four sides. Offset (6, 4) would be one too, but stays empty.
// The gaps print as dots on a White canvas, so the frame fills its box before dotting it or
// between the dots.
TEST(DottedFrame, LeavesOutTheBottomRightDot) {
    Canvas canvas(7, 5, White);
    PaintDottedFrame(canvas, 0, 0, 7, 5, 1, Screen, Black);
    EXPECT_EQ(Picture(canvas), (std::vector<std::string>{
                                   "#.#.#.#",
                                   ".......",
                                   "#.....#",
                                   ".......",
                                   "#.#.#..",
                               }));
}

// From 1 to 6 the dots fall on 1, 3 and 5. At zoom 2 a dot is 2 x 2 with a gap of 2, starting at
// 0, 4 and 8, and the last is cut to one column. The third call slopes and must leave both lines
// as they were.
TEST(DottedLine, DotsStopShortOfTheEndAndSlopesDrawNothing) {
    Canvas canvas = Blank(9, 3);
    PaintDottedLine(canvas, 1, 0, 6, 0, 1, Black);
    PaintDottedLine(canvas, 0, 1, 9, 1, 2, Black);
    PaintDottedLine(canvas, 0, 0, 8, 2, 1, Black);
    EXPECT_EQ(Picture(canvas), (std::vector<std::string>{
                                   ".#.#.#...",
                                   "##..##..#",
                                   "##..##..#",
                               }));
}

// The width passed is 0, yet the frame is two pixels thick: a modal frame ignores that argument.
TEST(FormFrame, ModalFrameIsRoundedAndTwoPixelsThick) {
    Canvas canvas = Blank(10, 9);
    PaintFormFrame(canvas, 0, 0, 10, 9, true, 1, 0, Navy);
    EXPECT_EQ(Picture(canvas), (std::vector<std::string>{
                                   "..nnnnnn..",
                                   ".nnnnnnnn.",
                                   "nnn....nnn",
                                   "nn......nn",
                                   "nn......nn",
                                   "nn......nn",
                                   "nnn....nnn",
                                   ".nnnnnnnn.",
                                   "..nnnnnn..",
                               }));
}

TEST(FormFrame, SquareFrameTakesItsWidthAndWidthZeroDrawsNothing) {
    Canvas canvas = Blank(6, 6);
    PaintFormFrame(canvas, 0, 0, 6, 6, false, 1, 2, Black);
    EXPECT_EQ(Picture(canvas), (std::vector<std::string>{"######", "######", "##..##", "##..##",
                                                         "######", "######"}));
    Canvas untouched = Blank(6, 6);
    PaintFormFrame(untouched, 0, 0, 6, 6, false, 3, 0, Black);
    EXPECT_EQ(Picture(untouched), Picture(Blank(6, 6)));
}

// A negative size runs back from the start corner, which is then the excluded edge: 4 with -3
// covers columns 1 to 3, just as 1 with 3 does.
TEST(FillBox, ReversedEdgesNameTheSameBox) {
    Canvas forward = Blank(6, 6);
    Canvas reversed = Blank(6, 6);
    FillBox(forward, 1, 2, 3, 2, Black);
    FillBox(reversed, 4, 4, -3, -2, Black);
    EXPECT_TRUE(SamePixels(forward, reversed));
}

// Every shape is built from multiples of the zoom, so zoom z is the zoom-1 picture with
// every pixel a z x z square.
struct ScaledShape {
    const char* name;
    int w;
    int h;
    // Must multiply its coordinates and sizes by z itself; w and h above are the canvas size at
    // zoom 1.
    std::function<void(Canvas&, int z)> paint;
};

class ScaledShapes : public ::testing::TestWithParam<std::tuple<ScaledShape, int>> {};

// A 15 x 11 shape at zoom 3 is painted on 45 x 33 pixels and must equal the small picture with
// each pixel repeated 3 x 3. A length left unscaled inside a painter shows up here.
TEST_P(ScaledShapes, ZoomMagnifiesTheZoomOnePicture) {
    const auto& [shape, z] = GetParam();
    Canvas one = Blank(shape.w, shape.h);
    shape.paint(one, 1);
    Canvas zoomed = Blank(shape.w * z, shape.h * z);
    shape.paint(zoomed, z);
    EXPECT_TRUE(SamePixels(zoomed, Magnify(one, z))) << shape.name << " at zoom " << z;
}

// Two shapes start at (z, z) instead of the corner, so the position is tested for scaling as well
// as the size.
const ScaledShape Shapes[] = {
    {"plain round frame", 15, 11,
     [](Canvas& c, int z) { PaintRoundFrame(c, 0, 0, 15 * z, 11 * z, Screen, Black, z, 1); }},
    {"bold round frame", 17, 14,
     [](Canvas& c, int z) { PaintRoundFrame(c, z, z, 15 * z, 12 * z, Screen, Black, z, 2); }},
    {"outline box", 9, 7,
     [](Canvas& c, int z) { PaintOutlineBox(c, 0, 0, 9 * z, 7 * z, Screen, Black, z); }},
    {"dotted frame", 11, 8,
     [](Canvas& c, int z) { PaintDottedFrame(c, 0, 0, 11 * z, 8 * z, z, Screen, Black); }},
    {"modal form frame", 20, 16,
     [](Canvas& c, int z) { PaintFormFrame(c, 0, 0, 20 * z, 16 * z, true, z, 2, Navy); }},
    {"square form frame", 12, 12,
     [](Canvas& c, int z) { PaintFormFrame(c, z, z, 10 * z, 10 * z, false, z, 1, Black); }},
};

// Zoom 1 is left out because it would compare the picture with itself.
INSTANTIATE_TEST_SUITE_P(Zooms, ScaledShapes,
                         ::testing::Combine(::testing::ValuesIn(Shapes), ::testing::Values(2, 3)),
                         test::CaseNameAtZoom);

} // namespace
} // namespace quillane::painter_test
