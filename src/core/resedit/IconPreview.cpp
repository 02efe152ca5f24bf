/*
 * Works out how an icon's pixels appear on a Palm screen and builds the warning for unusual
 * picture sizes. DrawIconPreview centres the picture in its box and sends each visible pixel
 * through DeviceColour, with the display's background as the screen colour. There the colour depth
 * uses the palette or the pixel itself, while the gray depths go through a shade number and
 * shaded(). IconSizeWarning is independent of the drawing.
 */
#include "core/resedit/IconPreview.h"

#include "core/designer/PalmPalette.h"
#include "core/resedit/PaintPalettes.h"
#include "core/shell/Format.h"

#include <algorithm>
#include <array>

namespace quillane {

namespace {

// Black and white, four grays, sixteen grays.
constexpr std::array<int, 3> GrayLevels = {2, 4, 16};

int red(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
int green(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
int blue(Colour c) {
    return static_cast<int>(c & 0xFF);
}

// From the screen colour (shade 0) to black (shade `last`).
Colour shaded(Colour screen, int shade, int last) {
    // Adding last / 2 rounds to the nearest value: with last 3, a component of 200 at shade 1
    // becomes (200 * 2 + 1) / 3 = 133.
    auto mix = [&](int component) { return (component * (last - shade) + last / 2) / last; };
    return Rgb(mix(red(screen)), mix(green(screen)), mix(blue(screen)));
}

struct AcceptedSize {
    int width;
    int height;
};

// The single-density sizes the launcher shows: 32 x 32 icons (and the 22 x 22 and 32 x 22
// of the older launchers), 15 x 9 small icons.
constexpr std::array<AcceptedSize, 3> LargeSizes = {{{32, 32}, {32, 22}, {22, 22}}};
constexpr std::array<AcceptedSize, 1> SmallSizes = {{{15, 9}}};

} // namespace

PreviewBox IconPreviewBox(IconSize size) {
    return size == LargeIcon ? PreviewBox{32, 32} : PreviewBox{25, 17};
}

Colour DeviceColour(Colour pixel, const IconLook& look, Colour screen) {
    if (look.depth == IconColourTableDepth) {
        const Colour shown =
            look.colourTable ? pixel | 0xFF000000u
                             : PalmPalette()[static_cast<std::size_t>(NearestPaletteIndex(pixel))];
        // The transparent colour goes through the same conversion, so a pixel matches when both
        // end as the same shown colour. The inner look has no transparent colour, which stops the
        // recursion after one call.
        if (look.transparent &&
            shown ==
                DeviceColour(*look.transparent, IconLook{look.depth, look.colourTable, {}}, screen))
            return screen;
        return shown;
    }
    // The highest shade number is 1, 3 or 15; an index past the table falls back to sixteen grays.
    const int last = GrayLevels[std::min<std::size_t>(look.depth, GrayLevels.size() - 1)] - 1;
    // Dark pixels get high shades, rounded: with last 3, luminance 128 gives (127 * 3 + 127) / 255
    // = 1 and 127 gives 2.
    const int shade = ((255 - Luminance(pixel)) * last + 127) / 255;
    return shaded(screen, shade, last);
}

Canvas DrawIconPreview(const Canvas* picture, IconSize size, const IconLook& look,
                       const PaintDisplay& display) {
    const int z = std::max(1, display.zoom);
    const PreviewBox box = IconPreviewBox(size);
    Canvas view(box.width * z, box.height * z, display.background);
    if (!picture)
        return view;
    // Negative when the picture is larger than the box: 32 wide in 25 gives -3, so the loop shows
    // picture columns 3 to 27.
    const int left = (box.width - picture->width()) / 2;
    const int top = (box.height - picture->height()) / 2;
    for (int y = std::max(0, top); y < std::min(box.height, top + picture->height()); ++y)
        for (int x = std::max(0, left); x < std::min(box.width, left + picture->width()); ++x)
            view.fillRect(
                {x * z, y * z, (x + 1) * z, (y + 1) * z},
                DeviceColour(picture->pixel(x - left, y - top), look, display.background));
    return view;
}

std::optional<std::string> IconSizeWarning(IconSize size, const std::string& file, int width,
                                           int height) {
    auto fits = [&](const auto& sizes) {
        return std::any_of(sizes.begin(), sizes.end(), [&](const AcceptedSize& s) {
            return s.width == width && s.height == height;
        });
    };
    if (size == LargeIcon ? fits(LargeSizes) : fits(SmallSizes))
        return std::nullopt;
    return Format("{Icon of an unusual size}\n\nThe picture {%s} is %d x %d pixels. The launcher "
                  "shows large icons of {32 x 32} pixels and small icons of {15 x 9} pixels.\n\n"
                  "It is used as the %s icon all the same.",
                  file.c_str(), width, height, size == LargeIcon ? "large" : "small");
}

} // namespace quillane
