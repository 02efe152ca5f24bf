/*
 * Paints one designer element into its own view surface and keeps the element's record and its
 * view in step. PaintControl is the way in: a form goes straight to PaintFormElement, while any
 * other kind first has its geometry carried from record to view or back, then gets a resized
 * surface, and then goes to PaintByKind, which picks the painter. The record holds the rectangle
 * inside the frame and the view the one around it, with FrameGrowthSteps giving the difference.
 * Some painters resize the surface again, so a view's final size is known only after painting.
 */
#include "core/designer/PaintControl.h"

#include "core/designer/FormPainter.h"
#include "core/designer/Painters.h"

#include <algorithm>

namespace quillane {

namespace {

constexpr int FormTitleFont = 1;
// Far beyond any Palm screen, yet small enough that screen arithmetic cannot overflow, so a
// damaged record draws off the surface instead of failing.
constexpr int MaxPalmCoordinate = 10000;

int Bounded(int palm) {
    return std::clamp(palm, -MaxPalmCoordinate, MaxPalmCoordinate);
}

bool CanBeGraphical(int kind) {
    return kind == KindButton || kind == KindRepeatButton || kind == KindPopupTrigger ||
           kind == KindPushButton || kind == KindSelectorTrigger;
}

void PaintFormElement(PaintContext& context, CONTROL& form, int z) {
    FormLook look;
    look.x = Bounded(form.x);
    look.y = Bounded(form.y);
    look.w = Bounded(form.w);
    look.h = Bounded(form.h);
    look.title = form.text;
    look.font = FormTitleFont;
    look.modal = form.modal;
    look.frameWidth = Bounded(form.frameWidth);
    look.helpId = form.helpId;
    look.grid = context.display.grid;
    look.redFrame = context.display.redFrame;
    look.fillScreen = true;
    // The surface stays at this fixed offset wherever the form lies on the Palm screen; the form's
    // own position reaches the painter through the look instead.
    form.view.left = FormSurfaceOffset;
    form.view.top = FormSurfaceOffset;
    if (context.preview)
        PaintPreviewForm(form.view.surface, context.display, look, z);
    else
        PaintForm(form.view.surface, context.display, look, z);
    context.form = &form;
}

std::string BitmapFileOf(const PaintContext& context, int bitmapId) {
    if (!context.tree)
        return {};
    return FindBitmapFile(*context.tree, bitmapId, context.display.isColor);
}

void PaintByKind(PaintContext& context, CONTROL& c, int z) {
    const PaintDisplay& display = context.display;
    Canvas& view = c.view.surface;
    if (CanBeGraphical(c.kind) && c.graphical && !context.preview) {
        PaintGraphicBitmap(view, display, context.pictures, BitmapFileOf(context, c.bitmapId), z);
        return;
    }
    switch (c.kind) {
    case KindButton:
    case KindRepeatButton:
        PaintButton(view, display, c.text, z, FrameKindOf(c), c.font, c.usable);
        break;
    case KindLabel:
        PaintLabel(view, display, c.text, z, c.font, c.usable);
        break;
    case KindField:
        PaintField(view, display, z, c.font, c.usable, c.singleLine, c.underlined);
        break;
    case KindCheckBox:
        PaintCheckBox(view, display, c.text, c.checked, z, c.font, c.usable);
        break;
    case KindFormBitmap:
        PaintFormBitmap(view, display, context.pictures,
                        context.preview ? std::string() : BitmapFileOf(context, c.bitmapId), z);
        break;
    case KindGadget:
        PaintGadget(view, display, z, c.usable);
        break;
    case KindGraffitiShift:
        PaintGraffitiShift(view, display, z);
        break;
    case KindList:
        // The painter sets the view's height itself, so the record's height is read back
        // afterwards. At zoom 2, three visible lines of 22 pixels make a view of 3 * 22 + 4 = 70
        // pixels, and the record gets 70 / 2 - 2 = 33.
        PaintList(view, display, z, c.font, c.usable, c.visibleItems, c.items);
        // The record holds the lines' height; the frame around them is the view's growth,
        // as for every framed kind, so that painting again gives the same record.
        c.h = view.height() / z - 2 * FrameGrowthSteps(c, context.preview);
        break;
    case KindPopupTrigger:
        PaintPopupTrigger(view, display, c.text, z, c.font, c.usable);
        break;
    case KindPushButton:
        PaintPushButton(view, display, c.text, z, c.font, c.usable);
        break;
    case KindSelectorTrigger:
        PaintSelectorTrigger(view, display, c.text, z, c.font, c.usable);
        break;
    case KindTable:
        PaintTable(view, display, z, c.rows, c.columns, c.columnWidths);
        break;
    case KindScrollBar:
        PaintScrollBar(view, display, z, c.usable, c.x, c.y);
        break;
    default:
        break;
    }
}

} // namespace

int DisplayZoom(const PaintDisplay& display) {
    return std::clamp(display.zoom, 1, 3);
}

int DesignerOrigin(int z) {
    return DesignerMargin * z + FormSurfaceOffset;
}

int FrameGrowthSteps(const CONTROL& control, bool preview) {
    const bool plain = preview || !control.graphical;
    switch (control.kind) {
    case KindButton:
    case KindRepeatButton:
        if (preview)
            return FrameKindOf(control) == FrameBold ? 2 : 1;
        // The frame kind's number serves as the thickness in Palm pixels. A graphical control has
        // no frame, so its view is no larger than its record.
        return plain ? FrameKindOf(control) : 0;
    case KindPushButton:
    case KindSelectorTrigger:
        return plain ? 1 : 0;
    case KindList:
    case KindTable:
        return 1;
    default:
        return 0;
    }
}

void PaintControl(PaintContext& context, CONTROL& control, bool fromView) {
    const int z = DisplayZoom(context.display);
    if (control.kind == KindForm) {
        PaintFormElement(context, control, z);
        return;
    }
    ControlView& view = control.view;
    const int o = DesignerOrigin(z);
    if (fromView) {
        // These divisions drop any part of a Palm pixel, and the view is then placed again from
        // the results, so it snaps to the Palm grid: at zoom 2, a view 25 pixels right of the
        // origin gives x = 12 and moves to 24.
        control.w = view.width() / z;
        control.h = view.height() / z;
        control.x = (view.left - o) / z;
        control.y = (view.top - o) / z;
    }
    view.left = Bounded(control.x) * z + o;
    view.top = Bounded(control.y) * z + o;
    // A zero or negative width still gives a surface one pixel wide. The limit applies before the
    // frame is added, so a frame can take the view past it.
    int width = std::clamp(Bounded(control.w) * z, 1, MaxViewSize);
    int height = std::clamp(Bounded(control.h) * z, 1, MaxViewSize);

    const int steps = FrameGrowthSteps(control, context.preview);
    // Only one side is adjusted, depending on the direction. With one frame step at zoom 2, a
    // record of x = 10 and w = 40 gets a view 18 pixels from the origin and 84 wide; read back,
    // that is x = 9 and w = 42, which the steps turn into 10 and 40 again.
    if (fromView) {
        control.x += steps;
        control.y += steps;
        control.w -= 2 * steps;
        control.h -= 2 * steps;
    } else {
        view.left -= steps * z;
        view.top -= steps * z;
        width += 2 * steps * z;
        height += 2 * steps * z;
    }
    // A scroll bar is an odd number of Palm pixels wide, so that its arrows have a tip.
    if (control.kind == KindScrollBar && (width / z) % 2 == 0)
        width += z;
    view.surface.resize(width, height, context.display.background);
    PaintByKind(context, control, z);
}

} // namespace quillane
