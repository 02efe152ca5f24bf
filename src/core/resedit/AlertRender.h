#pragma once

#include "core/designer/Canvas.h"
#include "core/designer/DisplayColors.h"
#include "core/project/ProjectTree.h"
#include "core/resedit/AlertRecord.h"

#include <string_view>

namespace quillane {

// The alert designer's client side at zoom z: the Palm screen with its margin, placed as
// the form designer places it.
int AlertClientSide(int zoom);

// The designer window's whole client area with the alert as the device shows it: the modal
// dialog at the bottom of the screen, its title, the icon of its type, the wrapped message
// and the row of buttons. `zoom` (1 to 3) takes the place of the display's own; the grid is
// never drawn. Needs the built-in fonts.
Canvas PaintAlert(const AlertValues& values, const PaintDisplay& display, int zoom);

// The alert as its designer shows it when it opens; what cannot be read shows the values of
// a new alert (ReadAlert names it).
Canvas RenderAlert(const ProjectNode& alertNode, const PaintDisplay& display, int zoom);

} // namespace quillane
