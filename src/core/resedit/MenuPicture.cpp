#include "core/resedit/MenuPicture.h"

#include "core/designer/FormPainter.h"
#include "core/designer/PalmText.h"
#include "core/editor/PalmLetters.h"
#include "core/shell/WindowLayout.h"

#include <algorithm>

namespace quillane {

namespace {

constexpr int MenuFont = 1;
constexpr int BarHeight = 14;
constexpr int TitleStart = 5;
constexpr int TitleTop = 5;
constexpr int TitleBottom = 18;
constexpr int PopupTop = 13;
constexpr int LineHeight = 11;
constexpr int SeparatorHeight = 5;
// The command-stroke mark of the Palm text fonts, drawn before a shortcut.
constexpr char CommandStroke = static_cast<char>(157);

int Width(const Canvas& canvas, const std::string& text) {
    return PalmTextWidth(canvas, text, 1, MenuFont, false);
}

// The box of the bar and of a popup, in screen positions: a one-pixel black outline with
// open corners and a shadow along the right and bottom; the inside is left as it is.
void MenuBox(Canvas& c, int x, int y, int w, int h, int z) {
    const int X = (x + DesignerMargin) * z;
    const int Y = (y + DesignerMargin) * z;
    const int W = w * z;
    const int H = h * z;
    const int u = z;
    c.fillRect({X + u, Y, X + W - 2 * u, Y + u}, Black);
    c.fillRect({X + u, Y + H - u, X + W - 2 * u, Y + H}, Black);
    c.fillRect({X, Y + u, X + u, Y + H - u}, Black);
    c.fillRect({X + W - 2 * u, Y + u, X + W - u, Y + H - u}, Black);
    c.fillRect({X + W - u, Y + 2 * u, X + W, Y + H - 2 * u}, Black);
    c.fillRect({X + 2 * u, Y + H, X + W - 3 * u, Y + H + u}, Black);
}

void Text(Canvas& c, int x, int y, const std::string& text, int z, Colour fill, Colour ink) {
    c.setFillColour(fill);
    c.setInkColour(ink);
    DrawPalmText(c, x * z, y * z, PrepareControlText(text), z, MenuFont, true);
}

void MenuTitle(Canvas& c, const PaintDisplay& display, const Rect& box, const std::string& title,
               bool selected, int z) {
    const Colour fill = selected ? FrameInk(display) : display.background;
    if (selected)
        c.fillRect({box.left * z, box.top * z, box.right * z, (box.top + 12) * z}, fill);
    Text(c, box.left + 4, box.top, title, z, fill, selected ? display.background : Black);
}

void MenuItem(Canvas& c, const PaintDisplay& display, const Rect& box, const MenuLine& line,
              bool selected, int sw, int z) {
    const Colour fill = selected ? FrameInk(display) : display.background;
    const Colour ink = selected ? display.background : Black;
    const int X = box.left;
    const int Y = box.top;
    const int w = box.width();
    if (line.separator) {
        c.fillRect({X * z, Y * z, (X + w + 1) * z, (Y + SeparatorHeight) * z}, fill);
        for (int o = X; o < X + w + 1; o += 2)
            c.fillRect({o * z, (Y + 2) * z, (o + 1) * z, (Y + 3) * z}, ink);
        return;
    }
    c.fillRect({X * z, Y * z, (X + w + 1) * z, (Y + LineHeight) * z}, fill);
    Text(c, X + 3, Y, line.text, z, fill, ink);
    if (line.shortcut.empty())
        return;
    const int s = X + w - sw - 11;
    Text(c, s, Y, std::string(1, CommandStroke), z, fill, ink);
    Text(c, s + 10, Y, line.shortcut, z, fill, ink);
}

bool StrictlyInside(const Rect& box, int px, int py, int z) {
    return px > box.left * z && px < box.right * z && py > box.top * z && py < box.bottom * z;
}

// The title boxes; whether a popup is to be laid out below them.
bool LayOutTitles(const MenuSketch& sketch, MenuLayout& layout) {
    const Canvas measure;
    int x = TitleStart;
    for (const std::string& title : sketch.titles) {
        const int tw = Width(measure, PrepareControlText(title));
        const int X = x + DesignerMargin;
        layout.titleBoxes.push_back({X, TitleTop, X + tw + 8, TitleBottom});
        x += tw + 9;
    }
    return sketch.popup >= 1 && sketch.popup <= static_cast<int>(sketch.titles.size()) &&
           !sketch.lines.empty();
}

int WidestShortcut(const MenuSketch& sketch) {
    const Canvas measure;
    int widest = 0;
    for (const MenuLine& line : sketch.lines)
        if (!line.separator)
            widest = std::max(widest, Width(measure, line.shortcut));
    return widest;
}

int CaptionWidth(const MenuLine& line) {
    return line.separator ? 0 : Width(Canvas(), PrepareControlText(line.text));
}

bool ShowsShortcut(const MenuLine& line) {
    return !line.separator && !line.shortcut.empty();
}

// The popup below the open title, its lines `itemWidth` wide inside a box four wider.
void LayOutPopup(const MenuSketch& sketch, int itemWidth, MenuLayout& layout) {
    const int d = MenuPopupLeft(layout.titleBoxes[static_cast<std::size_t>(sketch.popup - 1)].left -
                                    DesignerMargin,
                                itemWidth);
    int separators = 0;
    for (const MenuLine& line : sketch.lines)
        separators += line.separator ? 1 : 0;
    const int lines = static_cast<int>(sketch.lines.size());
    layout.popupBox = {d, PopupTop, d + itemWidth + 4,
                       PopupTop + LineHeight * lines - 6 * separators + 2};

    int f = 0;
    for (const MenuLine& line : sketch.lines) {
        const int X = d + 1 + DesignerMargin;
        const int Y = f + 14 + DesignerMargin;
        // A line's box ends where the next line starts, so that a click picks the line drawn
        // under the pointer.
        layout.itemBoxes.push_back(
            {X, Y, X + itemWidth, Y + (line.separator ? SeparatorHeight : LineHeight)});
        f += line.separator ? SeparatorHeight : LineHeight;
    }
}

} // namespace

std::string ShownShortcut(const std::string& stored) {
    if (stored.empty())
        return {};
    return std::string(1, UpperPalmLetter(stored.front()));
}

int MenuPopupLeft(int titleLeft, int lineWidth) {
    int d = titleLeft;
    if (d + lineWidth > PalmScreenSize - 2)
        d = PalmScreenSize - 4 - lineWidth;
    // A popup wider than the screen starts at its left edge, so the captions show from
    // their first letter.
    return std::max(d, 0);
}

MenuLayout LayOutMenu(const MenuSketch& sketch) {
    MenuLayout layout;
    if (!LayOutTitles(sketch, layout))
        return layout;
    // Every line leaves room for the widest shortcut of the popup, so that the marks stand
    // in one column clear of the longest caption.
    layout.shortcutWidth = WidestShortcut(sketch);
    for (const MenuLine& line : sketch.lines) {
        const int nw = CaptionWidth(line);
        const int width = ShowsShortcut(line) ? nw + layout.shortcutWidth + 22 : nw + 6;
        layout.lineWidth = std::max(layout.lineWidth, width);
    }
    LayOutPopup(sketch, layout.lineWidth, layout);
    return layout;
}

MenuLayout LayOutPreviewMenu(const MenuSketch& sketch) {
    MenuLayout layout;
    if (!LayOutTitles(sketch, layout))
        return layout;
    layout.shortcutWidth = WidestShortcut(sketch);
    for (const MenuLine& line : sketch.lines)
        layout.lineWidth =
            std::max(layout.lineWidth, CaptionWidth(line) + 6 + (ShowsShortcut(line) ? 19 : 0));
    // The lines fill the box, so that none covers its right edge and shadow.
    LayOutPopup(sketch, layout.lineWidth + layout.shortcutWidth, layout);
    return layout;
}

int MenuTitleAt(const MenuLayout& layout, int px, int py, int z) {
    const std::size_t count = std::min<std::size_t>(layout.titleBoxes.size(), MenuHitBoxes);
    for (std::size_t i = 0; i < count; ++i)
        if (StrictlyInside(layout.titleBoxes[i], px, py, z))
            return static_cast<int>(i) + 1;
    return 0;
}

int MenuItemAt(const MenuLayout& layout, int px, int py, int z) {
    const std::size_t count = std::min<std::size_t>(layout.itemBoxes.size(), MenuHitBoxes);
    for (std::size_t i = 0; i < count; ++i) {
        const Rect& box = layout.itemBoxes[i];
        const Rect scaled{box.left * z, box.top * z, box.right * z, box.bottom * z};
        if (scaled.contains(px, py))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

void PaintMenu(Canvas& surface, const PaintDisplay& display, const MenuSketch& sketch,
               const MenuLayout& layout, int z) {
    FormLook screen;
    screen.redFrame = display.redFrame;
    PaintDisplay plain = display;
    plain.grid = false;
    PaintForm(surface, plain, screen, z);
    // The device draws nothing beyond its screen.
    const int m = DesignerMargin * z;
    surface.setClip({m, m, m + PalmScreenSize * z, m + PalmScreenSize * z});

    MenuBox(surface, 0, 0, PalmScreenSize, BarHeight, z);
    for (std::size_t i = 0; i < layout.titleBoxes.size(); ++i)
        MenuTitle(surface, display, layout.titleBoxes[i], sketch.titles[i],
                  static_cast<int>(i) + 1 == sketch.popup, z);
    if (!layout.itemBoxes.empty()) {
        const Rect& box = layout.popupBox;
        MenuBox(surface, box.left, box.top, box.width(), box.height(), z);
        for (std::size_t i = 0; i < layout.itemBoxes.size(); ++i)
            MenuItem(surface, display, layout.itemBoxes[i], sketch.lines[i],
                     static_cast<int>(i) + 1 == sketch.item, layout.shortcutWidth, z);
    }
    surface.resetClip();
    surface.setFillColour(display.background);
}

} // namespace quillane
