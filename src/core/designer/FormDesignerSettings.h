#pragma once

#include "core/designer/FormDesigner.h"
#include "core/shell/DesignerDisplay.h"
#include "core/shell/Settings.h"

namespace quillane {

// The designer's values from the settings, with grid, red frame and zoom as the View menu
// has them for this run.
DesignerSettings DesignerSettingsFrom(const Settings& settings, const DesignerDisplay& display,
                                      const SystemColorTable& system = ClassicSystemColors());

// The settings' display values with the View menu's grid, red frame and zoom.
PaintDisplay WithViewValues(PaintDisplay display, const DesignerDisplay& view);

} // namespace quillane
