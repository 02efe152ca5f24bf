/*
 * Places the user's template folder beside the settings file and fills it from the shipped
 * templates when the folder is first created.
 */
#include "core/project/TemplateDirectory.h"

#include "core/shell/WholeFiles.h"

namespace quillane {

namespace fs = std::filesystem;

fs::path TemplateDirectoryFor(const fs::path& settingsFile) {
    return settingsFile.parent_path() / TemplateDirectoryName;
}

std::error_code PrepareTemplateDirectory(const fs::path& directory, const fs::path& shipped) {
    std::error_code error;
    if (fs::exists(directory, error))
        return {};
    fs::create_directories(directory, error);
    if (error)
        return error;
    std::error_code first;
    // Only regular files directly in the shipped folder are copied; subfolders are not entered.
    for (fs::directory_iterator entry(shipped, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!entry->is_regular_file(error))
            continue;
        std::error_code copy;
        // One failed copy does not stop the rest; the first failure is kept, and a file that
        // already exists is no failure.
        if (!CopyToNewFile(entry->path(), directory / entry->path().filename(), &copy) &&
            copy != std::errc::file_exists && !first)
            first = copy;
    }
    // A copy failure takes precedence over a failure to list the folder.
    return first ? first : error;
}

} // namespace quillane
