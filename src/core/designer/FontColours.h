#pragma once

#include "core/designer/Canvas.h"

namespace quillane {

// The two display colours the fonts depend on: `form` is the form background ("Color"),
// `usable` the colour of controls that are not usable ("Usable"). The settings layer
// installs the user's values; fonts built from them keep the colours of that moment.
struct FontColours {
    Colour form = White;
    Colour usable = Rgb(0xC0, 0xC0, 0xC0);
};

void SetFontColours(const FontColours& colours);
const FontColours& CurrentFontColours();

} // namespace quillane
