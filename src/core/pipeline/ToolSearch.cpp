/*
 * Searches directories for executable files and reports where a tool lies for a build. LocateTool
 * asks ApplyToolPath which program the build would run. If that differs from the bare name, this
 * location alone decides and a hit on the search path is a mere hint; otherwise the search path
 * decides and the configured directory supplies the hint. Both ways end in findExecutable, which
 * adds the platform's suffixes and makes the result absolute. An empty string means not found
 * throughout.
 */
#include "core/pipeline/ToolSearch.h"

#include "core/shell/ExternalTools.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace quillane {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr char SearchPathSeparator = ';';
// The order matters: "tool.exe" is tried before "tool". The empty suffix lets a name that already
// ends in ".exe" match.
const std::vector<std::string> ProgramSuffixes = {".exe", ""};
#else
constexpr char SearchPathSeparator = ':';
const std::vector<std::string> ProgramSuffixes = {""};
#endif

// Absolute, because the tool is asked in a directory of its own.
std::string findExecutable(const std::string& candidate) {
    for (const std::string& suffix : ProgramSuffixes) {
        if (!IsExecutableFile(candidate + suffix))
            continue;
        std::error_code error;
        // If the path cannot be made absolute, the candidate is returned as it was found, so an
        // existing tool is not reported as missing.
        const fs::path absolute = fs::absolute(candidate + suffix, error);
        return error ? candidate + suffix : absolute.string();
    }
    return {};
}

} // namespace

std::vector<std::string> SplitSearchPath(std::string_view searchPath) {
    std::vector<std::string> directories;
    while (!searchPath.empty()) {
        // Without a further separator, find gives npos and min turns it into the length, so the
        // last entry needs no separator behind it. With ':', "a::b" gives "a", then an empty entry
        // that is skipped, then "b".
        const std::size_t end = std::min(searchPath.find(SearchPathSeparator), searchPath.size());
        if (end > 0)
            directories.emplace_back(searchPath.substr(0, end));
        searchPath.remove_prefix(std::min(end + 1, searchPath.size()));
    }
    return directories;
}

bool IsExecutableFile(const std::string& path) {
    std::error_code error;
    // status follows symbolic links, so a link to a program counts as the program.
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::is_regular_file(status))
        return false;
    const fs::perms anyExecute =
        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return (status.permissions() & anyExecute) != fs::perms::none;
}

std::string FindOnSearchPath(const std::string& name, std::string_view searchPath) {
    for (const std::string& directory : SplitSearchPath(searchPath))
        if (std::string found = findExecutable(JoinPath(directory, name)); !found.empty())
            return found;
    return {};
}

ToolLocation LocateTool(const std::string& name, ToolClass toolClass, const PathSettings& paths,
                        std::string_view searchPath) {
    const std::string program =
        ApplyToolPath(ToolCommand{name, name, {}}, toolClass, paths).program;
    const std::string onPath = FindOnSearchPath(name, searchPath);
    // A changed program means that the settings put a directory before the name. PATH is then no
    // substitute, because the build would not look there.
    if (program != name) {
        if (std::string found = findExecutable(program); !found.empty())
            return {found, {}, true};
        return {{}, onPath, true};
    }
    if (!onPath.empty())
        return {onPath, {}};
    // Reached when the bare name is not on the search path. Classes other than Pilrc take the gcc
    // directory.
    const std::string& directory = toolClass == ToolClass::Pilrc ? paths.pilrc : paths.gcc;
    return {{}, directory.empty() ? std::string() : findExecutable(JoinPath(directory, name))};
}

std::string CurrentSearchPath() {
    // getenv gives null when the variable is unset, and a std::string must not be built from null.
    const char* value = std::getenv("PATH");
    return value ? value : "";
}

} // namespace quillane
