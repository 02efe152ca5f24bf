#pragma once

#include "core/project/ExportFiles.h"
#include "core/project/Project.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillane {

inline constexpr const char* ImportMenuTitle = "Import Menu";
inline constexpr const char* ImportMenuFilter = "Quillane Menu (*.QLM)|*.QLM";
// The default extension with its dot, as the platform's dialog takes it.
inline constexpr const char* ImportMenuExtension = ".QLM";

struct MenuImportResult {
    int popups = 0;
    int items = 0;
    // Set when nothing was imported: why.
    std::optional<ExportProblem> problem;
};

// Appends the popups of a menu export text to `menu`, items with their ID, caption and
// shortcut; with `newIds` every item takes the project's next auto ID, else the file's.
// The exported menu's own ID is not a popup. Marks the project when anything was added.
MenuImportResult ImportMenuPopups(Project& project, ProjectNode& menu, std::string_view text,
                                  bool newIds);

// The same for a file: once it is known to be a menu export file it is brought to the current
// export format on disk, as every import does.
MenuImportResult ImportMenuFile(Project& project, ProjectNode& menu, const std::string& path,
                                bool newIds);

} // namespace quillane
