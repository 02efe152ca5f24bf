/*
 * Pins down the fixed Palm colour table and the two lookups built on it: from a colour to its
 * nearest index, and from a transparency text to the colour shown for it. The order of the table
 * matters as much as its contents, because indices are what the lookups take and return.
 */
#include "core/designer/PalmPalette.h"

#include <gtest/gtest.h>
#include <set>

namespace quillane {
namespace {

TEST(PalmPaletteTest, KnownEntries) {
    struct Entry {
        int index;
        Colour colour;
    };
    // The cube entries fit an order in which green falls fastest, then blue, then red, with the
    // upper three blue levels first. Index 135 is 108 + 18 + 6 + 3: one red step, one blue step
    // and three green steps from (255, 255, 102).
    const Entry entries[] = {
        {0, Rgb(255, 255, 255)},
        {1, Rgb(255, 204, 255)},
        {5, Rgb(255, 0, 255)},
        {6, Rgb(255, 255, 204)},
        {18, Rgb(204, 255, 255)},
        {107, Rgb(0, 0, 153)},
        {108, Rgb(255, 255, 102)},
        {135, Rgb(204, 102, 51)},
        {214, Rgb(0, 51, 0)},
        {215, Rgb(17, 17, 17)},
        {220, Rgb(136, 136, 136)},
        {224, Rgb(238, 238, 238)},
        {225, Rgb(192, 192, 192)},
        {226, Rgb(128, 0, 0)},
        {227, Rgb(128, 0, 128)},
        {228, Rgb(0, 128, 0)},
        {229, Rgb(0, 128, 128)},
        {230, Black},
        {255, Black},
    };
    for (const Entry& e : entries)
        EXPECT_EQ(PalmPalette()[static_cast<std::size_t>(e.index)], e.colour) << e.index;
}

TEST(PalmPaletteTest, TheCubeHoldsEveryLevelMixButBlackOnce) {
    const int levels[] = {0, 51, 102, 153, 204, 255};
    std::set<Colour> mixes;
    for (int r : levels)
        for (int g : levels)
            for (int b : levels)
                mixes.insert(Rgb(r, g, b));
    mixes.erase(Black);
    // Six levels give 216 mixes, 215 without black. As 215 entries must fill a set of 215,
    // equality also rules out duplicates.
    const std::set<Colour> cube(PalmPalette().begin(), PalmPalette().begin() + 215);
    EXPECT_EQ(cube, mixes);
}

TEST(PalmPaletteTest, NearestEntryByRedGreenBlueDistanceLowestIndexFirst) {
    struct Case {
        Colour colour;
        int index;
    };
    const Case cases[] = {
        {Rgb(255, 0, 255), 5},
        {Rgb(200, 100, 50), 135},
        {Rgb(130, 2, 1), 226},
        {Rgb(190, 190, 195), 225},
        // Black stands at 230 to 255; the first of equally near entries wins.
        {Black, 230},
        {Rgb(3, 3, 3), 230},
        {Rgb(14, 14, 14), 215},
        {Rgb(250, 250, 250), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestPaletteIndex(c.colour), c.index) << std::hex << c.colour;
}

TEST(PalmPaletteTest, TransparencySwatch) {
    struct Case {
        const char* text;
        Colour swatch;
    };
    // One number is a palette index, three are red, green and blue, and "5 9" goes by its first
    // number. Values above 255 and words fall back to white.
    const Case cases[] = {
        {"5", Rgb(255, 0, 255)},
        {"5 9", Rgb(255, 0, 255)},
        {"255 0 0", Rgb(255, 0, 0)},
        {"(None)", White},
        {"18", Rgb(204, 255, 255)},
        {"230", Black},
        {"256", White},
        {"300 0 0", White},
        {"blue", White},
        {"", White},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransparencyColour(c.text), c.swatch) << c.text;
}

} // namespace
} // namespace quillane
