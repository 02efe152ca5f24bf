/*
 * Maps a section and a position to the picture a resource node shows, and finds a resource node by
 * name. The position matters only in Units and Resource; an unknown section gives ImageNone.
 */
#include "core/project/Sections.h"

#include "core/project/ProjectTree.h"

namespace quillane {

int ResourceImageIndex(int section, std::size_t position) {
    switch (section) {
    case SectionApplication:
        return ImageSection;
    case SectionForms:
        return ImageForm;
    case SectionMenus:
        return ImageMenu;
    case SectionStrings:
        return ImageString;
    case SectionAlerts:
        return ImageAlert;
    case SectionBitmaps:
        return ImageBitmap;
    case SectionUnits:
        return position == 0 ? ImageMainSource : ImageSource;
    case SectionResource:
        // Pictures alternate here: positions 0 and 2 show a script, 1 and 3 a source.
        return position % 2 == 0 ? ImageScript : ImageSource;
    case SectionExtern:
        return ImageExtern;
    case SectionCategories:
        return ImageCategory;
    case SectionFonts:
        return ImageFont;
    case SectionStringTables:
        return ImageStringTable;
    case SectionHex:
        return ImageHex;
    case SectionData:
        return ImageData;
    case SectionInteger:
        return ImageInteger;
    default:
        return ImageNone;
    }
}

const ProjectNode* FindResourceNode(const ProjectTree& tree, int section, std::string_view name) {
    // The size test keeps the lookup inside a tree with fewer sections; section 4 needs at least
    // five top-level nodes.
    if (section < 0 || tree.topLevelCount() <= static_cast<std::size_t>(section))
        return nullptr;
    const ProjectNode& resources = tree.section(section);
    for (std::size_t i = 0; i < resources.childCount(); ++i)
        if (resources.child(i).text() == name)
            return &resources.child(i);
    return nullptr;
}

} // namespace quillane
