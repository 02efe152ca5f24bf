/*
 * Draws a string resource as text in a modal dialog, at a chosen zoom. RenderString reads the
 * node's values and passes them to PaintStringTips, which wraps the lines through LayOutTips,
 * paints the dialog, text, button and arrows on one surface, and then copies that surface into a
 * square client canvas. Layout is worked out in Palm pixels; OnSurface turns each position into
 * surface pixels just before drawing.
 */
#include "core/resedit/StringTips.h"

#include "core/designer/FormPainter.h"
#include "core/designer/PaintControl.h"
#include "core/designer/Painters.h"
#include "core/designer/PalmText.h"
#include "core/designer/Symbols.h"
#include "core/project/Sections.h"
#include "core/resedit/PalmWrap.h"
#include "core/shell/DesignerDisplay.h"
#include "core/shell/WindowLayout.h"

#include <algorithm>

namespace quillane {

namespace {

// Palm pixel `palm` of the screen on the form's surface.
int OnSurface(int palm, int z) {
    // The margin is added before scaling, so it grows with the zoom: with a margin of 4, Palm
    // pixel 7 at zoom 2 lands at (7 + 4) * 2 = 22.
    return (palm + DesignerMargin) * z;
}

Rect OnSurface(const Rect& palm, int z) {
    return {OnSurface(palm.left, z), OnSurface(palm.top, z), OnSurface(palm.right, z),
            OnSurface(palm.bottom, z)};
}

} // namespace

TipsLayout LayOutTips(const std::vector<std::string>& stored) {
    TipsLayout layout;
    // One line more than the dialog shows tells whether the text goes on.
    layout.lines =
        WrapPalmLines(stored, TipsTextRight - TipsTextLeft, TipsTextFont, TipsVisibleLines + 1);
    // Eleven wrapped lines fit and show no arrows; a twelfth sets the flag and is then cut off.
    layout.scrolls = layout.lines.size() > TipsVisibleLines;
    if (layout.scrolls)
        layout.lines.resize(TipsVisibleLines);
    return layout;
}

int StringClientSide(int zoom) {
    return *DesignerClientSide(SectionStrings, zoom);
}

Canvas PaintStringTips(const StringValues& values, const PaintDisplay& display, int zoom) {
    // Everything below uses z, so text, button, arrows and client side stay at one zoom even when
    // the argument is out of range.
    const int z = std::clamp(zoom, DesignerDisplay::MinZoom, DesignerDisplay::MaxZoom);
    const TipsLayout layout = LayOutTips(values.lines);

    FormLook look;
    look.x = TipsDialog.left;
    look.y = TipsDialog.top;
    look.w = TipsDialog.width();
    look.h = TipsDialog.height();
    look.title = TipsTitle;
    look.font = TipsTextFont;
    look.modal = true;
    look.redFrame = display.redFrame;
    Canvas surface;
    PaintForm(surface, display, look, z);

    // The dialog is a window of its own on the device: nothing it holds reaches its frame.
    // So the arrows, drawn opaque, leave the frame as a transparent picture would.
    surface.setClip(OnSurface(TipsDialog, z));
    surface.setFillColour(display.background);
    SelectPalmFont(surface, z, TipsTextFont, true);
    // The eleventh line starts at 18 + 11 * 10 = 128 and ends before 139, which keeps it above the
    // button's top at 142.
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        DrawPalmText(surface, OnSurface(TipsTextLeft, z),
                     OnSurface(TipsFirstLineTop + TipsLineHeight * static_cast<int>(i), z),
                     layout.lines[i], z, TipsTextFont, true);

    const Rect done = OnSurface(TipsDoneButton, z);
    Canvas button;
    // The button is painted on a canvas of its own size and then copied to its place on the
    // surface.
    SizeView(button, done.width(), done.height(), display.background);
    PaintButton(button, display, TipsDoneLabel, z, FramePlain, TipsDoneFont, true);
    surface.copyScaled(button, button.bounds(), done.left, done.top, 1, 0, 0);

    if (layout.scrolls) {
        const int x = OnSurface(TipsArrowsLeft, z);
        const int y = OnSurface(TipsArrowsTop, z);
        surface.setFillColour(display.background);
        DrawSymbol(surface, x, y, TipsArrowFont, TipsArrowUpGlyph, z, Black);
        // The second arrow starts one symbol height below the first, measured at the same zoom, so
        // the two stack without a gap.
        DrawSymbol(surface, x, y + SymbolHeight(TipsArrowFont, z), TipsArrowFont,
                   TipsArrowDownGlyph, z, Black);
    }
    surface.resetClip();

    const int side = StringClientSide(z);
    Canvas client(side, side, display.window);
    client.copyScaled(surface, surface.bounds(), FormSurfaceOffset, FormSurfaceOffset, 1, 0, 0);
    return client;
}

Canvas RenderString(const ProjectNode& node, const PaintDisplay& display, int zoom) {
    return PaintStringTips(ReadString(node).values, display, zoom);
}

} // namespace quillane
