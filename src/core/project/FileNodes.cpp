#include "core/project/FileNodes.h"

#include "core/project/ResourceOperations.h"
#include "core/project/Sections.h"

namespace quillane {

namespace {

// Children of the Program node that list the icon pictures, and of a bitmap its pictures.
constexpr std::size_t LargeIconsChild = 7;
constexpr std::size_t SmallIconsChild = 8;
constexpr std::size_t BitmapPicturesChild = 2;
// The file child of a font and of a data resource.
constexpr std::size_t FileChild = 1;

} // namespace

bool NamesFile(const ProjectNode& node) {
    const int section = SectionOf(node);
    switch (node.level()) {
    case 1:
        return section == SectionUnits || section == SectionResource || section == SectionExtern;
    case 2:
        return (section == SectionFonts || section == SectionData) &&
               node.indexInParent() == FileChild;
    case 3: {
        const std::size_t list = node.parent()->indexInParent();
        return (section == SectionApplication &&
                (list == LargeIconsChild || list == SmallIconsChild)) ||
               (section == SectionBitmaps && list == BitmapPicturesChild);
    }
    default:
        return false;
    }
}

} // namespace quillane
