#pragma once

#include <string>

namespace quillane {

inline constexpr const char* UsageMessage =
    "{Quillane} command paramaters:\n\nQuillane ProjectFile.ppp [-?][-g]\n\n{-?} \t\tThis "
    "message.\n{-g} \t\tGenerate resource file and resource header.";

// What the program does with its arguments once the main window is first shown. The
// switch -g never reaches the windows: it takes the path without them.
struct StartupPlan {
    std::string projectPath; // full path to open; empty opens nothing
    bool showUsage = false;  // show UsageMessage, then close the main window
    bool storeWindowPosition = true;
};

// `argument1` is the project file, `argument2` the switch; `lastProject` is the setting
// "Project"/"Last", used when no project file is given.
StartupPlan PlanStartup(const std::string& argument1, const std::string& argument2,
                        const std::string& lastProject);

} // namespace quillane
