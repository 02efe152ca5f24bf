/*
 * Finds the build products in the project directory and deletes them. Collecting gathers bare
 * names by pattern, passes over what the project's own nodes name, then looks up the program and
 * the .prc by exact name. The result is a list that can be shown first and handed to the deleting
 * function later, while the silent path deletes within the collecting call.
 */
#include "core/pipeline/CleanFiles.h"

#include "core/pipeline/FilePattern.h"
#include "core/project/ProjectFiles.h"
#include "core/shell/Messages.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace quillane {

namespace fs = std::filesystem;

namespace {

// The stand-in for "only the archive attribute": a plain file the user may change and sees.
bool isPlainWritableFile(const fs::path& path) {
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    // The status follows symbolic links, so a link to a regular file counts as one. A file that
    // vanished after the listing fails here and is dropped.
    if (error || !fs::is_regular_file(status))
        return false;
    if (path.filename().string().starts_with("."))
        return false;
    return (status.permissions() & fs::perms::owner_write) != fs::perms::none;
}

bool isRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

std::vector<std::string> CollectCleanFiles(const Project& project, bool silent,
                                           const CleanChoices& choices) {
    // Comes before the directory check, so that having no project stays silent while an unusable
    // directory is reported.
    if (!project.projectOpen)
        return {};
    std::error_code error;
    if (!fs::is_directory(project.directory, error)) {
        ReportMessage(MessageError, "Error Changing Directory");
        return {};
    }
    std::vector<std::string> patterns(CleanPatterns.begin(), CleanPatterns.end());
    if (!silent && choices.backups)
        patterns.push_back("*.~*");

    const fs::path directory(project.directory);
    // A clean never removes a file the project names, whatever pattern it matches.
    const ProjectFileSet keep(project.tree, project.directory);
    std::vector<std::string> names;
    // Both the pattern matches and the exact names go through here, so each name is listed once: a
    // project called "x.o" matches "*.o" and is offered again under its own name below.
    auto list = [&](const std::string& name) {
        if (!keep.contains(directory / name) &&
            std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    for (const std::string& pattern : patterns)
        for (const std::string& name : MatchingFileNames(project.directory, pattern))
            if (isPlainWritableFile(directory / name))
                list(name);
    if (isRegularFile(directory / project.name))
        list(project.name);
    if ((silent || choices.program) && isRegularFile(directory / (project.name + ".prc")))
        list(project.name + ".prc");

    // The names returned are those that were listed, even if one of them could not be deleted.
    if (silent)
        DeleteCleanFiles(project, names);
    return names;
}

void DeleteCleanFiles(const Project& project, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        std::error_code error;
        // The overload with an error code does not throw on a failed removal, so the loop goes on
        // to the remaining names.
        fs::remove(fs::path(project.directory) / name, error);
    }
}

std::string CleanProjectLabel(const Project& project) {
    return (fs::path(project.directory) / project.name).string();
}

std::string CleanDisplayName(const Project& project, const std::string& name, bool fullPath) {
    return fullPath ? (fs::path(project.directory) / name).string() : name;
}

} // namespace quillane
