/*
 * Checks how an icon picture turns into what a Palm screen would show. The colour tests hand
 * DeviceColour one pixel, a look (depth, colour table or not, optional transparent colour) and the
 * screen colour behind it. The drawing tests send a whole picture, or none, through
 * DrawIconPreview and compare the result with the box from IconPreviewBox multiplied by the zoom.
 * The size test needs no picture, just a width and a height. Tables of cases run in a loop keep
 * each rule next to the values that show it.
 */
#include "core/resedit/IconPreview.h"

#include "core/designer/PalmPalette.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// Neither white nor black, and with three different channels, so a pixel that lets the screen
// through can be told from a white one and a mixed-up channel shows.
constexpr Colour Screen = Rgb(184, 208, 192);
constexpr Colour Magenta = Rgb(255, 0, 255);

TEST(IconPreviewTest, EachDepthShowsItsOwnShades) {
    struct Case {
        Colour pixel;
        std::size_t depth;
        bool colourTable;
        Colour screen;
        Colour shown;
    };
    // Gray depths scale the screen colour by the pixel's brightness: at depth 1, gray 85 is a
    // third of 255, so 184, 208, 192 become 61, 69, 64. The pixel is first rounded to a level of
    // that depth, which is why 160 gives the same as 170. At depth 0 the border lies between 127
    // and 128.
    const Case cases[] = {
        // Black and white: dark pixels are black, light ones let the screen show.
        {Rgb(100, 100, 100), 0, false, White, Black},
        {Rgb(200, 200, 200), 0, false, White, White},
        {Rgb(128, 128, 128), 0, false, Screen, Screen},
        {Rgb(127, 127, 127), 0, false, Screen, Black},
        {Rgb(255, 0, 0), 0, false, White, Black},
        // Four grays, shading the screen colour towards black.
        {Rgb(170, 170, 170), 1, false, White, Rgb(170, 170, 170)},
        {Rgb(160, 160, 160), 1, false, White, Rgb(170, 170, 170)},
        {Rgb(85, 85, 85), 1, false, Screen, Rgb(61, 69, 64)},
        {Rgb(255, 255, 255), 1, false, Screen, Screen},
        // Sixteen grays.
        {Rgb(204, 204, 204), 2, false, White, Rgb(204, 204, 204)},
        {Rgb(17, 17, 17), 2, false, White, Rgb(17, 17, 17)},
        {Rgb(0, 0, 0), 2, false, Screen, Black},
        // Colour: the nearest system colour, or the pixel itself with a colour table.
        {Rgb(200, 100, 50), 3, false, Screen, Rgb(204, 102, 51)},
        {Rgb(200, 100, 50), 3, true, Screen, Rgb(200, 100, 50)},
        {White, 3, false, Screen, White},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceColour(c.pixel, {c.depth, c.colourTable, {}}, c.screen), c.shown)
            << std::hex << c.pixel << " at depth " << c.depth;
}

TEST(IconPreviewTest, TheTransparentColourShowsTheScreenOnlyInTheColourIcon) {
    struct Case {
        Colour pixel;
        std::size_t depth;
        bool colourTable;
        Colour transparent;
        Colour shown;
    };
    // Without a colour table both the pixel and the transparent colour are rounded before they are
    // compared: (250, 10, 250) becomes (255, 0, 255) and matches. With a table the comparison is
    // exact, so the same pixel stays visible. At the gray depths the transparent colour has no
    // effect; the depth 2 row gets its expected value from a look that has none.
    const Case cases[] = {
        {Magenta, 3, false, Magenta, Screen},
        // Both become the same system colour.
        {Rgb(250, 10, 250), 3, false, Rgb(255, 0, 255), Screen},
        {Rgb(250, 10, 250), 3, true, Rgb(255, 0, 255), Rgb(250, 10, 250)},
        {Rgb(204, 0, 255), 3, false, Magenta, Rgb(204, 0, 255)},
        {Magenta, 2, false, Magenta, DeviceColour(Magenta, {2, false, {}}, Screen)},
        {Black, 0, false, Black, Black},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceColour(c.pixel, {c.depth, c.colourTable, c.transparent}, Screen), c.shown)
            << std::hex << c.pixel << " at depth " << c.depth;
}

Canvas Numbered(int width, int height) {
    // Every pixel its own system colour, so a test sees which one lands where.
    Canvas picture(width, height);
    // Indexes run row by row and start again after 214, so colours repeat in larger pictures: at
    // width 32, pixel (23, 6) has index 215 and gets the colour of (0, 0).
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, PalmPalette()[static_cast<std::size_t>((y * width + x) % 215)]);
    return picture;
}

TEST(IconPreviewTest, PicturesSitCentredInTheirBoxAtTheZoom) {
    struct Case {
        IconSize size;
        int width;
        int height;
        int zoom;
        int left; // where the picture's left top lands, in Palm pixels (negative: cut)
        int top;
    };
    // Offsets are half the difference between box and picture, cut towards zero. The small box is
    // 25 x 17, so a 15 x 9 picture lands at (5, 4), and a 32 x 32 one at -7 / 2 = -3 and -15 / 2 =
    // -7. The zoom does not change them.
    const Case cases[] = {
        {LargeIcon, 32, 32, 1, 0, 0},   {LargeIcon, 22, 22, 2, 5, 5},
        {SmallIcon, 15, 9, 2, 5, 4},    {SmallIcon, 15, 9, 3, 5, 4},
        {LargeIcon, 40, 36, 1, -4, -2}, {SmallIcon, 32, 32, 1, -3, -7},
    };
    PaintDisplay display;
    display.background = Screen;
    for (const Case& c : cases) {
        display.zoom = c.zoom;
        const Canvas picture = Numbered(c.width, c.height);
        // Colour depth with a colour table and no transparent colour passes pixels through
        // unchanged, so the view can be compared with the picture directly.
        const IconLook look{3, true, {}};
        const Canvas view = DrawIconPreview(&picture, c.size, look, display);
        const PreviewBox box = IconPreviewBox(c.size);
        // The size must hold before the loops read pixels up to the far edge, hence ASSERT.
        ASSERT_EQ(view.width(), box.width * c.zoom);
        ASSERT_EQ(view.height(), box.height * c.zoom);
        for (int y = 0; y < box.height; ++y)
            for (int x = 0; x < box.width; ++x) {
                // Back from box to picture: with left at -4, box column 0 shows picture column 4,
                // and the four columns before it are cut.
                const int px = x - c.left;
                const int py = y - c.top;
                const bool inside = px >= 0 && py >= 0 && px < c.width && py < c.height;
                const Colour want = inside ? picture.pixel(px, py) : Screen;
                // Two opposite corners stand for the whole zoomed block: at zoom 3, box column 2
                // covers view columns 6 to 8, and 6 and 8 are read.
                ASSERT_EQ(view.pixel(x * c.zoom, y * c.zoom), want) << x << "," << y;
                ASSERT_EQ(view.pixel(x * c.zoom + c.zoom - 1, y * c.zoom + c.zoom - 1), want);
            }
    }
}

TEST(IconPreviewTest, WithoutAPictureTheBoxIsEmpty) {
    PaintDisplay display;
    display.background = Screen;
    display.zoom = 2;
    // A null picture is valid input and still gives a full-size view: 25 x 17 at zoom 2 is 50 x
    // 34, filled with the background.
    const Canvas view = DrawIconPreview(nullptr, SmallIcon, {}, display);
    EXPECT_EQ(view.width(), 50);
    EXPECT_EQ(view.height(), 34);
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x)
            ASSERT_EQ(view.pixel(x, y), Screen);
}

TEST(IconPreviewTest, SizesTheLauncherDoesNotShowAreWarnedAbout) {
    struct Case {
        IconSize size;
        int width;
        int height;
        bool warned;
    };
    // Width and height are not interchangeable: 32 x 22 passes as a large icon but 22 x 32 does
    // not. A size that suits one kind is still warned about for the other.
    const Case cases[] = {
        {LargeIcon, 32, 32, false}, {LargeIcon, 22, 22, false}, {LargeIcon, 32, 22, false},
        {LargeIcon, 15, 9, true},   {LargeIcon, 64, 64, true},  {LargeIcon, 22, 32, true},
        {SmallIcon, 15, 9, false},  {SmallIcon, 32, 32, true},  {SmallIcon, 9, 15, true},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> warning =
            IconSizeWarning(c.size, "art/pic.bmp", c.width, c.height);
        ASSERT_EQ(warning.has_value(), c.warned) << c.width << " x " << c.height;
        if (!warning)
            continue;
        // The text must name the file in braces, the actual size and the kind of icon. Both 32 x
        // 32 and 15 x 9 are expected whichever kind was asked about.
        for (const std::string& part :
             {std::string("{art/pic.bmp}"),
              std::to_string(c.width) + " x " + std::to_string(c.height), std::string("32 x 32"),
              std::string("15 x 9"),
              std::string(c.size == LargeIcon ? "large icon" : "small icon")})
            EXPECT_NE(warning->find(part), std::string::npos) << part << " in " << *warning;
    }
}

} // namespace
} // namespace quillane
