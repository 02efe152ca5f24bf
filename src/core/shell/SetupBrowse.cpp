/*
 * Turns a file or field text from the options pages into a caption, a directory text or a starting
 * directory.
 */
#include "core/shell/SetupBrowse.h"

#include <filesystem>
#include <system_error>

namespace quillane {

namespace fs = std::filesystem;

std::string UserToolCaption(const std::string& chosenFile) {
    return fs::path(chosenFile).filename().string();
}

std::string PdfLocation(const std::string& chosenFile) {
    fs::path directory = fs::path(chosenFile).parent_path();
    // A bare "manual.pdf" has no parent and gives "./"; this also keeps the text non-empty for
    // back().
    if (directory.empty())
        directory = ".";
    std::string text = directory.string();
    if (text.back() != fs::path::preferred_separator)
        text.push_back(fs::path::preferred_separator);
    return text;
}

std::string DirectoryChooserStart(const std::string& field, const std::string& fallback) {
    if (field.empty())
        return fallback;
    std::error_code error;
    for (fs::path directory(field); !directory.empty(); directory = directory.parent_path()) {
        if (fs::is_directory(directory, error))
            return directory.string();
        // A root is its own parent, so without this test the loop would not end.
        if (directory == directory.parent_path())
            break;
    }
    return fallback;
}

} // namespace quillane
