/*
 * Checks the palette of the paint editor as geometry and as pixels. The layout functions are
 * tested both ways: from a colour index to its box, and from a point back to the index or to none.
 * The zoom chosen for a newly opened picture is checked by size. The last test draws a palette
 * from a PaletteState and reads single pixels at places taken from the same layout functions.
 */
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
    // The height follows from the rows: 16 grays in 8 columns make two rows of 24, so 48; 256
    // colours in 16 columns make 16 rows of 12, so 192.
    const Case cases[] = {
        {PaintDepth::BlackWhite, 2, 24, SwatchesTop + 24},
        {PaintDepth::Gray4, 4, 24, SwatchesTop + 24},
        {PaintDepth::Gray16, 8, 24, SwatchesTop + 48},
        {PaintDepth::Color, 16, 12, SwatchesTop + 192},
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
            // Right and bottom lie just outside the box, so the last pixel that belongs to a
            // swatch is one less on both axes.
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
    // The column left of the edge needs its own check, since -1 / 24 is 0 in C++ and a plain
    // division would find the first swatch. For Color, 16 columns of 12 end at 192, the first x
    // outside.
    const Case cases[] = {
        {PaintDepth::BlackWhite, 48, SwatchesTop},     // right of the two swatches
        {PaintDepth::BlackWhite, 0, SwatchesTop + 24}, // below them
        {PaintDepth::Gray16, -1, SwatchesTop},
        {PaintDepth::Gray16, 0, SwatchesTop - 1}, // the wells
        {PaintDepth::Color, 0, SwatchesTop + 192},
        {PaintDepth::Color, 192, SwatchesTop},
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
    // At zoom 8 a width of 64 makes 512 and is accepted, while 100 wide gets 5, which makes 500. A
    // height of 1000 brings the zoom down to 1, not 0, and an empty picture must not lead to a
    // division by zero.
    const Case cases[] = {{32, 32, 8},   {15, 9, 8},    {64, 20, 8}, {100, 30, 5},
                          {160, 160, 3}, {30, 1000, 1}, {0, 0, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(InitialPaintZoom(c.width, c.height), c.zoom) << c.width << "x" << c.height;
}

// The wells show the two colours, the drawing one in front; the swatches mark them and the
// see-through colour.
TEST(PaintLayoutTest, ThePaletteMarksTheColoursInUse) {
    // Foreground 3, background 1 and see-through 2 leave swatch 0 without a role, as the unmarked
    // one to compare with.
    const PaletteState state{PaintDepth::Gray4, 3, 1, 2};
    const Canvas palette = DrawPalette(state);
    ASSERT_EQ(palette.width(), PaletteWidth);
    ASSERT_EQ(palette.height(), PaletteHeight(PaintDepth::Gray4));
    const Rect front = ForegroundWell();
    const Rect back = BackgroundWell();
    EXPECT_EQ(palette.pixel(front.left + 5, front.top + 5), DepthColour(PaintDepth::Gray4, 3));
    // The back well is read near its bottom right corner, where the well in front leaves it
    // visible.
    EXPECT_EQ(palette.pixel(back.right - 5, back.bottom - 5), DepthColour(PaintDepth::Gray4, 1));
    EXPECT_LT(back.top, SwatchesTop);

    const Rect foreground = SwatchBox(PaintDepth::Gray4, 3);
    EXPECT_EQ(palette.pixel(foreground.left, foreground.top), White);
    EXPECT_EQ(palette.pixel(foreground.left + 1, foreground.top + 1), Black);
    const Rect background = SwatchBox(PaintDepth::Gray4, 1);
    // The frame's 128 is none of the four grays, so it cannot be mistaken for the swatch's own
    // 170.
    EXPECT_EQ(palette.pixel(background.left + 1, background.top + 1), Rgb(128, 128, 128));
    const Rect plain = SwatchBox(PaintDepth::Gray4, 0);
    EXPECT_EQ(palette.pixel(plain.left, plain.top), White);
    EXPECT_EQ(palette.pixel(plain.right - 1, plain.bottom - 1), White);

    // The see-through swatch is checkered, not its gray.
    const Rect clear = SwatchBox(PaintDepth::Gray4, 2);
    const Colour topLeft = palette.pixel(clear.left + 2, clear.top + 2);
    const Colour topRight = palette.pixel(clear.right - 3, clear.top + 2);
    EXPECT_NE(topLeft, topRight);
    EXPECT_NE(topLeft, DepthColour(PaintDepth::Gray4, 2));

    // Without a picture there are no drawing colours: no wells, no frames.
    const Canvas idle = DrawPalette({PaintDepth::Gray4, std::nullopt, std::nullopt, std::nullopt});
    // The face colour comes from a default state, so this holds whatever that default is.
    EXPECT_EQ(idle.pixel(front.left + 5, front.top + 5), PaletteState{}.face);
    EXPECT_EQ(idle.pixel(foreground.left + 1, foreground.top + 1),
              DepthColour(PaintDepth::Gray4, 3));
}

} // namespace
} // namespace quillane
