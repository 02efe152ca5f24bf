#pragma once

#include "core/designer/DisplayColors.h"
#include "core/shell/Colors.h"
#include "core/shell/Settings.h"

namespace quillane {

// The painters' view of the "Display" settings; system colours resolve through `system`,
// which also gives the window face around the Palm screen.
PaintDisplay PaintDisplayFromSettings(const DisplaySettings& settings,
                                      const SystemColorTable& system = ClassicSystemColors());

// A settings colour as a canvas pixel.
Colour CanvasColour(ColorRef colour, const SystemColorTable& system);

} // namespace quillane
