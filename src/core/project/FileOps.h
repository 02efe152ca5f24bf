#pragma once

#include <optional>
#include <string>

namespace quillane {

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes a temporary file beside `path` and renames it over `path`, so that a failed write
// leaves the previous file as it was.
bool WriteFileAtomically(const std::string& path, const std::string& content);

// Renames unless `to` already exists; an existing file is never replaced.
bool RenameNoReplace(const std::string& from, const std::string& to);

// Moves the file at `path` to `copyPath` and puts `content` in its place. When the copy
// cannot be made the file stays untouched and the result is false.
bool ReplaceKeepingCopy(const std::string& path, const std::string& copyPath,
                        const std::string& content);

bool FileExists(const std::string& path);

} // namespace quillane
