#pragma once

#include "core/designer/Canvas.h"
#include "core/designer/FontColours.h"

namespace quillane {

// The display settings the painters read, copied from the settings by their owner.
struct PaintDisplay {
    Colour background = White;              // "Color": the Palm screen and control background
    Colour gridColour = Rgb(128, 128, 128); // "GridColor"
    Colour usable = Rgb(192, 192, 192);     // "Usable": ink of controls that are not usable
    Colour border = Rgb(255, 0, 0);         // "Rect": the red frame around the screen
    Colour window = Rgb(240, 240, 240);     // the platform's window face around the screen
    bool isColor = true;
    int gridSize = 4;
    bool fillGrid = false;
    bool grid = true;
    bool redFrame = true;
    int zoom = 2;
};

inline constexpr Colour Navy = Rgb(0, 0, 128);
inline constexpr int DefaultGridSize = 4;

// Text, frames and marks of an element.
Colour Ink(const PaintDisplay& display, bool usable);
// Form frames, title bars and the selected list item.
Colour FrameInk(const PaintDisplay& display);
// The grid step in Palm pixels; a size that is not positive counts as the default.
int GridStep(const PaintDisplay& display);
// The colours the text layer takes from the same settings.
FontColours FontColoursOf(const PaintDisplay& display);

} // namespace quillane
