/*
 * Renames, copies and probes files through the non-throwing filesystem calls, so failures come
 * back as return values or error codes.
 */
#include "core/project/FileOps.h"

#include <filesystem>

namespace quillane {

namespace fs = std::filesystem;

bool RenameNoReplace(const std::string& from, const std::string& to) {
    std::error_code error;
    // symlink_status looks at the link itself, so a dangling link at `to` also counts as taken.
    if (fs::exists(fs::symlink_status(to, error)))
        return false;
    fs::rename(from, to, error);
    return !error;
}

namespace {
// Enough for every copy a person keeps; beyond it the directory is full of them.
constexpr int MaxCopyNumber = 9999;
} // namespace

std::optional<std::string> KeepCopy(const std::string& path, const std::string& extension,
                                    std::error_code* error) {
    const fs::path stem = fs::path(path).replace_extension();
    std::error_code code;
    for (int number = 0; number <= MaxCopyNumber; ++number) {
        fs::path copy = stem;
        if (number > 0) {
            copy += ".";
            copy += std::to_string(number);
        }
        copy += extension;
        if (CopyToNewFile(path, copy, &code))
            return copy.string();
        // Only a taken name is worth another try: for demo.ppp and ".bak", demo.bak is followed by
        // demo.1.bak. Other errors would recur under each number.
        if (code != std::errc::file_exists)
            break;
    }
    if (error)
        *error = code;
    return std::nullopt;
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::exists(path, error);
}

} // namespace quillane
