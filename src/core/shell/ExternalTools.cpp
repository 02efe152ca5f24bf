/*
 * Turns configured paths and names into the programs and files the main window starts or opens. A
 * missing setting yields no result or leaves the tool out. The functions only build strings:
 * whether a file exists is not checked here.
 */
#include "core/shell/ExternalTools.h"

namespace quillane {

std::vector<UserTool> VisibleUserTools(const std::vector<UserTool>& configured) {
    std::vector<UserTool> visible;
    // Tools are copied in order with their own number, so a tool's position in the result need not
    // match its number.
    for (const UserTool& tool : configured)
        if (!tool.caption.empty() && !tool.path.empty())
            visible.push_back(tool);
    return visible;
}

std::optional<ProgramLaunch> CopilotLaunch(const std::string& copilotPath) {
    if (copilotPath.empty())
        return std::nullopt;
    const std::size_t slash = copilotPath.find_last_of("/\\");
    // "/opt/emu/run" starts in "/opt/emu"; a bare "run" has no directory part and gets an empty
    // working directory.
    return ProgramLaunch{copilotPath,
                         slash == std::string::npos ? std::string() : copilotPath.substr(0, slash)};
}

std::optional<std::string> InstallTarget(const std::string& installProgram,
                                         const std::string& projectDirectory,
                                         const std::string& baseName) {
    if (installProgram.empty())
        return std::nullopt;
    // The directory "/work" and the base name "Calc" give "/work/Calc.prc".
    return JoinPath(projectDirectory, baseName + ".prc");
}

std::string GlyphorPath(const std::string& programDirectory) {
#ifdef _WIN32
    return JoinPath(programDirectory, "Glyphor.exe");
#else
    return JoinPath(programDirectory, "Glyphor");
#endif
}

std::string DocumentationPath(const std::string& programDirectory) {
    return JoinPath(JoinPath(programDirectory, "Doc"), "quillane.htm");
}

std::string JoinPath(const std::string& directory, const std::string& name) {
    // Adding a slash to an empty directory would turn a relative name into a path from the root.
    if (directory.empty())
        return name;
    // Either kind of slash counts as a separator on every platform, so a directory ending in a
    // backslash gets no second one.
    const char last = directory.back();
    if (last == '/' || last == '\\')
        return directory + name;
    return directory + "/" + name;
}

} // namespace quillane
