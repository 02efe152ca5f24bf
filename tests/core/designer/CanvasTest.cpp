/*
 * Checks the pixel buffer and the drawing operations of Canvas on canvases a few pixels wide. A
 * test draws, then reads single pixels or turns the whole canvas into rows of characters with
 * Picture, so a failure shows the shape that was drawn. The cases concentrate on edges: half-open
 * rectangles, clipping, coordinates far outside, and the colour replaced while copying.
 */
#include "core/designer/Canvas.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quillane {
namespace {

constexpr Colour Red = Rgb(255, 0, 0);
constexpr Colour Green = Rgb(0, 255, 0);

// The canvas as rows of characters: '.' for `clear`, '#' for `ink`, '?' for anything else.
std::vector<std::string> Picture(const Canvas& canvas, Colour ink, Colour clear = White) {
    std::vector<std::string> rows;
    for (int y = 0; y < canvas.height(); ++y) {
        std::string row;
        for (int x = 0; x < canvas.width(); ++x) {
            const Colour c = canvas.pixel(x, y);
            // Ink is tested first, so it wins if ink and clear are the same colour. A third colour
            // shows as '?', which the dotted line test uses to tell its red line from the black
            // one.
            row += c == ink ? '#' : c == clear ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// The stride counts pixels and bytesPerLine counts bytes, four for each pixel. Pixel (2, 1) is
// therefore element 1 x 3 + 2 = 5. Reading outside the canvas gives 0, which no opaque colour
// equals.
TEST(CanvasTest, BufferIsContiguousOpaqueAndRowMajor) {
    Canvas canvas(3, 2, Red);
    EXPECT_EQ(canvas.stride(), 3);
    EXPECT_EQ(canvas.bytesPerLine(), 12);
    canvas.setPixel(2, 1, Green);
    EXPECT_EQ(canvas.data()[1 * canvas.stride() + 2], Green);
    EXPECT_EQ(canvas.data()[0], 0xFFFF0000u);
    EXPECT_EQ(canvas.pixel(3, 0), 0u);
    EXPECT_EQ(canvas.pixel(-1, 0), 0u);
}

// The edges arrive swapped and stand for columns 0 to 5 and rows 1 to 3. The clip then leaves
// columns 1 to 4 and rows 1 and 2.
TEST(CanvasTest, FillRectHonoursClipAndReversedEdges) {
    Canvas canvas(6, 4);
    canvas.setClip({1, 0, 5, 3});
    canvas.fillRect({6, 4, 0, 1}, Black);
    EXPECT_EQ(Picture(canvas, Black),
              (std::vector<std::string>{"......", ".####.", ".####.", "......"}));
    canvas.resetClip();
    EXPECT_EQ(canvas.clip(), canvas.bounds());
}

TEST(CanvasTest, ClipCannotGrowBeyondTheCanvas) {
    Canvas canvas(4, 4);
    canvas.setClip({-10, -10, 100, 100});
    EXPECT_EQ(canvas.clip(), canvas.bounds());
    canvas.fillRect({-5, -5, 50, 50}, Black);
    EXPECT_EQ(canvas.pixel(3, 3), Black);
}

// Right and bottom are exclusive, so the outline lies on column 4 and row 3.
TEST(CanvasTest, FrameRectOutlinesTheInsideOfTheEdges) {
    Canvas canvas(5, 4);
    canvas.frameRect({0, 0, 5, 4}, Black);
    EXPECT_EQ(Picture(canvas, Black),
              (std::vector<std::string>{"#####", "#...#", "#...#", "#####"}));
}

TEST(CanvasTest, LinesIncludeBothEnds) {
    Canvas canvas(4, 4);
    canvas.drawLine(3, 3, 0, 0, Black);
    canvas.drawLine(1, 3, 3, 3, Black);
    // The line starts two billion rows above the canvas and ends on its top row, so only pixel (3,
    // 0) may appear.
    canvas.drawLine(3, -2000000000, 3, 0, Black);
    EXPECT_EQ(Picture(canvas, Black), (std::vector<std::string>{"#..#", ".#..", "..#.", ".###"}));
}

// The fifth number is both the dot length and the line thickness. With 2, dots cover columns 0-1,
// 4-5 and 8 on two rows; with 1, the red line marks rows 2 and 4.
TEST(CanvasTest, DottedLinesStartAtTheFirstPointAndStopShortOfTheEnd) {
    Canvas canvas(9, 6);
    canvas.drawDottedLine(0, 0, 9, 0, 2, Black);
    canvas.drawDottedLine(0, 2, 0, 5, 1, Red);
    EXPECT_EQ(Picture(canvas, Black),
              (std::vector<std::string>{"##..##..#", "##..##..#", "?........", ".........",
                                        "?........", "........."}));
}

// At scale 2 from (1, 1) the copy covers columns and rows 1 to 4. Source pixels in the key colour,
// white, are written as black rather than skipped.
TEST(CanvasTest, ScaledCopyReplacesTheKeyColour) {
    Canvas source(2, 2, White);
    source.setPixel(0, 0, Black);
    source.setPixel(1, 1, Red);
    Canvas canvas(6, 5, Green);
    canvas.copyScaled(source, {0, 0, 2, 2}, 1, 1, 2, White, Black);
    EXPECT_EQ(canvas.pixel(1, 1), Black);
    EXPECT_EQ(canvas.pixel(2, 2), Black);
    EXPECT_EQ(canvas.pixel(3, 1), Black); // key white became black
    EXPECT_EQ(canvas.pixel(3, 3), Red);
    EXPECT_EQ(canvas.pixel(4, 4), Red);
    EXPECT_EQ(canvas.pixel(5, 1), Green);
    EXPECT_EQ(canvas.pixel(0, 0), Green);
}

// Key pixels become the first colour after the key, red, and the black pixel becomes the second,
// blue. The source ink itself is not copied.
TEST(CanvasTest, MaskCopyDrawsAnyInkOnAnyBackground) {
    Canvas source(2, 1, White);
    source.setPixel(1, 0, Black);
    Canvas canvas(4, 2, Green);
    canvas.copyScaledMask(source, {0, 0, 2, 1}, 0, 0, 2, White, Red, Rgb(0, 0, 255));
    EXPECT_EQ(Picture(canvas, Rgb(0, 0, 255), Red), (std::vector<std::string>{"..##", "..##"}));
}

// The enlarged source covers -2 to 3 on both axes, and the clip keeps only 1 and 2. Both clip
// edges cut through a 2 x 2 block, so clipping must work on screen pixels, not on whole source
// pixels.
TEST(CanvasTest, ScaledCopyIsClippedOnEverySide) {
    Canvas source(3, 3, Black);
    Canvas canvas(4, 4, White);
    canvas.setClip({1, 1, 3, 3});
    canvas.copyScaled(source, {0, 0, 3, 3}, -2, -2, 2, White, White);
    EXPECT_EQ(Picture(canvas, Black), (std::vector<std::string>{"....", ".##.", ".##.", "...."}));
    // A source rectangle reaching outside its canvas copies only what exists.
    Canvas other(4, 4, White);
    // Only source pixel (2, 2) exists in this rectangle, and it lands at the target origin.
    other.copyScaled(source, {2, 2, 6, 6}, 0, 0, 1, White, White);
    EXPECT_EQ(Picture(other, Black), (std::vector<std::string>{"#...", "....", "....", "...."}));
}

} // namespace
} // namespace quillane
