#pragma once

#include "core/rcpimport/ImportReport.h"

#include <string>

namespace quillane {

struct ImportRequest {
    std::string script;            // the PilRC script
    std::string header;            // the header that defines its symbols; may be empty
    std::string project;           // the new project file, ending in ".ppp"
    std::string templateDirectory; // the starter files of a new project
    int autoId = 1001;             // the setting AutoID of section "Options"
};

struct ImportOutcome {
    bool created = false;
    std::string error; // when nothing was created: the script's fault with file and line
    std::string projectPath;
    ImportReport report;
};

// Creates a new project from a PilRC script, as New Project does but with the script's
// resources instead of the first form. Nothing is written unless the whole script reads
// without fault, and nothing that exists is replaced: an existing project is refused, and so
// is a folder that already holds the files the project would write, above all the script
// and header its first build generates.
ImportOutcome ImportPilrcProject(const ImportRequest& request);

} // namespace quillane
