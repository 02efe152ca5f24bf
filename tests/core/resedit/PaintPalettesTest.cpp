/*
 * Checks the colours that each of the four depths offers and the lookups built on them: slot to
 * depth and back, index to colour, colour to nearest index. The last test goes from the
 * transparency text through ReadTransparency to an index in a given depth.
 */
#include "core/resedit/PaintPalettes.h"

#include "core/designer/PalmPalette.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

TEST(PaintPalettesTest, EachDepthOffersItsColours) {
    struct Case {
        PaintDepth depth;
        std::size_t slot;
        int count;
        Colour second;
        int black;
    };
    // White comes first and black last. The grays fall in even steps: 255 / 3 is 85, so the second
    // of four is 170; 255 / 15 is 17, so the second of sixteen is 238.
    const Case cases[] = {
        {PaintDepth::BlackWhite, 0, 2, Black, 1},
        {PaintDepth::Gray4, 1, 4, Rgb(170, 170, 170), 3},
        {PaintDepth::Gray16, 2, 16, Rgb(238, 238, 238), 15},
        {PaintDepth::Color, 3, 256, Rgb(255, 204, 255), 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(PaintDepthOfSlot(c.slot), c.depth);
        EXPECT_EQ(SlotOfPaintDepth(c.depth), c.slot);
        EXPECT_EQ(ColourCount(c.depth), c.count);
        ASSERT_EQ(DepthColours(c.depth).size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(DepthColour(c.depth, WhiteIndex), White);
        EXPECT_EQ(DepthColour(c.depth, 1), c.second);
        EXPECT_EQ(BlackIndex(c.depth), c.black);
        EXPECT_EQ(DepthColour(c.depth, BlackIndex(c.depth)), Black);
        EXPECT_EQ(NearestDepthIndex(Black, c.depth), c.black);
        EXPECT_EQ(NearestDepthIndex(White, c.depth), WhiteIndex);
    }
    // The addresses are compared, not the values: the colour depth must hand out the Palm palette
    // itself and no copy.
    EXPECT_EQ(DepthColours(PaintDepth::Color).data(), PalmPalette().data());
}

TEST(PaintPalettesTest, LuminanceWeighsGreenMostAndBlueLeast) {
    // The three parts, 76 + 150 + 29, add up to the 255 of white, and a gray gives back its own
    // level.
    EXPECT_EQ(Luminance(Rgb(255, 0, 0)), 76);
    EXPECT_EQ(Luminance(Rgb(0, 255, 0)), 150);
    EXPECT_EQ(Luminance(Rgb(0, 0, 255)), 29);
    EXPECT_EQ(Luminance(White), 255);
    EXPECT_EQ(Luminance(Rgb(77, 77, 77)), 77);
}

TEST(PaintPalettesTest, TheTransparentIndexOfEachDepth) {
    struct Case {
        const char* text;
        PaintDepth depth;
        std::optional<int> index;
    };
    // One number is an index and must exist in the depth; three are a colour. The colour depth
    // takes the nearest entry, so 250 5 0 still finds 125, but the others want an exact match, so
    // 171 170 170 finds none. 170 is 85 below white: one step of 85 in four grays, five steps of
    // 17 in sixteen.
    const Case cases[] = {
        {"(None)", PaintDepth::Color, std::nullopt},
        {"5", PaintDepth::Color, 5},
        {"5 7", PaintDepth::Color, 5},
        {"5", PaintDepth::BlackWhite, std::nullopt},
        {"1", PaintDepth::BlackWhite, 1},
        {"300", PaintDepth::Color, std::nullopt},
        {"255 0 0", PaintDepth::Color, 125},
        {"250 5 0", PaintDepth::Color, 125},
        {"0 0 0", PaintDepth::Color, 255},
        {"255 0 0", PaintDepth::Gray16, std::nullopt},
        {"170 170 170", PaintDepth::Gray4, 1},
        {"170 170 170", PaintDepth::Gray16, 5},
        {"171 170 170", PaintDepth::Gray4, std::nullopt},
        {"255 255 255", PaintDepth::BlackWhite, 0},
        {"0 300 0", PaintDepth::Color, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " at " << BitsPerPixel(c.depth));
        EXPECT_EQ(TransparentIndex(ReadTransparency(c.text), c.depth), c.index);
    }
}

} // namespace
} // namespace quillane
