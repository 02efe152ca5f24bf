#pragma once

#include "core/designer/Canvas.h"
#include "core/project/ControlRecord.h"
#include "core/project/ProjectTree.h"

#include <array>
#include <string>

namespace quillane {

// Element kinds of the resource windows whose values travel to the property inspector in a
// CONTROL; the control kinds 0 to 14 are ControlKind.
enum ElementKind : int {
    ElementMenuBar = 101,
    ElementString = 102,
    ElementAlert = 103,
    ElementBitmap = 104,
    ElementCategory = 105,
};

// The drawing surface of one element: where it sits on the designer surface and its
// pixels. The surface's size is the view's size.
struct ControlView {
    int left = 0;
    int top = 0;
    Canvas surface;
    bool visible = true;

    int width() const { return surface.width(); }
    int height() const { return surface.height(); }
    Rect rect() const { return {left, top, left + width(), top + height()}; }
};

// Frame kinds of buttons and repeat buttons.
enum FrameKind : int {
    FrameNone = 0,
    FramePlain = 1,
    FrameBold = 2,
};

// The working record of one element on a designer or preview surface. Positions and sizes
// are Palm pixels: controls relative to the Palm screen, the form its own rectangle.
struct CONTROL {
    ControlView view;
    int kind = KindForm;
    ProjectNode* node = nullptr;
    int id = 0;
    std::string name;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool usable = true;
    bool enabled = true;
    bool anchorRight = false;
    int font = 0;
    // Form title, control label; for a label the comma text of its lines.
    std::string text;

    bool frame = false;
    bool plainFrame = false;
    bool checked = false;
    bool leftJustified = true;
    int groupId = 0;

    bool underlined = false;
    bool singleLine = false;
    bool editable = true;
    bool dynamicSize = false;
    int maxCharacters = 0;
    bool autoShift = false;
    bool numeric = false;
    bool hasScrollBar = false;

    // List: comma text of the items.
    std::string items;
    int visibleItems = 0;
    int listId = 0;

    int rows = 0;
    int columns = 0;
    // Comma-separated widths in Palm pixels.
    std::string columnWidths;

    bool graphical = false;
    int bitmapId = 0;
    int selectedBitmapId = 0;

    bool modal = false;
    bool saveBehind = false;
    int helpId = 0;
    int menuBarId = 0;
    int defaultButtonId = 0;
    int frameWidth = 0;

    int value = 0;
    int minimum = 0;
    int maximum = 0;
    int pageSize = 0;

    // Menu bar (101): `name` and `id` are the menu's, `text` the shown pull-down's title.
    std::string itemName;
    int itemId = 0;
    std::string itemText;
    std::string shortcut;
    // Alert (103): `text` is the title, `helpId` the help string.
    int alertType = 0;
    int defaultButton = 0;
    std::string message; // comma text of the lines
    std::string buttons; // comma text of the labels
    // Bitmap (104).
    int compression = 0;
    int pictureType = 0;
    std::array<std::string, 4> pictures;
    bool colorTable = false;
    std::string transparency;
    // String (102) keeps its lines in `text`, category (105) its names in `items`.
};

inline int FrameKindOf(const CONTROL& control) {
    if (!control.frame)
        return FrameNone;
    return control.plainFrame ? FramePlain : FrameBold;
}

// A record of `kind` at the given place and size, every other field at its default.
inline CONTROL PlacedControl(int kind, int x, int y, int w, int h) {
    CONTROL control;
    control.kind = kind;
    control.x = x;
    control.y = y;
    control.w = w;
    control.h = h;
    return control;
}

} // namespace quillane
