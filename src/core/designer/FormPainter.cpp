/*
 * Paints the surface of the form itself, without its controls. Both entry points prepare the
 * title, size the surface and measure the title, work out a FormGeometry and hand it to the shared
 * PaintFormWith. The designer and the previews differ only in that geometry and in the zoom used
 * for the title, so a change of layout belongs in the geometry functions and a change of painting
 * order in PaintFormWith.
 */
#include "core/designer/FormPainter.h"

#include "core/designer/PalmText.h"
#include "core/designer/Primitives.h"
#include "core/designer/Symbols.h"

#include <string>

namespace quillane {

namespace {

// Where the parts of a form land on its surface; `unit` is one Palm pixel there.
struct FormGeometry {
    int unit = 1;
    // From the surface's edge to the Palm screen's top-left corner, in surface pixels.
    int margin = 0;
    Rect frame;
    Rect rule;
    Rect tab;
    Rect bar;
    int titleX = 0;
    int titleY = 0;
    int infoX = 0;
    int infoY = 0;
    // One-pixel rings that make up the red border; the designer uses as many as the zoom.
    int borderRings = 1;
    bool grid = false;
};

FormGeometry DesignerGeometry(const FormLook& form, int z, int tw) {
    FormGeometry g;
    g.unit = z;
    g.margin = DesignerMargin * z;
    g.borderRings = z;
    g.grid = form.grid;
    // A modal form has a frame two units wide whatever frameWidth says.
    const int l = form.modal ? 2 : form.frameWidth;
    // The frame grows outwards from the form's rectangle. At zoom 2, with x 0, w 160 and a frame
    // width of 1, the margin is 8 and the frame runs from 6 to 330.
    const int x = form.x * z + g.margin - l * z;
    const int y = form.y * z + g.margin - l * z;
    const int w = form.w * z + 2 * l * z;
    const int h = form.h * z + 2 * l * z;
    g.frame = {x, y, x + w, y + h};
    if (form.modal) {
        g.bar = {x + z, y + z, x + w - z, y + 14 * z};
        g.titleX = x + (w - tw) / 2;
        g.titleY = y + 2 * z;
        g.infoX = x + w - 15 * z;
        g.infoY = y + 2 * z;
    } else {
        // Back inside the frame, where the title tab starts.
        const int bx = x + form.frameWidth * z;
        const int by = y + form.frameWidth * z;
        g.rule = {bx, by + 13 * z, x + w, by + 15 * z};
        // Three units of room on each side of the title: a 40-pixel title at zoom 2 gives a tab 52
        // wide, with the text 6 pixels in.
        g.tab = {bx, by, bx + tw + 6 * z, by + 13 * z};
        g.titleX = bx + 3 * z;
        g.titleY = by + 2 * z;
    }
    return g;
}

FormGeometry PreviewGeometry(const FormLook& form, int tw) {
    // The unit and ring count of 1 and the switched-off grid are the defaults, which is why
    // form.grid has no effect on a preview.
    FormGeometry g;
    g.margin = DesignerMargin;
    const int x = form.x + DesignerMargin;
    const int y = form.y + DesignerMargin;
    const int w = form.w;
    // Two pixels outside the form on each side, for modal and other forms alike: x 0 and w 160
    // give 2 to 166.
    g.frame = {x - 2, y - 2, x + w + 2, y + form.h + 2};
    if (form.modal) {
        // A two-pixel pen line at y + 11 covers rows y + 10 and y + 11.
        g.rule = {x + 1, y + 10, x + w - 1, y + 12};
        g.bar = {x + 1, y + 1, x + w, y + 12};
        g.titleX = x + (w - tw) / 2;
        g.titleY = y;
        g.infoX = x + w - 13;
        g.infoY = y;
    } else {
        g.rule = {x + 1, y + 13, x + w - 1, y + 15};
        g.tab = {x, y, x + tw + 6, y + 13};
        g.titleX = x + 3;
        g.titleY = y + 2;
    }
    return g;
}

void PaintFormWith(Canvas& surface, const PaintDisplay& display, const FormLook& form,
                   const FormGeometry& g, const std::string& title) {
    const Colour frameInk = FrameInk(display);
    const int u = g.unit;
    const int screen = PalmScreenSize * u;
    // Without this the screen area keeps the window colour the surface was cleared with.
    if (form.fillScreen)
        surface.fillRect({g.margin, g.margin, g.margin + screen, g.margin + screen},
                         display.background);
    PaintFormFrame(surface, g.frame.left, g.frame.top, g.frame.width(), g.frame.height(),
                   form.modal, u, form.frameWidth, frameInk);

    if (!title.empty()) {
        surface.fillRect(g.rule, frameInk);
        surface.fillRect(form.modal ? g.bar : g.tab, frameInk);
        surface.setFillColour(frameInk);
        // The title is drawn in the background colour on the ink-filled bar or tab.
        surface.setInkColour(display.background);
        DrawPalmText(surface, g.titleX, g.titleY, title, u, form.font, true, true);
        if (!form.modal) {
            // Clearing one unit at each upper corner makes the tab look rounded.
            surface.fillRect({g.tab.left, g.tab.top, g.tab.left + u, g.tab.top + u},
                             display.background);
            surface.fillRect({g.tab.right - u, g.tab.top, g.tab.right, g.tab.top + u},
                             display.background);
        }
        // The information symbol stands in the title bar, so a modal form without a title shows
        // none even with a help ID.
        if (form.modal && form.helpId != 0) {
            surface.setFillColour(display.background);
            DrawSymbol(surface, g.infoX, g.infoY, Symbol11Font, InformationGlyph, u, frameInk);
        }
    }
    surface.setFillColour(display.background);

    // Ring 0 lies just outside the screen and the others follow outwards: at zoom 2 they span 7 to
    // 329 and 6 to 330.
    if (form.redFrame)
        for (int i = 0; i < g.borderRings; ++i)
            surface.frameRect({g.margin - 1 - i, g.margin - 1 - i, g.margin + screen + i + 1,
                               g.margin + screen + i + 1},
                              display.border);
    // Painted last, so the points lie over the frame and the title too.
    if (g.grid)
        PaintGrid(surface, display, g.margin, u);
}

// Sizes and clears the surface, selects the title font and gives the title's width.
int PrepareFormSurface(Canvas& surface, const PaintDisplay& display, const FormLook& form, int z,
                       int titleZoom, const std::string& title) {
    const int side = (2 * DesignerMargin + PalmScreenSize) * z;
    surface.resize(side, side, display.window);
    SelectPalmFont(surface, titleZoom, form.font, true);
    return PalmTextWidth(surface, title, titleZoom, form.font, false);
}

} // namespace

void PaintForm(Canvas& surface, const PaintDisplay& display, const FormLook& form, int z) {
    const std::string title = PrepareControlText(form.title);
    // The width must be known before the geometry, which centres a modal title and sizes the tab
    // by it.
    const int tw = PrepareFormSurface(surface, display, form, z, z, title);
    PaintFormWith(surface, display, form, DesignerGeometry(form, z, tw), title);
}

void PaintPreviewForm(Canvas& surface, const PaintDisplay& display, const FormLook& form, int z) {
    const std::string title = PrepareControlText(form.title);
    // The zoom sizes only the surface here. At zoom 2 it is 336 pixels square, while the form is
    // drawn in the upper left at one pixel per Palm pixel.
    const int tw = PrepareFormSurface(surface, display, form, z, 1, title);
    PaintFormWith(surface, display, form, PreviewGeometry(form, tw), title);
}

void PaintGrid(Canvas& surface, const PaintDisplay& display, int m, int z) {
    const int step = GridStep(display) * z;
    const int end = m + PalmScreenSize * z;
    // A filled grid point covers a whole Palm pixel, otherwise a single surface pixel.
    const int dot = display.fillGrid ? z : 1;
    // The end is exclusive: a step of 8 at zoom 2 gives 320 / 16 = 20 points in each direction,
    // none on the far edge.
    for (int b = m; b < end; b += step)
        for (int a = m; a < end; a += step)
            surface.fillRect({a, b, a + dot, b + dot}, display.gridColour);
}

} // namespace quillane
