#include "core/resedit/PaintLayout.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// Every colour has its swatch, inside the palette, and a point in a swatch finds its index.
TEST(PaintLayoutTest, EverySwatchIsFoundWhereItIsDrawn) {
    struct Case {
        PaintDepth depth;
        int columns;
        int side;
        int height;
    };
    const Case cases[] = {
        {PaintDepth::BlackWhite, 2, 24, 24},
        {PaintDepth::Gray4, 4, 24, 24},
        {PaintDepth::Gray16, 8, 24, 48},
        {PaintDepth::Color, 16, 12, 192},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SwatchColumns(c.depth), c.columns);
        EXPECT_EQ(SwatchSide(c.depth), c.side);
        EXPECT_EQ(PaletteHeight(c.depth), c.height);
        const Rect palette{0, 0, PaletteWidth, PaletteHeight(c.depth)};
        for (int index = 0; index < ColourCount(c.depth); ++index) {
            const Rect box = SwatchBox(c.depth, index);
            EXPECT_EQ(box.intersected(palette), box) << index;
            EXPECT_EQ(SwatchAt(c.depth, box.left, box.top), index);
            EXPECT_EQ(SwatchAt(c.depth, box.right - 1, box.bottom - 1), index);
        }
    }
}

TEST(PaintLayoutTest, PointsBesideTheSwatchesFindNone) {
    struct Case {
        PaintDepth depth;
        int x;
        int y;
    };
    const Case cases[] = {
        {PaintDepth::BlackWhite, 48, 0}, // right of the two swatches
        {PaintDepth::BlackWhite, 0, 24}, // below them
        {PaintDepth::Gray16, -1, 0},     {PaintDepth::Color, 0, 192}, {PaintDepth::Color, 192, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SwatchAt(c.depth, c.x, c.y), std::nullopt) << c.x << "," << c.y;
}

TEST(PaintLayoutTest, APictureOpensAtZoomEightOrAsLargeAsFits) {
    struct Case {
        int width;
        int height;
        int zoom;
    };
    const Case cases[] = {{32, 32, 8},   {15, 9, 8},    {64, 20, 8}, {100, 30, 5},
                          {160, 160, 3}, {30, 1000, 1}, {0, 0, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(InitialPaintZoom(c.width, c.height), c.zoom) << c.width << "x" << c.height;
}

TEST(PaintLayoutTest, TheBackgroundWellLiesBelowAndRightOfTheDrawingColours) {
    const Rect front = ForegroundWell();
    const Rect back = BackgroundWell();
    EXPECT_GT(back.left, front.left);
    EXPECT_GT(back.top, front.top);
    EXPECT_FALSE(back.intersected(front).empty());
    EXPECT_EQ(back.bottom, ColourWellsHeight);
}

} // namespace
} // namespace quillane
