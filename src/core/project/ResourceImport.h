#pragma once

#include "core/project/ExportFiles.h"
#include "core/project/Project.h"

#include <optional>
#include <string>
#include <vector>

namespace quillane {

// An object identifier of the imported resource that the project already used, and the one
// it was given instead: two equal names would give the ID header two equal defines.
struct NameChange {
    std::string from;
    std::string to;

    bool operator==(const NameChange&) const = default;
};

struct ImportResult {
    // The new resource node, appended to its section; null when nothing was imported.
    ProjectNode* resource = nullptr;
    std::vector<NameChange> renamed{};
    std::optional<ExportProblem> problem{};
};

// Appends the resource of the export file at `path` to its section; an existing resource is
// never replaced. Its IDs come from the auto ID counter: the resource ID, a menu's item IDs,
// and a form's record IDs when `renewFormIds` is set, in which case the form's references to
// its own records (default button, a popup trigger's list) follow them. The extension must
// be one of the six, in lower case, and name the kind the file holds. A file that is refused
// leaves the project as it was.
ImportResult ImportResource(Project& project, const std::string& path, bool renewFormIds);

// The information message naming the changed names.
std::string RenamedOnImportMessage(const std::vector<NameChange>& renamed);

} // namespace quillane
