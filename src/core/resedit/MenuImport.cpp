/*
 * Appends the popups of an exported menu to an existing one. Both entry points read the export
 * into a temporary tree, one from text and one from a file, and return the problem before the menu
 * is touched if reading fails. Otherwise appendPopups() copies popups and items over and counts
 * them.
 */
#include "core/resedit/MenuImport.h"

#include "core/project/ExportFiles.h"
#include "core/project/Sections.h"
#include "core/resedit/MenuNodes.h"
#include "core/shell/AsciiText.h"

namespace quillane {

namespace {

std::string Trimmed(const std::string& text) {
    return std::string(TrimBlanks(text));
}

const ExportKind& menuKind() {
    return *ExportKindOfSection(SectionMenus);
}

// The exported menu's own ID is not a popup.
MenuImportResult appendPopups(Project& project, ProjectNode& menu, const ProjectNode& exported,
                              bool newIds) {
    MenuImportResult result;
    // A menu without its ID child would take the first popup as its ID.
    if (menu.childCount() == 0)
        menu.addChild("0");
    // Starts at 1 because child 0 is the exported menu's ID.
    for (std::size_t p = 1; p < exported.childCount(); ++p) {
        const ProjectNode& from = exported.child(p);
        ProjectNode& popup = menu.addChild(Trimmed(from.text()));
        ++result.popups;
        for (std::size_t i = 0; i < from.childCount(); ++i) {
            const ProjectNode& item = from.child(i);
            std::string fields[MenuItemFields];
            // Fields that an item lacks stay empty, and children beyond the known fields are
            // dropped.
            for (std::size_t k = 0; k < MenuItemFields && k < item.childCount(); ++k)
                fields[k] = Trimmed(item.child(k).text());
            // An item without any children has no ID to keep, so it takes an auto ID even when the
            // file's IDs are wanted.
            if (newIds || item.childCount() == 0)
                fields[0] = std::to_string(project.takeAutoId());
            AddMenuItem(popup, item.text(), fields[0], fields[1], fields[2]);
            ++result.items;
        }
    }
    if (result.popups > 0)
        project.markIdsChanged();
    return result;
}

} // namespace

MenuImportResult ImportMenuPopups(Project& project, ProjectNode& menu, std::string_view text,
                                  bool newIds) {
    ProjectTree file;
    if (auto problem = ReadExportText(text, &menuKind(), file))
        return {.problem = std::move(problem)};
    return appendPopups(project, menu, ExportedResource(file), newIds);
}

MenuImportResult ImportMenuFile(Project& project, ProjectNode& menu, const std::string& path,
                                bool newIds) {
    ProjectTree file;
    if (auto problem = ReadExportFile(path, &menuKind(), file))
        return {.problem = std::move(problem)};
    return appendPopups(project, menu, ExportedResource(file), newIds);
}

} // namespace quillane
