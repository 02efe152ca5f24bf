#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quillane {

// Bytes with a zero among the first of these are not text.
inline constexpr std::size_t TextProbeSize = 8192;

struct CodeFileRead {
    std::optional<std::string> bytes;
    std::string message; // why nothing was read, ready for ReportMessage
    std::filesystem::file_time_type time{};
};

// The whole file for a page, or the message that says why it opens no page: missing, not
// a regular file, unreadable, or not text.
CodeFileRead ReadCodeFile(const std::string& path);

// The file's modification time; nothing when it cannot be read (gone, no access).
std::optional<std::filesystem::file_time_type> CodeFileTime(const std::string& path);

struct CodeFileWrite {
    bool written = false;
    std::string message; // why not, ready for ReportMessage
    std::filesystem::file_time_type time{};
};

// Writes a page's bytes. With `backup` the file as it is on disk is first copied to its
// backup name, unless that backup exists already: the first backup is kept. The write
// replaces the file in one step, so a failure leaves it as it was; links and modes stay.
CodeFileWrite WriteCodeFile(const std::string& path, const std::string& bytes, bool backup);

// What a page makes of its file's time on disk.
enum class DiskChange {
    None,   // nothing newer on disk, or already asked about this change
    Reload, // newer, and the page holds no changes
    Ask,    // newer while the page holds changes
};
DiskChange CheckDiskChange(std::filesystem::file_time_type loaded,
                           std::filesystem::file_time_type asked,
                           std::optional<std::filesystem::file_time_type> onDisk, bool modified);

std::string ReloadQuestion(const std::string& path);

} // namespace quillane
