/*
 * Draws the tool picture of a control kind from made-up sample controls. Samples builds the
 * CONTROL records, PaintControl paints each one into its own view, and the view surfaces are then
 * copied, centred as one group, onto a square canvas. The painted view rectangles, not the sizes
 * asked for in the samples, decide where the group lands. While this runs, the shared font colours
 * are replaced by those of a default display, and they are put back on return.
 */
#include "core/designer/ControlKindPictures.h"

#include "core/designer/FontColours.h"
#include "core/designer/PaintControl.h"

#include <algorithm>
#include <vector>

namespace quillane {

namespace {

constexpr int StandardFont = 0;
constexpr int Symbol7Font = 5;
constexpr const char* ScrollUp = "\x01";
constexpr const char* ScrollDown = "\x02";

CONTROL Sample(int kind, int x, int y, int w, int h, std::string text = {}) {
    CONTROL control = PlacedControl(kind, x, y, w, h);
    control.font = StandardFont;
    control.text = std::move(text);
    return control;
}

// Sized so that a sample reads at a glance and fits the square with its frame.
std::vector<CONTROL> Samples(int kind) {
    std::vector<CONTROL> samples;
    switch (kind) {
    case KindButton: {
        CONTROL button = Sample(kind, 0, 0, 20, 12, "OK");
        button.frame = true;
        button.plainFrame = true;
        samples.push_back(button);
        break;
    }
    case KindLabel:
        // Width and height stay 0 here; the centring later reads the view rectangle that exists
        // after painting, not w and h.
        samples.push_back(Sample(kind, 0, 0, 0, 0, "Abc"));
        break;
    case KindField: {
        CONTROL field = Sample(kind, 0, 0, 22, 22);
        field.underlined = true;
        samples.push_back(field);
        break;
    }
    case KindCheckBox: {
        CONTROL box = Sample(kind, 0, 0, 12, 12);
        box.checked = true;
        samples.push_back(box);
        break;
    }
    case KindFormBitmap:
        samples.push_back(Sample(kind, 0, 0, 0, 0));
        break;
    case KindGadget:
        samples.push_back(Sample(kind, 0, 0, 20, 16));
        break;
    case KindGraffitiShift:
        samples.push_back(Sample(kind, 0, 0, 0, 0));
        break;
    case KindList: {
        CONTROL list = Sample(kind, 0, 0, 20, 0);
        list.items = "Ab,Cd";
        list.visibleItems = 2;
        samples.push_back(list);
        break;
    }
    case KindPopupTrigger:
        samples.push_back(Sample(kind, 0, 0, 22, 11, "A"));
        break;
    case KindPushButton:
        // A group of two, sharing the edge between them as on the device.
        samples.push_back(Sample(kind, 0, 0, 9, 12, "1"));
        // The first button covers columns 0 to 8 and this one 10 to 18, so the shared edge falls
        // on column 9.
        samples.push_back(Sample(kind, 10, 0, 9, 12, "2"));
        break;
    case KindRepeatButton: {
        // The usual pair of frameless scroll arrows.
        for (auto [y, arrow] : {std::pair{0, ScrollUp}, std::pair{9, ScrollDown}}) {
            CONTROL button = Sample(kind, 0, y, 11, 8, arrow);
            // The arrows are the character codes 1 and 2, so the standard font that Sample sets
            // has to be replaced.
            button.font = Symbol7Font;
            samples.push_back(button);
        }
        break;
    }
    case KindSelectorTrigger:
        samples.push_back(Sample(kind, 0, 0, 18, 11, "Ab"));
        break;
    case KindTable: {
        CONTROL table = Sample(kind, 0, 0, 20, 20);
        table.rows = 3;
        table.columns = 2;
        // The two widths of 10 add up to the table's width of 20.
        table.columnWidths = "10,10,";
        samples.push_back(table);
        break;
    }
    case KindScrollBar:
        samples.push_back(Sample(kind, 0, 0, 7, 22));
        break;
    // An unknown kind yields no samples, which ControlKindPicture turns into the bare square.
    default:
        break;
    }
    return samples;
}

// The text layer takes its colours from the settings; a picture uses the default look
// whatever the user's screen colours are.
class DefaultFontColours {
public:
    // The initialiser list saves the current colours before the body replaces them; the other way
    // round the destructor would restore the display's colours.
    explicit DefaultFontColours(const PaintDisplay& display) : saved_(CurrentFontColours()) {
        SetFontColours(FontColoursOf(display));
    }
    ~DefaultFontColours() { SetFontColours(saved_); }
    // A copy would restore the saved colours a second time, at the end of its own life.
    DefaultFontColours(const DefaultFontColours&) = delete;
    DefaultFontColours& operator=(const DefaultFontColours&) = delete;

private:
    FontColours saved_;
};

} // namespace

Canvas ControlKindPicture(int kind, const PictureSource& pictures, int size) {
    PaintContext context;
    context.display.zoom = 1;
    context.display.grid = false;
    context.display.redFrame = false;
    context.pictures = pictures;
    const Colour background = context.display.background;
    Canvas picture(size, size, background);
    // This has to be a named object that outlives the painting loop: a temporary would restore the
    // user's colours before the first sample is painted.
    const DefaultFontColours colours(context.display);

    std::vector<CONTROL> samples = Samples(kind);
    if (samples.empty())
        return picture;
    Rect extent;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The view rectangle is read after this call because painting comes before measuring.
        PaintControl(context, samples[i], false);
        const Rect view = samples[i].view.rect();
        // The first view seeds the extent; a union with the default Rect would pull that
        // rectangle's own coordinates in.
        extent =
            i == 0 ? view
                   : Rect{std::min(extent.left, view.left), std::min(extent.top, view.top),
                          std::max(extent.right, view.right), std::max(extent.bottom, view.bottom)};
    }
    // With size 24 and an extent from -1 to 21, the width is 22 and dx is (24 - 22) / 2 + 1 = 2,
    // so the left edge lands on column 1 and one column stays free on either side.
    const int dx = (size - extent.width()) / 2 - extent.left;
    const int dy = (size - extent.height()) / 2 - extent.top;
    for (const CONTROL& sample : samples) {
        const ControlView& view = sample.view;
        // One offset serves all samples, which keeps their places relative to each other, such as
        // the gap between the two push buttons.
        picture.copyScaled(view.surface, view.surface.bounds(), view.left + dx, view.top + dy, 1,
                           background, background);
    }
    return picture;
}

} // namespace quillane
