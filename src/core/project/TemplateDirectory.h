#pragma once

#include <filesystem>
#include <system_error>

namespace quillane {

inline constexpr const char* TemplateDirectoryName = "Template";

// The folder of the user's resource templates: "Template" beside the settings file, which is
// writable where the program's own folder, once installed, is not.
std::filesystem::path TemplateDirectoryFor(const std::filesystem::path& settingsFile);

// Creates the folder when it is missing, with a copy of every shipped template in it. A folder
// that exists is the user's: a template deleted there stays deleted, and no file of the
// user's is ever replaced. The first error, or none.
std::error_code PrepareTemplateDirectory(const std::filesystem::path& directory,
                                         const std::filesystem::path& shipped);

} // namespace quillane
