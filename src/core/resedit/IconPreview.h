#pragma once

#include "core/designer/DisplayColors.h"
#include "core/resedit/HeadFields.h"

#include <optional>
#include <string>

namespace quillane {

// The box a preview shows an icon in, in Palm pixels: 32 x 32 for the large icons and
// 25 x 17 for the small ones, a little larger than the small icon itself.
struct PreviewBox {
    int width = 0;
    int height = 0;
};
PreviewBox IconPreviewBox(IconSize size);

// How a picture at one of the four icon depths looks on the device.
struct IconLook {
    std::size_t depth = 0;
    // The picture brings its own colours (colour depth only); otherwise the system palette.
    bool colourTable = false;
    // Pixels of this colour show the screen behind the icon (colour depth only).
    std::optional<Colour> transparent;
};

// One pixel as the device shows it on a screen of colour `screen`: black and white and the
// four and sixteen grays shade from the screen colour to black by the pixel's brightness; the
// colour depth takes the nearest system palette colour, or the pixel itself with a colour
// table.
Colour DeviceColour(Colour pixel, const IconLook& look, Colour screen);

// The icon centred in its preview box (cut where it is larger) on the display's background,
// each Palm pixel `display.zoom` pixels square; without a picture the empty box.
Canvas DrawIconPreview(const Canvas* picture, IconSize size, const IconLook& look,
                       const PaintDisplay& display);

// The warning that names the sizes the launcher shows when a picture has another size.
std::optional<std::string> IconSizeWarning(IconSize size, const std::string& file, int width,
                                           int height);

} // namespace quillane
