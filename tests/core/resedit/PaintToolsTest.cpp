/*
 * Runs the drawing, filling, flipping and turning functions on small pictures held in memory.
 * Fixed cases compare the result as rows of text and check the returned rectangle of changed
 * pixels; the line and ellipse tests go through many sizes and check properties instead, such as a
 * line without gaps. Rectangles are half-open: right and bottom lie one past the last pixel.
 */
#include "core/resedit/PaintTools.h"

#include "core/resedit/PaintTestSupport.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace quillane {
namespace {

using test::Art;
using test::ArtOf;

// Black's index at the BlackWhite depth, where white is 0; in a Gray16 picture the same 1 is a
// gray.
constexpr int Black1 = 1;

// One shape drawn on a fresh white picture of 5 x 4 pixels: the rows it must leave and the
// rectangle that draw must return.
struct DrawCase {
    const char* what;
    std::function<Rect(PaintPicture&)> draw;
    std::vector<std::string> expected;
    Rect changed;
};

TEST(PaintToolsTest, EachShapeDrawsItsPixelsAndNamesWhatItChanged) {
    // The rectangle returned is the shape's box cut to the picture, not the tightest box of the
    // pixels set. The line from (3, 1) to (9, 1) keeps only columns 3 and 4, which gives {3, 1, 5,
    // 2}. The outline from (-1, -1) to (5, 4) sets no pixel at all, yet its box cut to the picture
    // is the whole {0, 0, 5, 4}.
    const DrawCase cases[] = {
        {"dot",
         [](PaintPicture& p) { return DrawLine(p, 2, 1, 2, 1, Black1); },
         {".....", "..#..", ".....", "....."},
         {2, 1, 3, 2}},
        {"line right to left",
         [](PaintPicture& p) { return DrawLine(p, 4, 0, 0, 2, Black1); },
         {"....#", "..##.", "##...", "....."},
         {0, 0, 5, 3}},
        {"steep line",
         [](PaintPicture& p) { return DrawLine(p, 1, 0, 2, 3, Black1); },
         {".#...", ".#...", "..#..", "..#.."},
         {1, 0, 3, 4}},
        {"line leaving the picture",
         [](PaintPicture& p) { return DrawLine(p, 3, 1, 9, 1, Black1); },
         {".....", "...##", ".....", "....."},
         {3, 1, 5, 2}},
        {"rectangle from the lower corner",
         [](PaintPicture& p) { return DrawRectangle(p, 4, 3, 1, 0, Black1); },
         {".####", ".#..#", ".#..#", ".####"},
         {1, 0, 5, 4}},
        {"filled rectangle",
         [](PaintPicture& p) { return FillRectangle(p, 1, 1, 3, 2, Black1); },
         {".....", ".###.", ".###.", "....."},
         {1, 1, 4, 3}},
        {"rectangle around the picture",
         [](PaintPicture& p) { return DrawRectangle(p, -1, -1, 5, 4, Black1); },
         {".....", ".....", ".....", "....."},
         {0, 0, 5, 4}},
        {"ellipse in a 5 x 4 box",
         [](PaintPicture& p) { return DrawEllipse(p, 0, 0, 4, 3, Black1); },
         {".###.", "#...#", "#...#", ".###."},
         {0, 0, 5, 4}},
        {"filled ellipse",
         [](PaintPicture& p) { return DrawEllipse(p, 0, 0, 4, 3, Black1, true); },
         {".###.", "#####", "#####", ".###."},
         {0, 0, 5, 4}},
        {"ellipse one pixel high is a line",
         [](PaintPicture& p) { return DrawEllipse(p, 0, 2, 4, 2, Black1); },
         {".....", ".....", "#####", "....."},
         {0, 2, 5, 3}},
        {"ellipse one pixel wide is a line",
         [](PaintPicture& p) { return DrawEllipse(p, 3, 0, 3, 3, Black1); },
         {"...#.", "...#.", "...#.", "...#."},
         {3, 0, 4, 4}},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        PaintPicture picture(5, 4, PaintDepth::BlackWhite);
        EXPECT_EQ(c.draw(picture), c.changed);
        EXPECT_EQ(ArtOf(picture), c.expected);
    }
}

// How many drawn pixels are reached from (x, y) through drawn pixels touching at a side or a
// corner.
int ReachedThroughCorners(const PaintPicture& picture, int x, int y) {
    // A pixel is marked here when it is put on the waiting list, not when it is taken off, so one
    // with several drawn neighbours is still counted once.
    PaintPicture seen(picture.width(), picture.height(), PaintDepth::BlackWhite);
    std::vector<std::pair<int, int>> waiting{{x, y}};
    seen.set(x, y, Black1);
    int reached = 0;
    while (!waiting.empty()) {
        const auto [px, py] = waiting.back();
        waiting.pop_back();
        ++reached;
        // A pixel on the edge has neighbours outside the picture. They are passed over as long as
        // at() answers alike for both pictures there, since one value cannot be both Black1 and 0.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (picture.at(px + dx, py + dy) == Black1 && seen.at(px + dx, py + dy) == 0) {
                    seen.set(px + dx, py + dy, Black1);
                    waiting.emplace_back(px + dx, py + dy);
                }
    }
    return reached;
}

TEST(PaintToolsTest, LinesReachBothEndsWithoutGaps) {
    // The fixed seed repeats the same lines on every run with the same standard library, so a
    // failure can be reproduced from the ends in the trace.
    std::mt19937 random(17);
    std::uniform_int_distribution<int> coordinate(0, 19);
    for (int n = 0; n < 300; ++n) {
        const int x0 = coordinate(random), y0 = coordinate(random);
        const int x1 = coordinate(random), y1 = coordinate(random);
        SCOPED_TRACE(testing::Message() << x0 << "," << y0 << " to " << x1 << "," << y1);
        PaintPicture picture(20, 20, PaintDepth::BlackWhite);
        DrawLine(picture, x0, y0, x1, y1, Black1);
        // The walk below counts its starting pixel without looking at its colour, so that end must
        // be known to be black first.
        ASSERT_EQ(picture.at(x0, y0), Black1);
        ASSERT_EQ(picture.at(x1, y1), Black1);
        // One pixel thin (as many pixels as its longer side), and every one of them reached
        // from one end.
        int drawn = 0;
        // The indices here are 0 for white and 1 for black, so their sum is the number of black
        // pixels.
        for (std::uint8_t index : picture.indices())
            drawn += index;
        // A line from (2, 3) to (7, 5) moves 5 columns and 2 rows, so it has max(5, 2) + 1 = 6
        // pixels; a line whose ends coincide has 1.
        ASSERT_EQ(drawn, std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1);
        ASSERT_EQ(ReachedThroughCorners(picture, x0, y0), drawn) << "the line has a gap";
    }
}

TEST(PaintToolsTest, FloodFillIsFourConnected) {
    // The fill of the upper left area stops at the diagonal wall and does not slip through
    // its corners; the area of another gray is left alone.
    PaintPicture picture = Art(PaintDepth::Gray16, {
                                                       "...#..",
                                                       "..#...",
                                                       ".#..55",
                                                       "#...5.",
                                                   });
    // The pixels (2, 0) and (3, 1) touch only at a corner between two wall pixels, where a fill in
    // eight directions would cross. The filled pixels lie in columns 0 to 2 and rows 0 to 2, hence
    // {0, 0, 3, 3}.
    EXPECT_EQ(FloodFill(picture, 0, 0, 9), (Rect{0, 0, 3, 3}));
    EXPECT_EQ(ArtOf(picture), (std::vector<std::string>{
                                  "999#..",
                                  "99#...",
                                  "9#..55",
                                  "#...5.",
                              }));
    // The area right of the wall winds round the fives.
    EXPECT_EQ(FloodFill(picture, 5, 0, 3), (Rect{1, 0, 6, 4}));
    // The white pixel at (5, 3) has only fives beside it and stays white. The filled ones span
    // columns 1 to 5 and all four rows.
    EXPECT_EQ(ArtOf(picture), (std::vector<std::string>{
                                  "999#33",
                                  "99#333",
                                  "9#3355",
                                  "#3335.",
                              }));
}

TEST(PaintToolsTest, FloodFillChangesNothingOutsideOrInTheSameColour) {
    PaintPicture picture = Art(PaintDepth::Gray16, {"..", ".7"});
    const PaintPicture unchanged = picture;
    // The pixel already has the new colour. A fill that knows finished pixels by their changed
    // colour would never end here, so this case needs an early return.
    EXPECT_TRUE(FloodFill(picture, 1, 1, 7).empty());
    EXPECT_TRUE(FloodFill(picture, 2, 0, 7).empty());
    EXPECT_TRUE(FloodFill(picture, -1, 0, 7).empty());
    EXPECT_EQ(picture, unchanged);
}

TEST(PaintToolsTest, FloodFillOfALongWindingPathNeedsNoDeepRecursion) {
    // A serpentine one pixel wide through a large picture: every pixel of the path is a
    // step further from the start, as deep as any recursion could be asked to go.
    const int side = 601;
    PaintPicture picture(side, side, PaintDepth::BlackWhite, Black1);
    for (int y = 0; y < side; y += 2) {
        picture.fill({0, y, side, y + 1}, WhiteIndex);
        // The gaps alternate between the right end and the left, so each white row must be walked
        // in full: 301 rows of 601 pixels and 300 gaps make a path of 181201 pixels.
        const int gap = (y / 2) % 2 == 0 ? side - 1 : 0;
        // After the last white row, 600, the gap would be in row 601, below the picture; this
        // counts on set() ignoring such a point.
        picture.set(gap, y + 1, WhiteIndex);
    }
    EXPECT_EQ(FloodFill(picture, 0, 0, Black1), picture.bounds());
    // The walls were black from the start, so a white pixel left here is a part of the path that
    // the fill missed.
    for (std::uint8_t index : picture.indices())
        ASSERT_EQ(index, Black1);
}

TEST(PaintToolsTest, EllipsesAreClosedSymmetricAndTouchTheirBox) {
    for (int width = 1; width <= 14; ++width)
        for (int height = 1; height <= 14; ++height) {
            SCOPED_TRACE(testing::Message() << width << " x " << height);
            // One white pixel is left free on each side of the box. That keeps the ellipse
            // centred, so flipping the whole picture tests its symmetry, and lets the fill from
            // (0, 0) run all the way round it.
            PaintPicture picture(width + 2, height + 2, PaintDepth::BlackWhite);
            DrawEllipse(picture, 1, 1, width, height, Black1);
            EXPECT_EQ(picture, FlippedHorizontally(picture));
            EXPECT_EQ(picture, FlippedVertically(picture));
            bool top = false, bottom = false, left = false, right = false;
            for (int x = 1; x <= width; ++x) {
                top = top || picture.at(x, 1) == Black1;
                bottom = bottom || picture.at(x, height) == Black1;
            }
            for (int y = 1; y <= height; ++y) {
                left = left || picture.at(1, y) == Black1;
                right = right || picture.at(width, y) == Black1;
            }
            EXPECT_TRUE(top && bottom && left && right);
            // Filling from outside leaves white exactly the inside of the filled ellipse: the
            // outline has no gap, and the filled one covers what the outline encloses.
            PaintPicture outside = picture;
            FloodFill(outside, 0, 0, Black1);
            PaintPicture filled(width + 2, height + 2, PaintDepth::BlackWhite);
            DrawEllipse(filled, 1, 1, width, height, Black1, true);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    // For a 5 x 4 ellipse the inside is the three middle pixels of the two middle
                    // rows. The outline may join only at corners, which is enough to stop a
                    // four-connected fill.
                    const bool inside = filled.at(x, y) == Black1 && picture.at(x, y) != Black1;
                    ASSERT_EQ(outside.at(x, y) == WhiteIndex, inside) << "at " << x << "," << y;
                }
        }
}

TEST(PaintToolsTest, FlipsAndQuarterTurns) {
    // Six different indices, so that any misplaced pixel shows.
    const PaintPicture picture = Art(PaintDepth::Gray16, {
                                                             "123",
                                                             "456",
                                                         });
    EXPECT_EQ(ArtOf(FlippedHorizontally(picture)), (std::vector<std::string>{"321", "654"}));
    EXPECT_EQ(ArtOf(FlippedVertically(picture)), (std::vector<std::string>{"456", "123"}));
    // A quarter turn swaps the sides, 3 x 2 becoming 2 x 3. Clockwise, the left column read
    // upwards, 4 then 1, becomes the top row; the other way, the right column read downwards, 3
    // then 6, does.
    EXPECT_EQ(ArtOf(RotatedClockwise(picture)), (std::vector<std::string>{"41", "52", "63"}));
    EXPECT_EQ(ArtOf(RotatedCounterClockwise(picture)),
              (std::vector<std::string>{"36", "25", "14"}));
    EXPECT_EQ(RotatedCounterClockwise(RotatedClockwise(picture)), picture);
    EXPECT_EQ(FlippedHorizontally(FlippedHorizontally(picture)), picture);
}

} // namespace
} // namespace quillane
