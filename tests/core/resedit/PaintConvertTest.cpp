/*
 * Pins the conversion of pictures between black and white, 4 grays, 16 grays and colour, with and
 * without ordered dithering. Gray indices run from white at 0 to black at the last one, so 16
 * grays are 17 brightness steps apart and 4 grays 85. ConvertPicture starts from a picture that
 * already has a depth, QuantiseCanvas from free colours. Expected values are worked out by hand
 * from the brightness or from the dither thresholds.
 */
#include "core/resedit/PaintConvert.h"

#include "core/designer/PalmPalette.h"
#include "core/resedit/PaintTestSupport.h"

#include <gtest/gtest.h>
#include <set>

namespace quillane {
namespace {

using test::ArtOf;

// The last three fields are indices, not brightnesses: a higher number is darker.
struct KnownColour {
    const char* name;
    Colour colour;
    int gray16;
    int gray4;
    int blackWhite;
};

// Brightness 0.299 red + 0.587 green + 0.114 blue: red 76, green 150, blue 29, yellow 226.
constexpr KnownColour KnownColours[] = {
    {"white", Rgb(255, 255, 255), 0, 0, 0},    {"black", Rgb(0, 0, 0), 15, 3, 1},
    {"red", Rgb(255, 0, 0), 11, 2, 1},         {"green", Rgb(0, 255, 0), 6, 1, 0},
    {"blue", Rgb(0, 0, 255), 13, 3, 1},        {"yellow", Rgb(255, 255, 0), 2, 0, 0},
    {"gray 136", Rgb(136, 136, 136), 7, 1, 0}, {"gray 119", Rgb(119, 119, 119), 8, 2, 1},
};

// One row with a pixel for each known colour, so that x also indexes the table.
PaintPicture KnownPicture() {
    PaintPicture picture(static_cast<int>(std::size(KnownColours)), 1, PaintDepth::Color);
    for (int x = 0; x < picture.width(); ++x)
        picture.set(x, 0, NearestDepthIndex(KnownColours[x].colour, PaintDepth::Color));
    return picture;
}

// Red has brightness 76. Among 16 grays index 11 (68) is 8 away and index 10 (85) is 9 away, so 11
// wins; among 4 grays 85 is nearest, index 2; in black and white it is nearer 0, index 1.
TEST(PaintConvertTest, ColourBecomesTheGraysOfItsBrightness) {
    const PaintPicture colour = KnownPicture();
    // Makes sure the palette holds each colour exactly; otherwise the grays below would be those
    // of a neighbouring colour.
    for (int x = 0; x < colour.width(); ++x)
        ASSERT_EQ(colour.colourAt(x, 0), KnownColours[x].colour) << "the palette holds each";
    const PaintPicture gray16 = ConvertPicture(colour, PaintDepth::Gray16);
    const PaintPicture gray4 = ConvertPicture(colour, PaintDepth::Gray4);
    const PaintPicture blackWhite = ConvertPicture(colour, PaintDepth::BlackWhite);
    for (int x = 0; x < colour.width(); ++x) {
        SCOPED_TRACE(KnownColours[x].name);
        EXPECT_EQ(gray16.at(x, 0), KnownColours[x].gray16);
        EXPECT_EQ(gray4.at(x, 0), KnownColours[x].gray4);
        EXPECT_EQ(blackWhite.at(x, 0), KnownColours[x].blackWhite);
    }
}

// Each gray has an exact match in every richer depth, so going up and back loses nothing. Column x
// holds index x, which covers all levels of the depth.
TEST(PaintConvertTest, GraysBecomeColourExactlyAndComeBack) {
    for (PaintDepth depth : {PaintDepth::BlackWhite, PaintDepth::Gray4, PaintDepth::Gray16}) {
        SCOPED_TRACE(BitsPerPixel(depth));
        PaintPicture grays(ColourCount(depth), 4, depth);
        for (int x = 0; x < grays.width(); ++x)
            grays.fill({x, 0, x + 1, 4}, x);
        // Dithering is asked for, but nothing needs mixing.
        for (PaintDepth richer : {PaintDepth::Gray16, PaintDepth::Color}) {
            // Skips only the step from 16 grays down from a richer depth; converting 16 grays to
            // 16 grays stays in and must change nothing.
            if (ColourCount(richer) < ColourCount(depth))
                continue;
            const PaintPicture converted = ConvertPicture(grays, richer, PaintDither::Bayer8);
            EXPECT_EQ(converted.toCanvas().pixel(0, 0), White);
            for (int x = 0; x < grays.width(); ++x)
                for (int y = 0; y < 4; ++y)
                    ASSERT_EQ(converted.colourAt(x, y), grays.colourAt(x, y));
            EXPECT_EQ(ConvertPicture(converted, depth), grays);
        }
    }
    // The palette has more than one black, so the index itself is checked here; comparing colours
    // would not tell them apart.
    PaintPicture black(1, 1, PaintDepth::Gray4, 3);
    EXPECT_EQ(ConvertPicture(black, PaintDepth::Color).at(0, 0), 255) << "the black Palm OS draws";
}

// Counts over a half-open area, which must lie within the picture. BlackIndex makes it work at any
// depth.
int BlackPixels(const PaintPicture& picture, const Rect& area) {
    int black = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            black += picture.at(x, y) == BlackIndex(picture.depth()) ? 1 : 0;
    return black;
}

// Gray 136 is 119/255 of the way to black. Of 16 that is 7.47 and of 64 it is 29.87; with each
// threshold taken half a step up, 0 to 6 and 0 to 29 lie below, which gives the 7 and the 30. The
// side of 16 holds several whole tiles of both patterns.
TEST(PaintConvertTest, OrderedDitherKeepsTheBrightnessOfAnArea) {
    // Gray 136 is nearer white than black: nearest makes it all white; the 4 x 4 pattern
    // makes 7 of each 16 pixels black, the 8 x 8 one 30 of each 64, every tile alike.
    PaintPicture gray(16, 16, PaintDepth::Color,
                      NearestDepthIndex(Rgb(136, 136, 136), PaintDepth::Color));
    EXPECT_EQ(BlackPixels(ConvertPicture(gray, PaintDepth::BlackWhite), gray.bounds()), 0);
    struct Case {
        PaintDither dither;
        int side;
        int black;
    };
    for (const Case& c : {Case{PaintDither::Bayer4, 4, 7}, Case{PaintDither::Bayer8, 8, 30}}) {
        SCOPED_TRACE(c.side);
        const PaintPicture dithered = ConvertPicture(gray, PaintDepth::BlackWhite, c.dither);
        const PaintPicture tile = dithered.copy({0, 0, c.side, c.side});
        for (int y = 0; y < 16; y += c.side)
            for (int x = 0; x < 16; x += c.side) {
                EXPECT_EQ(BlackPixels(dithered, {x, y, x + c.side, y + c.side}), c.black);
                EXPECT_EQ(dithered.copy({x, y, x + c.side, y + c.side}), tile);
            }
    }
    // Gray 221 lies two fifths of the way from white to gray 170: the pixels of the six
    // lowest of the sixteen thresholds (0 to 5) take the darker level.
    PaintPicture between(4, 4, PaintDepth::Gray16, 2);
    EXPECT_EQ(ArtOf(ConvertPicture(between, PaintDepth::Gray4, PaintDither::Bayer4)),
              (std::vector<std::string>{"1.1.", ".1..", "1.1.", "...1"}));
}

// Index level * 5 is the same gray as index level of four, for instance 5 and 1 are both 170. At
// distance 0 from a level no threshold may push a pixel to the next one.
TEST(PaintConvertTest, DitherLeavesTheDepthsOwnLevelsAlone) {
    for (int level = 0; level < 4; ++level) {
        PaintPicture flat(8, 8, PaintDepth::Gray16, level * 5);
        EXPECT_EQ(ConvertPicture(flat, PaintDepth::Gray4, PaintDither::Bayer8),
                  PaintPicture(8, 8, PaintDepth::Gray4, level));
    }
}

// 225 is 21 above 204 and 30 below 255. The set must hold both colours, which shows that they are
// mixed, and no third.
TEST(PaintConvertTest, ColourDitherMixesTheTwoNearestPaletteColours) {
    // Red 225 lies between the palette's 204 and 255, nearer 204.
    const Canvas between(8, 8, Rgb(225, 0, 0));
    EXPECT_EQ(QuantiseCanvas(between, PaintDepth::Color).colourAt(0, 0), Rgb(204, 0, 0));
    const PaintPicture dithered = QuantiseCanvas(between, PaintDepth::Color, PaintDither::Bayer4);
    std::set<Colour> used;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            used.insert(dithered.colourAt(x, y));
    EXPECT_EQ(used, (std::set<Colour>{Rgb(204, 0, 0), Rgb(255, 0, 0)}));
}

} // namespace
} // namespace quillane
