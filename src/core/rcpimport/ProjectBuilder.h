#pragma once

#include "core/project/Project.h"
#include "core/rcpimport/ImportReport.h"
#include "core/rcpimport/ScriptParser.h"

#include <string>

namespace quillane {

// What an import adds to the new project besides its tree.
struct ImportedProject {
    std::string userDefinedRcp; // the whole file, CR LF line ends
    std::string userDefinedH;
    ImportReport report;
};

// Fills the tree of `project`, whose name, path and directory are set: the fifteen
// sections, the application header, the starter file nodes a new project has and one node
// per imported resource. `autoId` is where the counter starts unless the script's IDs reach
// higher. Statements the project cannot hold, or that stand among preprocessor lines, are
// turned into copies here.
ImportedProject BuildImportedProject(Project& project, ParsedScript& script, int autoId);

} // namespace quillane
