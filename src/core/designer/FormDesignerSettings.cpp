/*
 * Gathers the designer's values from the stored settings and the View menu's state for this run;
 * where both have a value, the View menu's wins.
 */
#include "core/designer/FormDesignerSettings.h"

#include "core/designer/DisplayFromSettings.h"

namespace quillane {

PaintDisplay WithViewValues(PaintDisplay display, const DesignerDisplay& view) {
    display.grid = view.grid;
    display.redFrame = view.redFrame;
    display.zoom = view.zoom;
    return display;
}

DesignerSettings DesignerSettingsFrom(const Settings& settings, const DesignerDisplay& display,
                                      const SystemColorTable& system) {
    // The picture loader and the placeholder are not part of the settings, so they stay null in
    // the result and the caller has to supply them.
    DesignerSettings designer;
    designer.display = WithViewValues(PaintDisplayFromSettings(settings.display, system), display);
    designer.relative = settings.display.relative;
    designer.fillSelector = settings.display.fillSelector;
    designer.controlType = settings.options.controlType;
    designer.selNorm = CanvasColour(settings.display.colors.selNorm, system);
    designer.selLock = CanvasColour(settings.display.colors.selLock, system);
    designer.selBorder = CanvasColour(settings.display.colors.selBorder, system);
    return designer;
}

} // namespace quillane
