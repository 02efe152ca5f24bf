/*
 * Works out file names for the code editor by handling path text: backup names, Save As checks,
 * source/header partners and full paths of names found in a text. The disk is not consulted, so
 * results are candidates that callers still have to open or test. Extensions are taken from the
 * file name alone, so a dot in a folder name has no effect.
 */
#include "core/editor/CodeFileNames.h"

#include <algorithm>
#include <filesystem>

namespace quillane {

namespace fs = std::filesystem;

namespace {

const char* OutsideProjectMessage =
    "{Can't save file}\n\n\t- You can SaveAs unit only in current project directory!\n\t- "
    "This is Quillane limitation.";
const char* UnitNameMessage = "{Can't SaveAs unit.}\n\n\t- Unit with this name are alredy in "
                              "current project!\n\t- Choice diferent name.";

// The folder as a comparable text: normal form, no trailing separator.
std::string FolderText(const fs::path& folder) {
    std::string text = folder.lexically_normal().string();
    // Normal form keeps a trailing separator, so "/p/app/" and "/p/app" would differ without this
    // loop. The size test keeps the root "/" from becoming empty.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

} // namespace

std::string BackupName(const std::string& path) {
    const fs::path file(path);
    const std::string name = file.filename().string();
    const std::size_t dot = name.rfind('.');
    // A leading dot names a hidden file, not an extension.
    if (dot == std::string::npos || dot == 0)
        return path + "~";
    // A name ending in a dot is valid here: substr at the very end gives an empty text, and
    // "main." becomes "main.~".
    const std::string extension = name.substr(dot + 1, 2);
    return (file.parent_path() / (name.substr(0, dot + 1) + "~" + extension)).string();
}

std::optional<std::string> SaveAsRefusal(const std::string& chosenPath,
                                         const std::string& projectDirectory,
                                         const std::vector<std::string>& unitNames) {
    const fs::path chosen(chosenPath);
    // The folder is checked first, so a unit's name in a foreign folder gets the folder message.
    // The name test below is exact, letter case included.
    if (FolderText(chosen.parent_path()) != FolderText(projectDirectory))
        return std::string(OutsideProjectMessage);
    const std::string name = chosen.filename().string();
    if (std::find(unitNames.begin(), unitNames.end(), name) != unitNames.end())
        return std::string(UnitNameMessage);
    return std::nullopt;
}

std::vector<std::string> SourceHeaderCandidates(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return {};
    const std::string extension = name.substr(dot);
    // The + 1 keeps the dot: "/p/main.cpp" has 11 characters, and 11 - 4 + 1 leaves "/p/main." for
    // the new extension.
    const std::string base = path.substr(0, path.size() - extension.size() + 1);
    if (extension == ".c" || extension == ".cpp")
        return {base + "h", base + "hpp"};
    if (extension == ".h" || extension == ".hpp")
        return {base + "c", base + "cpp"};
    return {};
}

std::string ExpandAgainstFolder(std::string_view name, const std::string& folder) {
    std::string text(name);
    // This comes before the path is built, because where '\' is an ordinary character it would not
    // split folders. "..\inc\a.h" in "/p/app" becomes "/p/inc/a.h".
    std::replace(text.begin(), text.end(), '\\', '/');
    const fs::path file(text);
    return (file.is_absolute() ? file : fs::path(folder) / file).lexically_normal().string();
}

} // namespace quillane
