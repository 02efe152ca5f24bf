/*
 * Builds one list of built-in and custom fonts, taking custom IDs from the project tree and
 * reporting those out of range.
 */
#include "core/project/FontList.h"

#include "core/project/Sections.h"
#include "core/project/TextHelpers.h"
#include "core/project/ValueLists.h"
#include "core/shell/Messages.h"

namespace quillane {

int CustomFontId(const ProjectNode& font) {
    return font.childCount() > 2 ? TextToIntDef(font.child(2).text(), -1) : -1;
}

FontList BuildFontList(const ProjectTree& tree) {
    FontList list;
    for (std::size_t i = 0; i < FontNames.size(); ++i)
        list.entries[i] = {std::string(FontNames[i]), static_cast<int>(i)};
    // Built-in fonts have their index as ID; custom ones are appended from here until the array is
    // full.
    list.count = FontNames.size();
    if (tree.topLevelCount() <= SectionFonts)
        return list;
    const ProjectNode& fonts = tree.section(SectionFonts);
    for (std::size_t i = 0; i < fonts.childCount() && list.count < FontListSize; ++i) {
        const ProjectNode& font = fonts.child(i);
        const int id = CustomFontId(font);
        // The -1 of a font without a readable ID fails this test too. Since count stays put, the
        // skipped font leaves no gap.
        if (id < FirstCustomFontId || id > LastCustomFontId) {
            ReportMessage(MessageError, "{Error counting font}\n\nFont ID is wrong");
            continue;
        }
        list.entries[list.count++] = {font.text(), id};
    }
    return list;
}

} // namespace quillane
