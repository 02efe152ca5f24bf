#pragma once

#include "core/shell/WholeFiles.h"

#include <optional>
#include <string>
#include <system_error>

namespace quillane {

// Renames unless `to` already exists; an existing file is never replaced.
bool RenameNoReplace(const std::string& from, const std::string& to);

// Copies the file at `path` beside it under the first free name of Name`extension`,
// Name.1`extension`, Name.2`extension`…, Name being `path` without its extension, and
// returns the copy's path. An existing file is never replaced. Nothing, with the reason in
// `error`, when no copy could be made.
std::optional<std::string> KeepCopy(const std::string& path, const std::string& extension,
                                    std::error_code* error = nullptr);

bool FileExists(const std::string& path);

} // namespace quillane
