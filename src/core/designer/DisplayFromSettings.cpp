/*
 * Builds the painters' PaintDisplay from the stored settings: colours are resolved through the
 * system colour table and repacked as canvas pixels, while the flags and the grid size are copied
 * as they stand.
 */
#include "core/designer/DisplayFromSettings.h"

#include "core/shell/DesignerDisplay.h"

namespace quillane {

namespace {
constexpr ColorRef ButtonFaceColor = SystemColorFlag | 15u;
} // namespace

Colour CanvasColour(ColorRef colour, const SystemColorTable& system) {
    // A ColorRef may be a flagged system colour index, so it is resolved before its red, green and
    // blue are taken.
    const ColorRef plain = ResolveColor(colour, system);
    return Rgb(RedOf(plain), GreenOf(plain), BlueOf(plain));
}

PaintDisplay PaintDisplayFromSettings(const DisplaySettings& settings,
                                      const SystemColorTable& system) {
    PaintDisplay display;
    display.background = CanvasColour(settings.colors.color, system);
    display.gridColour = CanvasColour(settings.colors.gridColor, system);
    display.usable = CanvasColour(settings.colors.usable, system);
    display.border = CanvasColour(settings.colors.rect, system);
    display.window = CanvasColour(ButtonFaceColor, system);
    display.isColor = settings.isColor;
    display.gridSize = settings.gridSize;
    display.fillGrid = settings.fillGrid;
    display.grid = settings.grid;
    display.redFrame = settings.redFrame;
    // The settings keep the zoom as the index of its menu item.
    DesignerDisplay zoom;
    // The index counts from 0, so 1 asks for zoom 2; the value is read back from DesignerDisplay,
    // which has the last word.
    zoom.setZoom(settings.zoom + 1);
    display.zoom = zoom.zoom;
    return display;
}

} // namespace quillane
