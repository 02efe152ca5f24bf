#pragma once

#include <array>
#include <string_view>

namespace quillane {

// The fifteen top-level sections; their order is part of the project file format.
enum Section : int {
    SectionApplication = 0,
    SectionForms,
    SectionMenus,
    SectionStrings,
    SectionAlerts,
    SectionBitmaps,
    SectionUnits,
    SectionResource,
    SectionExtern,
    SectionCategories,
    SectionFonts,
    SectionStringTables,
    SectionHex,
    SectionData,
    SectionInteger,
};

inline constexpr int SectionCount = 15;

inline constexpr std::array<std::string_view, SectionCount> SectionNames = {
    "Application", "Forms",      "Menus", "Strings",      "Alerts", "Bitmaps", "Units",  "Resource",
    "Extern",      "Categories", "Fonts", "StringTables", "Hex",    "Data",    "Integer"};

inline constexpr std::array<std::string_view, SectionCount> KindNames = {
    "Program", "Form",     "Menu", "String",      "Alert", "Bitmap", "Unit",   "Resource",
    "Extern",  "Category", "Font", "StringTable", "Hex",   "Data",   "Integer"};

// Pictures the project view shows; level 2 and deeper always show ImageNone.
enum ImageIndex : int {
    ImageNone = 0,
    ImageSection = 1,
    ImageForm = 2,
    ImageMenu = 3,
    ImageString = 4,
    ImageAlert = 5,
    ImageBitmap = 6,
    ImageSource = 7,
    ImageMainSource = 8,
    ImageScript = 9,
    ImageExtern = 10,
    ImageCategory = 11,
    ImageFont = 12,
    ImageStringTable = 13,
    ImageHex = 14,
    ImageData = 15,
    ImageInteger = 16,
};

inline constexpr int ImageIndexCount = 17;

// The picture of the resource node at `position` under `section`.
int ResourceImageIndex(int section, std::size_t position);

class ProjectNode;
class ProjectTree;

// The first resource node of `section` whose text is `name`; null when there is none, also
// in a tree that lacks the section.
const ProjectNode* FindResourceNode(const ProjectTree& tree, int section, std::string_view name);

} // namespace quillane
