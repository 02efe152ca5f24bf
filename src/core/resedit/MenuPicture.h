#pragma once

// A menu bar as the device shows it open: the bar with its titles across the top of the
// screen and one popup dropped down below its title. Positions are Palm pixels of the
// designer's picture (screen position + 4) unless a name says otherwise.

#include "core/designer/Canvas.h"
#include "core/designer/DisplayColors.h"

#include <string>
#include <vector>

namespace quillane {

// Titles and items past this many have no hit box: the mouse cannot pick them.
inline constexpr int MenuHitBoxes = 19;

struct MenuLine {
    // The caption as stored; empty for a separator.
    std::string text;
    // The shortcut as shown: its first character in upper case, or empty.
    std::string shortcut;
    bool separator = false;
};

// What one picture shows: every title, the lines of the open popup, and which title and
// line are selected (1-based; 0 for none).
struct MenuSketch {
    std::vector<std::string> titles;
    std::vector<MenuLine> lines;
    int popup = 0;
    int item = 0;
};

struct MenuLayout {
    // Hit boxes, also where a selected title is filled (bottom excepted).
    std::vector<Rect> titleBoxes;
    // The popup's box in screen positions, as MenuBox takes it; empty without a popup.
    Rect popupBox;
    // The widest line and the widest shortcut.
    int lineWidth = 0;
    int shortcutWidth = 0;
    // Hit boxes of the lines, in order.
    std::vector<Rect> itemBoxes;
};

// The shortcut child's text as a popup shows it.
std::string ShownShortcut(const std::string& stored);

// The screen x of a popup whose title starts at screen x `titleLeft`: moved left to end
// inside the screen.
int MenuPopupLeft(int titleLeft, int lineWidth);

MenuLayout LayOutMenu(const MenuSketch& sketch);
// The menu as the template preview measures it: the titles as above, but a popup line is
// its caption's width + 6, and 19 more with a shortcut, and the widest shortcut widens the
// popup once, beside the widest line.
MenuLayout LayOutPreviewMenu(const MenuSketch& sketch);

// 1-based title or line under the window pixel (px, py) at zoom z, 0 for none. A title box
// must hold the point strictly inside; only the first MenuHitBoxes count.
int MenuTitleAt(const MenuLayout& layout, int px, int py, int z);
int MenuItemAt(const MenuLayout& layout, int px, int py, int z);

// The screen at zoom z with the menu over it: the surface becomes (2 * 4 + 160) * z square.
void PaintMenu(Canvas& surface, const PaintDisplay& display, const MenuSketch& sketch,
               const MenuLayout& layout, int z);

} // namespace quillane
