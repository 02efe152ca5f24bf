#pragma once

#include "core/designer/BitmapPainters.h"
#include "core/designer/Control.h"
#include "core/designer/DisplayColors.h"

namespace quillane {

// Where the form's surface sits in the designer window.
inline constexpr int FormSurfaceOffset = 2;

// What painting an element needs from the surface it is shown on.
struct PaintContext {
    PaintDisplay display;
    // For the pictures of bitmap IDs; none finds no picture.
    const ProjectTree* tree = nullptr;
    PictureSource pictures;
    // The previews' differences: their own form, placeholders for form bitmaps, graphical
    // controls drawn plain, and at least one frame step for every button.
    bool preview = false;
    // Set to the form's CONTROL when the form is painted.
    CONTROL* form = nullptr;
};

// The zoom the display asks for, kept to 1 to 3.
int DisplayZoom(const PaintDisplay& display);
// Screen position of Palm pixel (0, 0) in the designer window.
int DesignerOrigin(int z);
// Palm pixels of frame around the element's rectangle on every side.
int FrameGrowthSteps(const CONTROL& control, bool preview);

// Paints one element into its own view. From the record, the view is placed from the
// record; from the view, the record takes the view's geometry. Only this element's view
// changes, so a designer repaints just the element that changed.
void PaintControl(PaintContext& context, CONTROL& control, bool fromView);

} // namespace quillane
