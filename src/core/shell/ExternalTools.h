#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillane {

// A program the main window starts: the settings name it, nothing here interprets it.
struct ProgramLaunch {
    std::string program;
    std::string workingDirectory;
};

inline constexpr int FirstUserTool = 3;
inline constexpr int LastUserTool = 7;

struct UserTool {
    int number = 0;
    std::string caption;
    std::string path;
};

// Tools whose caption and path are both set; the others stay hidden.
std::vector<UserTool> VisibleUserTools(const std::vector<UserTool>& configured);

// The emulator, started in its own directory; nothing when no path is set.
std::optional<ProgramLaunch> CopilotLaunch(const std::string& copilotPath);

// The PRC the install command opens; nothing when no install program is set, even though
// the program itself is not what opens the file.
std::optional<std::string> InstallTarget(const std::string& installProgram,
                                         const std::string& projectDirectory,
                                         const std::string& baseName);

std::string GlyphorPath(const std::string& programDirectory);
std::string DocumentationPath(const std::string& programDirectory);

// Joins a directory and a name with one separator.
std::string JoinPath(const std::string& directory, const std::string& name);

} // namespace quillane
