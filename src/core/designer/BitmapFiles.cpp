/*
 * Finds the picture file stored for a bitmap ID in the project tree, and the transparent colour of
 * a loaded picture. The bitmap's type serves as the index of the picture to take, except that a
 * family chooses by whether colour is wanted.
 */
#include "core/designer/BitmapFiles.h"

#include "core/project/Sections.h"
#include "core/project/TextHelpers.h"

namespace quillane {

namespace {

constexpr std::size_t BitmapIdChild = 0;
constexpr std::size_t BitmapPicturesChild = 2;
constexpr std::size_t BitmapTypeChild = 3;

int ChosenDepth(const ProjectNode& bitmap, bool isColor) {
    // Files from before the type existed hold three children and mean black and white.
    const int type = bitmap.childCount() > BitmapTypeChild
                         ? TextToIntDef(bitmap.child(BitmapTypeChild).text(), DepthBlackWhite)
                         : DepthBlackWhite;
    if (type == DepthFamily)
        return isColor ? DepthColor : DepthBlackWhite;
    return type;
}

} // namespace

std::string FindBitmapFile(const ProjectTree& tree, int bitmapId, bool isColor) {
    if (bitmapId == 0 || tree.topLevelCount() <= static_cast<std::size_t>(SectionBitmaps))
        return {};
    const ProjectNode& section = tree.section(SectionBitmaps);
    for (std::size_t k = 0; k < section.childCount(); ++k) {
        const ProjectNode& bitmap = section.child(k);
        // A node without an ID, or with one that is not a number, never matches and is passed
        // over.
        if (bitmap.childCount() <= BitmapIdChild ||
            ParseDecimal(bitmap.child(BitmapIdChild).text()) != bitmapId)
            continue;
        // The first node with the ID decides: if it is incomplete the result is empty, and a later
        // duplicate is not tried.
        if (bitmap.childCount() <= BitmapPicturesChild)
            return {};
        const ProjectNode& pictures = bitmap.child(BitmapPicturesChild);
        const int depth = ChosenDepth(bitmap, isColor);
        // The type comes from the file and may be out of range: 9 with five pictures gives an
        // empty name.
        if (depth < 0 || static_cast<std::size_t>(depth) >= pictures.childCount())
            return {};
        return pictures.child(static_cast<std::size_t>(depth)).text();
    }
    return {};
}

// Takes the bottom left pixel, (0, 15) in a picture 16 high, so the picture must not be empty.
Colour TransparentKey(const Canvas& picture) {
    return picture.pixel(0, picture.height() - 1);
}

} // namespace quillane
