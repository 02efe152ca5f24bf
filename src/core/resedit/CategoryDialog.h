#pragma once

#include "core/designer/Canvas.h"
#include "core/designer/Control.h"
#include "core/designer/DisplayColors.h"
#include "core/project/ProjectTree.h"

#include <array>
#include <string_view>

namespace quillane {

// The device's category editing dialog. Positions are picture pixels at zoom 1: the Palm
// screen position plus the designer's margin of 4; at zoom z each is multiplied by z, and
// the picture stands at (2, 2) in the window.

// The dialog's rectangle on the Palm screen.
inline constexpr int CategoryDialogLeft = 2;
inline constexpr int CategoryDialogTop = 2;
inline constexpr int CategoryDialogSize = 156;
// The framed list of names.
inline constexpr Rect CategoryListBox = {10, 29, 158, 130};
inline constexpr int CategoryNameLeft = 13;
inline constexpr int CategoryFirstNameTop = 30;
inline constexpr int CategoryNameStep = 11;
inline constexpr int CategoryVisibleNames = 9;
// The scroll arrow shown when the names do not all fit.
inline constexpr int CategoryArrowLeft = 147;
inline constexpr int CategoryArrowTop = 119;

struct CategoryButton {
    std::string_view view;
    std::string_view label;
    int x;
    int y;
    int w;
    int h;
};

inline constexpr std::array<CategoryButton, 4> CategoryButtons = {{
    {"bOK", "OK", 10, 144, 24, 14},
    {"bNew", "New", 38, 144, 29, 14},
    {"bRename", "Rename", 71, 144, 44, 14},
    {"bDelete", "Delete", 119, 144, 39, 14},
}};

// A picture rectangle at zoom z, in picture pixels or, `inWindow`, in window pixels.
Rect CategoryPictureRect(const Rect& picture, int z, bool inWindow = false);
Rect CategoryButtonRect(const CategoryButton& button, int z, bool inWindow = false);
// The window's square client area: (2 * 4 + 160) * z + 4.
int CategoryClientSide(int z);

// The window's whole client area for the holder: the modal dialog titled with its name,
// the first nine of its names (comma text in `items`), clipped to the list, and the buttons.
Canvas PaintCategoryDialog(const CONTROL& holder, const PaintDisplay& display, int z);

// The category as its designer shows it on opening; `zoom` (1 to 3) takes the place of the
// display's own. Fields that cannot be read show their defaults.
Canvas RenderCategory(const ProjectNode& category, const PaintDisplay& display, int zoom);

// The first category resource whose node text is `name`, or null.
const ProjectNode* FindCategoryNode(const ProjectTree& tree, std::string_view name);

} // namespace quillane
