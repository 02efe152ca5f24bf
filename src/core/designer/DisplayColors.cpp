/*
 * Picks colours and the grid step from the display settings; without colour the form frames are
 * black, and a gridSize of 0 gives a step of 4.
 */
#include "core/designer/DisplayColors.h"

namespace quillane {

Colour Ink(const PaintDisplay& display, bool usable) {
    return usable ? Black : display.usable;
}

Colour FrameInk(const PaintDisplay& display) {
    return display.isColor ? Navy : Black;
}

int GridStep(const PaintDisplay& display) {
    return display.gridSize > 0 ? display.gridSize : DefaultGridSize;
}

FontColours FontColoursOf(const PaintDisplay& display) {
    return {display.background, display.usable};
}

} // namespace quillane
