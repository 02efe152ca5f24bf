#include "core/project/Sections.h"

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

} // namespace quillane
