/*
 * Paints the category editing dialog as a picture, from a property holder or straight from a
 * category node. RenderCategory reads the node and hands its holder to PaintCategoryDialog, which
 * paints the form first, then the names and the buttons on top of it. That work is done in picture
 * pixels; the result is then copied into a client-sized canvas at FormSurfaceOffset, the same
 * shift the rectangle functions add for window coordinates. Nothing is kept between calls.
 */
#include "core/resedit/CategoryDialog.h"

#include "core/designer/FormPainter.h"
#include "core/designer/PaintControl.h"
#include "core/designer/Painters.h"
#include "core/designer/PalmText.h"
#include "core/designer/Primitives.h"
#include "core/designer/Symbols.h"
#include "core/project/Sections.h"
#include "core/project/TextHelpers.h"
#include "core/resedit/CategoryRecord.h"
#include "core/shell/WindowLayout.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quillane {

namespace {

constexpr int TitleFont = 1;
constexpr int NameFont = 0;
constexpr int ButtonFont = 0;
// Any help ID puts the information mark into the title bar.
constexpr int ShownHelpId = 1;

// Both canvases are opaque; a key replaced by itself makes the scaled copy a plain one.
void Place(Canvas& target, const Canvas& source, int x, int y) {
    const Colour key = source.pixel(0, 0);
    target.copyScaled(source, source.bounds(), x, y, 1, key, key);
}

void PaintNames(Canvas& picture, const PaintDisplay& display, const std::vector<std::string>& names,
                int z) {
    const Rect box = CategoryPictureRect(CategoryListBox, z);
    PaintOutlineBox(picture, box.left, box.top, box.width(), box.height(), display.background,
                    Black, z);
    // A name wider than the list stops at its frame, as on the device.
    picture.setClip({box.left + z, box.top + z, box.right - z, box.bottom - z});
    picture.setFillColour(display.background);
    SelectPalmFont(picture, z, NameFont, true);
    // Nine rows are what fits: the ninth starts at 30 + 8 * 11 = 118, and a tenth would start at
    // 129, one pixel short of the box's bottom edge at 130.
    const std::size_t shown =
        std::min(names.size(), static_cast<std::size_t>(CategoryVisibleNames));
    for (std::size_t i = 0; i < shown; ++i)
        DrawPalmText(picture, CategoryNameLeft * z,
                     (CategoryFirstNameTop + CategoryNameStep * static_cast<int>(i)) * z,
                     PrepareControlText(names[i]), z, NameFont, true);
    // The buttons come later onto this same canvas at y 144, below the list, so the clip must not
    // outlast the names.
    picture.resetClip();
    if (names.size() > shown)
        DrawSymbol(picture, CategoryArrowLeft * z, CategoryArrowTop * z, SymbolFont,
                   ScrollArrowGlyph, z, Black);
}

} // namespace

Rect CategoryPictureRect(const Rect& picture, int z, bool inWindow) {
    // The offset is added after scaling and does not grow with the zoom: at zoom 2 the list's left
    // edge is 10 * 2 = 20 in the picture.
    const int offset = inWindow ? FormSurfaceOffset : 0;
    return {picture.left * z + offset, picture.top * z + offset, picture.right * z + offset,
            picture.bottom * z + offset};
}

Rect CategoryButtonRect(const CategoryButton& button, int z, bool inWindow) {
    // Turns position and size into edges before scaling; the OK button spans 10 to 34 across and
    // 144 to 158 down at zoom 1.
    return CategoryPictureRect({button.x, button.y, button.x + button.w, button.y + button.h}, z,
                               inWindow);
}

int CategoryClientSide(int z) {
    return (2 * DesignerMargin + PalmScreenSize) * z + DesignerMargin;
}

Canvas PaintCategoryDialog(const CONTROL& holder, const PaintDisplay& display, int z) {
    FormLook look;
    look.x = CategoryDialogLeft;
    look.y = CategoryDialogTop;
    look.w = CategoryDialogSize;
    look.h = CategoryDialogSize;
    look.title = holder.name;
    look.font = TitleFont;
    look.modal = true;
    look.helpId = ShownHelpId;
    look.redFrame = display.redFrame;
    Canvas picture;
    PaintForm(picture, display, look, z);

    PaintNames(picture, display, DecodeCommaText(holder.items), z);
    for (const CategoryButton& button : CategoryButtons) {
        // Each button is painted at the origin of a canvas of its own size and then placed.
        Canvas view(button.w * z, button.h * z, display.background);
        PaintButton(view, display, button.label, z, FramePlain, ButtonFont, true);
        const Rect at = CategoryButtonRect(button, z);
        Place(picture, view, at.left, at.top);
    }

    const int side = CategoryClientSide(z);
    Canvas client(side, side, display.window);
    Place(client, picture, FormSurfaceOffset, FormSurfaceOffset);
    return client;
}

Canvas RenderCategory(const ProjectNode& category, const PaintDisplay& display, int zoom) {
    // The zoom is replaced in a copy, so the painters and DisplayZoom work from the same value and
    // the caller's display stays as it was.
    PaintDisplay shown = display;
    shown.zoom = zoom;
    return PaintCategoryDialog(ReadCategory(category).holder, shown, DisplayZoom(shown));
}

const ProjectNode* FindCategoryNode(const ProjectTree& tree, std::string_view name) {
    return FindResourceNode(tree, SectionCategories, name);
}

} // namespace quillane
