#include "core/resedit/MenuImport.h"

#include "core/project/ProjectLines.h"
#include "core/project/RepairPass.h"
#include "core/project/Sections.h"
#include "core/resedit/MenuNodes.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"
#include "core/shell/WholeFiles.h"

namespace quillane {

namespace {

std::string Trimmed(const std::string& text) {
    return std::string(TrimBlanks(text));
}

// Header, its two lines, the kind and the resource node: the menu is the second top-level
// node's only child.
const ProjectNode* ExportedMenu(const ProjectTree& file) {
    if (file.topLevelCount() < 2 || file.topLevel(0).text() != "Header" ||
        file.topLevel(1).text() != KindNames[SectionMenus] || file.topLevel(1).childCount() == 0)
        return nullptr;
    return &file.topLevel(1).child(0);
}

} // namespace

MenuImportResult ImportMenuPopups(Project& project, ProjectNode& menu, std::string_view text,
                                  bool newIds) {
    MenuImportResult result;
    const RepairedText repaired = RepairProjectText(text);
    ProjectTree file;
    if (const auto error = ReadProjectLines(repaired.lines, file)) {
        result.problem = Format("line %zu: %s", error->line, error->problem.c_str());
        return result;
    }
    const ProjectNode* exported = ExportedMenu(file);
    if (!exported) {
        result.problem = "it is not a menu export file";
        return result;
    }
    // A menu without its ID child would take the first popup as its ID.
    if (menu.childCount() == 0)
        menu.addChild("0");
    for (std::size_t p = 1; p < exported->childCount(); ++p) {
        const ProjectNode& from = exported->child(p);
        ProjectNode& popup = menu.addChild(Trimmed(from.text()));
        ++result.popups;
        for (std::size_t i = 0; i < from.childCount(); ++i) {
            const ProjectNode& item = from.child(i);
            std::string fields[MenuItemFields];
            for (std::size_t k = 0; k < MenuItemFields && k < item.childCount(); ++k)
                fields[k] = Trimmed(item.child(k).text());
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

MenuImportResult ImportMenuFile(Project& project, ProjectNode& menu, const std::string& path,
                                bool newIds) {
    MenuImportResult result;
    std::string error;
    // A failed rewrite has been reported; the text is still read as repaired in memory.
    RepairProjectFile(path);
    const std::optional<std::string> text = ReadWholeFile(path, &error);
    if (!text) {
        result.problem = error;
        return result;
    }
    return ImportMenuPopups(project, menu, *text, newIds);
}

} // namespace quillane
