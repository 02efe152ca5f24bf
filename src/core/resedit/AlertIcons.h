#pragma once

#include "core/designer/Canvas.h"

namespace quillane {

// The alert icons are square pictures of this many Palm pixels.
inline constexpr int AlertIconSize = 20;

// Whether the alert type (0 information, 1 confirmation, 2 warning, 3 error) has an icon.
bool HasAlertIcon(int type);
// Whether Palm pixel (column, row) of the type's icon is set; false outside the icon.
bool AlertIconPixel(int type, int column, int row);
// The icon at screen position (x, y), each Palm pixel a z x z square in `ink`; the clear
// pixels leave what is below. A type without an icon draws nothing.
void PaintAlertIcon(Canvas& canvas, int x, int y, int type, int z, Colour ink);

} // namespace quillane
