/*
 * Converts stored display settings into the values the painter uses and checks colours, switches,
 * grid size and zoom. Colours that name a system colour are looked up in the table passed along,
 * so the result depends on both arguments.
 */
#include "core/designer/DisplayFromSettings.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// The settings store colours blue-green-red; the canvas wants red-green-blue.
TEST(PaintDisplayFromSettings, ColoursChangeByteOrderAndResolveSystemColours) {
    DisplaySettings settings;
    settings.colors.color = MakeColor(0x10, 0x20, 0x30);
    settings.colors.rect = MakeColor(0xF0, 0x00, 0x00);
    settings.colors.gridColor = MakeColor(0x01, 0x02, 0x03);
    settings.colors.usable = ButtonShadowColor;
    SystemColorTable system = ClassicSystemColors();
    // These two entries get values of their own, so the results below can be traced to them:
    // window takes entry 15, and ButtonShadowColor leads to entry 16.
    system.colors[15] = MakeColor(0xAA, 0xBB, 0xCC);
    system.colors[16] = MakeColor(0x44, 0x55, 0x66);

    const PaintDisplay display = PaintDisplayFromSettings(settings, system);
    EXPECT_EQ(display.background, Rgb(0x10, 0x20, 0x30));
    EXPECT_EQ(display.border, Rgb(0xF0, 0x00, 0x00));
    EXPECT_EQ(display.gridColour, Rgb(0x01, 0x02, 0x03));
    EXPECT_EQ(display.usable, Rgb(0x44, 0x55, 0x66));
    EXPECT_EQ(display.window, Rgb(0xAA, 0xBB, 0xCC));
}

TEST(PaintDisplayFromSettings, SwitchesAndGridAreTakenAsStored) {
    DisplaySettings settings;
    settings.grid = false;
    settings.redFrame = false;
    settings.fillGrid = true;
    settings.gridSize = 0;
    settings.isColor = false;
    const PaintDisplay display = PaintDisplayFromSettings(settings);
    EXPECT_FALSE(display.grid);
    EXPECT_FALSE(display.redFrame);
    EXPECT_TRUE(display.fillGrid);
    EXPECT_FALSE(display.isColor);
    // A stored grid size of 0 does not become a step of 0; GridStep answers with the default
    // instead.
    EXPECT_EQ(GridStep(display), DefaultGridSize);
}

TEST(PaintDisplayFromSettings, ZoomIsTheMenuIndexPlusOneKeptToOneToThree) {
    // Index 7 would give zoom 8 and is cut to 3; index -4 would give -3 and is raised to 1.
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 2}, {2, 3}, {7, 3}, {-4, 1}};
    for (const auto& [index, zoom] : cases) {
        DisplaySettings settings;
        settings.zoom = index;
        EXPECT_EQ(PaintDisplayFromSettings(settings).zoom, zoom) << "index " << index;
    }
}

} // namespace
} // namespace quillane
