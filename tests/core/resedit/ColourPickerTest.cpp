/*
 * Checks the colour picker without a window: a value text opens it on the index or the RGB page,
 * and swatch presses, typed values, components and page switches then change its state. The value
 * text is given in the form of the page shown. A refused typed value blocks OK until a later valid
 * choice, while the last good value stays. Other tests check the palette geometry that presses and
 * the painted image share.
 */
#include "core/resedit/ColourPicker.h"

#include "core/designer/PalmPalette.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

using Page = ColourPicker::Page;

// Three or more numbers open the RGB page and anything less opens the index page, so "5 9" gives
// entry 5 and a fourth number is dropped. Components are clamped, 300 0 999 becoming 255 0 255,
// but an index out of range falls back to 0: "256" gives 0, not 255. Whatever the text, OK is
// allowed at once.
TEST(ColourPickerTest, OpensOnThePageTheValueTextNames) {
    struct Case {
        const char* value;
        Page page;
        int index;
        int red, green, blue;
        const char* ok;
    };
    const Case cases[] = {
        {"(None)", Page::Index, 0, 0, 0, 0, "0"},
        {"5", Page::Index, 5, 0, 0, 0, "5"},
        {"5 9", Page::Index, 5, 0, 0, 0, "5"},
        {"230", Page::Index, 230, 0, 0, 0, "230"},
        {"200 100 50", Page::Rgb, 0, 200, 100, 50, "200 100 50"},
        {"200  100 50 7", Page::Rgb, 0, 200, 100, 50, "200 100 50"},
        // Texts the picker never gives open in a state it can show.
        {"300 0 999", Page::Rgb, 0, 255, 0, 255, "255 0 255"},
        {"256", Page::Index, 0, 0, 0, 0, "0"},
        {"magenta", Page::Index, 0, 0, 0, 0, "0"},
        {"", Page::Index, 0, 0, 0, 0, "0"},
    };
    for (const Case& c : cases) {
        const ColourPicker picker(c.value);
        EXPECT_EQ(picker.page(), c.page) << c.value;
        EXPECT_EQ(picker.index(), c.index) << c.value;
        EXPECT_EQ(picker.red(), c.red) << c.value;
        EXPECT_EQ(picker.green(), c.green) << c.value;
        EXPECT_EQ(picker.blue(), c.blue) << c.value;
        EXPECT_EQ(picker.valueText(), c.ok) << c.value;
        EXPECT_TRUE(picker.canAccept()) << c.value;
    }
}

// Going to the index page gives up the exact colour for the nearest entry, so the way back shows
// 204 102 51 and not the 200 100 50 it was opened with.
TEST(ColourPickerTest, SwitchingPagesCarriesTheColourOver) {
    ColourPicker picker("200 100 50");
    picker.showPage(Page::Index);
    const int nearest = NearestPaletteIndex(Rgb(200, 100, 50));
    EXPECT_EQ(picker.index(), nearest);
    EXPECT_EQ(picker.valueText(), std::to_string(nearest));
    EXPECT_EQ(picker.indexColour(), PalmPalette()[static_cast<std::size_t>(nearest)]);
    picker.showPage(Page::Rgb);
    EXPECT_EQ(picker.rgbColour(), PalmPalette()[static_cast<std::size_t>(nearest)]);
    // The literal text pins the result down; the checks above would also pass if
    // NearestPaletteIndex chose a poor match.
    EXPECT_EQ(picker.valueText(), "204 102 51");
}

// Every entry survives the way to the RGB page and back, except the repeated blacks, which
// come back as the first of them.
TEST(ColourPickerTest, EveryEntryComesBackFromTheRgbPage) {
    for (int i = 0; i < PaletteSize; ++i) {
        ColourPicker picker(std::to_string(i));
        picker.showPage(Page::Rgb);
        EXPECT_EQ(picker.rgbColour(), PalmPalette()[static_cast<std::size_t>(i)]) << i;
        picker.showPage(Page::Index);
        // Entries below 230 find themselves again. From 230 on the colour is the same, and the
        // search settles on the first entry that has it.
        EXPECT_EQ(picker.index(), i < 230 ? i : 230) << i;
    }
}

// Swatches stand 18 to a row, 14 pixels apart, but measure 15 pixels, so neighbours share an
// outline and the lower entry wins there. Point 14,14 belongs to entry 0 and 15,15 to entry 19,
// which is row 1, column 1. The last row starts at y 196 with entry 252 and ends at x 56 with
// entry 255. At 57,196 the point is still on the bottom outline of row 13, column 4: 13 * 18 + 4 =
// 238.
TEST(ColourPickerTest, PressesFindTheFirstSwatchUnderThePoint) {
    struct Case {
        int x, y;
        std::optional<int> entry;
    };
    const Case cases[] = {
        {0, 0, 0},
        {7, 7, 0},
        // The shared outline of entries 0, 1, 18 and 19.
        {14, 14, 0},
        {14, 0, 0},
        {15, 15, 19},
        {28, 0, 1},
        {252, 0, 17},
        {252, 14, 17},
        {253, 0, std::nullopt},
        {-1, 5, std::nullopt},
        {0, 210, 252},
        {56, 210, 255},
        // Row 14 holds four swatches; below column 4 only the outline of row 13 is left.
        {57, 200, std::nullopt},
        {57, 196, 238},
        {100, 210, std::nullopt},
        {0, 211, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaletteEntryAt(c.x, c.y), c.entry) << c.x << "," << c.y;
    for (int i = 0; i < PaletteSize; ++i) {
        const Rect swatch = PaletteSwatch(i);
        // Seven pixels in from the corner is the middle of a 15 pixel swatch, clear of the shared
        // outlines, so each entry must find itself.
        EXPECT_EQ(PaletteEntryAt(swatch.left + 7, swatch.top + 7), i);
    }
}

TEST(ColourPickerTest, APressOutsideEverySwatchChangesNothing) {
    ColourPicker picker("12");
    // This point lies within the image, in the last row to the right of its four swatches.
    EXPECT_FALSE(picker.pickAt(120, 205));
    EXPECT_EQ(picker.index(), 12);
    // Three pixels inside column 5, row 12, which is entry 12 * 18 + 5 = 221.
    EXPECT_TRUE(picker.pickAt(14 * 5 + 3, 14 * 12 + 3));
    EXPECT_EQ(picker.index(), 12 * 18 + 5);
    EXPECT_EQ(picker.indexColour(), PalmPalette()[12 * 18 + 5]);
}

TEST(ColourPickerTest, ThePaletteImageShowsEveryEntryInAWhiteOutline) {
    const Colour face = Rgb(212, 208, 200);
    const Canvas image = PaintPaletteImage(face);
    ASSERT_EQ(image.width(), PaletteImageWidth);
    ASSERT_EQ(image.height(), PaletteImageHeight);
    for (int i = 0; i < PaletteSize; ++i) {
        const Rect swatch = PaletteSwatch(i);
        EXPECT_EQ(image.pixel(swatch.left + 1, swatch.top + 1),
                  PalmPalette()[static_cast<std::size_t>(i)])
            << i;
        // The right and bottom edges are exclusive: the outline is at minus 1 and the last
        // coloured pixel at minus 2.
        EXPECT_EQ(image.pixel(swatch.right - 2, swatch.bottom - 2),
                  PalmPalette()[static_cast<std::size_t>(i)])
            << i;
        EXPECT_EQ(image.pixel(swatch.left, swatch.top + 5), White) << i;
        EXPECT_EQ(image.pixel(swatch.right - 1, swatch.bottom - 1), White) << i;
    }
    // Where the last row has no swatches, up to the bottom right corner, the given face colour
    // shows.
    EXPECT_EQ(image.pixel(100, 205), face);
    EXPECT_EQ(image.pixel(252, 210), face);
}

// Typing is stricter than opening: "256" is refused and not replaced by 0, "256 0 0" is not
// clamped, and a fourth number is an error. A refused text leaves the value as it was and turns
// canAccept off. Extra blanks do no harm, so "1  2 3" gives "1 2 3".
TEST(ColourPickerTest, TypedValuesCountOnlyInTheFormOfThePageShown) {
    struct Case {
        const char* opened;
        const char* typed;
        bool taken;
        const char* ok;
    };
    const Case cases[] = {
        {"5", "12", true, "12"},
        {"5", " 7 ", true, "7"},
        {"5", "255", true, "255"},
        {"5", "256", false, "5"},
        {"5", "1 2 3", false, "5"},
        {"5", "(None)", false, "5"},
        {"5", "", false, "5"},
        {"5", "x", false, "5"},
        {"0 0 0", "200 100 50", true, "200 100 50"},
        {"0 0 0", "1  2 3", true, "1 2 3"},
        {"0 0 0", "12", false, "0 0 0"},
        {"0 0 0", "256 0 0", false, "0 0 0"},
        {"0 0 0", "1 2", false, "0 0 0"},
        {"0 0 0", "1 2 3 4", false, "0 0 0"},
    };
    for (const Case& c : cases) {
        ColourPicker picker(c.opened);
        EXPECT_EQ(picker.typeValue(c.typed), c.taken) << c.typed;
        EXPECT_EQ(picker.canAccept(), c.taken) << c.typed;
        EXPECT_EQ(picker.valueText(), c.ok) << c.typed;
    }
}

TEST(ColourPickerTest, AnyChoiceAfterABadlyTypedValueAllowsOkAgain) {
    ColourPicker picker("0 0 0");
    picker.typeValue("300 0 0");
    // Components set this way are clamped, not refused, so -5 and 400 become 0 and 255 and OK is
    // allowed again.
    picker.setComponents(-5, 128, 400);
    EXPECT_TRUE(picker.canAccept());
    EXPECT_EQ(picker.valueText(), "0 128 255");

    picker.typeValue("red");
    picker.showPage(Page::Index);
    EXPECT_TRUE(picker.canAccept());
    picker.typeValue("-1");
    // A press that hits no swatch is no choice, so the refusal of "-1" has to stand until the
    // press on entry 0.
    EXPECT_FALSE(picker.pickAt(300, 0));
    EXPECT_FALSE(picker.canAccept());
    EXPECT_TRUE(picker.pickAt(0, 0));
    EXPECT_TRUE(picker.canAccept());
    EXPECT_EQ(picker.valueText(), "0");
}

} // namespace
} // namespace quillane
