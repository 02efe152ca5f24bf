#pragma once

#include "core/pipeline/ToolChain.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// Where a Palm tool was found: the program the build runs, and for a hint, a copy the build
// does not reach (on PATH while the Path page's directory is used, or in that directory
// while it is not).
struct ToolLocation {
    std::string path;        // empty when the build would not find the tool
    std::string elsewhere;   // only when `path` is empty
    bool inPathPage = false; // the build looks in the Path page's directory, not on PATH
};

// The directories of a PATH value in order. Empty entries, which would mean the current
// directory (the project's, during a build), are left out.
std::vector<std::string> SplitSearchPath(std::string_view searchPath);

// The first executable file of that name in the directories, as exec would find it, made
// absolute; empty when there is none.
std::string FindOnSearchPath(const std::string& name, std::string_view searchPath);

bool IsExecutableFile(const std::string& path);

// Looks for the tool where the build looks (ApplyToolPath): in the Path page's directory of
// its class when the paths are used, on PATH otherwise.
ToolLocation LocateTool(const std::string& name, ToolClass toolClass, const PathSettings& paths,
                        std::string_view searchPath);

// The PATH of this process.
std::string CurrentSearchPath();

} // namespace quillane
