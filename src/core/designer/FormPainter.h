#pragma once

#include "core/designer/Canvas.h"
#include "core/designer/DisplayColors.h"
#include "core/shell/WindowLayout.h"

#include <string_view>

namespace quillane {

// What a form's surface shows besides its controls. x, y, w, h: the form's rectangle.
struct FormLook {
    int x = 0;
    int y = 0;
    int w = PalmScreenSize;
    int h = PalmScreenSize;
    std::string_view title;
    int font = 1;
    bool modal = false;
    int frameWidth = 0;
    int helpId = 0;
    bool grid = false;
    bool redFrame = false;
    bool fillScreen = true;
};

// The form on its surface at zoom z: the surface becomes (2 * 4 + 160) * z square.
void PaintForm(Canvas& surface, const PaintDisplay& display, const FormLook& form, int z);
// The previews' form: drawn at zoom 1 on a surface of the same size, never with a grid.
void PaintPreviewForm(Canvas& surface, const PaintDisplay& display, const FormLook& form, int z);
// Grid points every grid step from the screen's top-left corner at (m, m).
void PaintGrid(Canvas& surface, const PaintDisplay& display, int m, int z);

} // namespace quillane
