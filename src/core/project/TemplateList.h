#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// The entries of the template manager's type list, in its order.
enum TemplateType : int {
    TemplateAll = 0,
    TemplateForms,
    TemplateMenus,
    TemplateAlerts,
    TemplateStrings,
    TemplateBitmaps,
    TemplateCategories,
};

inline constexpr std::array<std::string_view, 7> TemplateTypeNames = {
    "All", "Forms", "Menu", "Alerts", "Strings", "Bitmaps", "Categories"};
inline constexpr std::array<std::string_view, 7> TemplateMasks = {
    "*.ql?", "*.qlf", "*.qlm", "*.qla", "*.qls", "*.qlb", "*.qlc"};

// Whether the file name matches the type's mask; letter case does not count, as file masks
// of the dialogs show both cases.
bool MatchesTemplateMask(std::string_view fileName, int type);

// The picture of the list item: ".qlf" 0, ".qlm" 1, ".qla" 2, ".qls" 3, ".qlb" 4, ".qlc" 5
// (any case), -1 for any other name.
int TemplatePicture(std::string_view fileName);

struct TemplateEntry {
    std::string fileName;
    int picture = -1;
    std::string description;

    bool operator==(const TemplateEntry&) const = default;
};

// The regular files of the folder that match the type, sorted by name, each with its
// description. The files are only read.
std::vector<TemplateEntry> ListTemplates(const std::filesystem::path& directory, int type);

// The text of line 1 of an export file, where a template keeps its description; empty for a
// file that is not an export file.
std::string ReadTemplateDescription(const std::filesystem::path& path);

// Why `name` cannot be a file name on any of the systems the program runs on, or nothing.
std::optional<std::string> TemplateNameProblem(std::string_view name);

struct TemplateRename {
    // The file name the template has afterwards.
    std::string fileName;
    // Why it was not renamed.
    std::optional<std::string> problem;
};

// Renames a template of the folder. A name without an export extension takes the file's
// own; a name of another kind's extension, one that is no valid file name, or one of an
// existing file is refused.
TemplateRename RenameTemplate(const std::filesystem::path& directory, const std::string& from,
                              const std::string& to);

// Replaces line 1 of the template by the description (trimmed, on one line), every other
// byte kept; the file is written atomically. Why it could not be, or nothing.
std::optional<std::string> WriteTemplateDescription(const std::filesystem::path& path,
                                                    std::string_view description);

} // namespace quillane
