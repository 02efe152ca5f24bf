#include "core/resedit/AlertRender.h"

#include "core/designer/FormPainter.h"
#include "core/designer/PaintControl.h"
#include "core/designer/Painters.h"
#include "core/designer/PalmText.h"
#include "core/project/Sections.h"
#include "core/resedit/AlertIcons.h"
#include "core/resedit/AlertLayout.h"
#include "core/shell/DesignerDisplay.h"
#include "core/shell/WindowLayout.h"

#include <algorithm>

namespace quillane {

namespace {

// Palm pixel (x, y) of the screen on the form's surface.
int OnSurface(int palm, int z) {
    return (palm + DesignerMargin) * z;
}

} // namespace

int AlertClientSide(int zoom) {
    return *DesignerClientSide(SectionAlerts, zoom);
}

Canvas PaintAlert(const AlertValues& values, const PaintDisplay& display, int zoom) {
    const int z = std::clamp(zoom, DesignerDisplay::MinZoom, DesignerDisplay::MaxZoom);
    const AlertLayout layout = LayoutAlert(values);

    FormLook look;
    look.x = layout.dialog.left;
    look.y = layout.dialog.top;
    look.w = layout.dialog.width();
    look.h = layout.dialog.height();
    look.title = values.title;
    look.font = AlertMessageFont;
    look.modal = true;
    // The device marks an alert with help in its title bar, as it does a form.
    look.helpId = values.helpId;
    look.redFrame = display.redFrame;
    Canvas surface;
    PaintForm(surface, display, look, z);

    // The dialog is a window of its own on the device: what it holds is cut at its edges,
    // and a row of buttons too wide for it leaves its frame whole.
    surface.setClip({OnSurface(layout.dialog.left, z), OnSurface(layout.dialog.top, z),
                     OnSurface(layout.dialog.right, z), OnSurface(layout.dialog.bottom, z)});
    PaintAlertIcon(surface, OnSurface(layout.icon.left, z), OnSurface(layout.icon.top, z),
                   values.type, z, Black);

    surface.setFillColour(display.background);
    SelectPalmFont(surface, z, AlertMessageFont, true);
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        DrawPalmText(surface, OnSurface(layout.messageLeft, z),
                     OnSurface(layout.messageTop + AlertLineHeight * static_cast<int>(i), z),
                     layout.lines[i], z, AlertMessageFont, true);

    for (const AlertButtonBox& button : layout.buttons) {
        Canvas view;
        SizeView(view, button.box.width() * z, button.box.height() * z, display.background);
        PaintButton(view, display, button.label, z, FramePlain, AlertButtonFont, true);
        surface.copyScaled(view, view.bounds(), OnSurface(button.box.left, z),
                           OnSurface(button.box.top, z), 1, 0, 0);
    }
    surface.resetClip();

    const int side = AlertClientSide(z);
    Canvas client(side, side, display.window);
    client.copyScaled(surface, surface.bounds(), FormSurfaceOffset, FormSurfaceOffset, 1, 0, 0);
    return client;
}

Canvas RenderAlert(const ProjectNode& alertNode, const PaintDisplay& display, int zoom) {
    return PaintAlert(ReadAlert(alertNode).values, display, zoom);
}

} // namespace quillane
