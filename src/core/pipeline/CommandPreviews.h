#pragma once

#include "core/pipeline/ToolChain.h"
#include "core/project/Project.h"
#include "core/shell/Settings.h"

#include <string>
#include <vector>

namespace quillane {

// The project the previews show: its names and its units' source file names.
struct PreviewProject {
    ProjectNames names;
    std::vector<std::string> units;
};

// The placeholders of a preview without a project: FileName, AppName, AppId and the units
// File1.c and File2.c.
PreviewProject PlaceholderProject();
// The open project's names and units, or the placeholders when none is open.
PreviewProject PreviewProjectOf(const Project& project);

// The command lines a build runs with the settings, one entry per preview of the compiler
// pages, each composed by the build's own ToolChain. An entry holds every line of its step
// in build order: none where the step does not run (obj-res with multiple code resources).
struct CommandPreviews {
    std::vector<std::string> pilrc;    // the resource script
    std::vector<std::string> compile;  // the first unit, then the code sections
    std::vector<std::string> link;     // the program
    std::vector<std::string> objRes;   // the code resources out of the program
    std::vector<std::string> buildPrc; // the PRC file
};

CommandPreviews PreviewCommands(const Settings& settings, const PreviewProject& project);

} // namespace quillane
