/*
 * Reads and writes the files behind editor pages and decides what a page does when its file
 * changes on disk. Reading and writing return a result struct with either the outcome or a
 * finished message, and file times are queried through error codes instead of exceptions. The time
 * returned by a read or a write is what CheckDiskChange later takes as the loaded time.
 */
#include "core/editor/CodeFileIo.h"

#include "core/editor/CodeFileNames.h"
#include "core/shell/Format.h"
#include "core/shell/WholeFiles.h"

#include <algorithm>
#include <cctype>

namespace quillane {

namespace fs = std::filesystem;

namespace {

// The reason becomes a list entry of its own, so its first letter is raised: "is a directory"
// turns into "Is a directory". An empty reason has no first letter and is left alone.
std::string CantOpen(const std::string& path, std::string reason) {
    if (!reason.empty())
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    return Format("Can't open file: {%s}\n\n\t- %s", path.c_str(), reason.c_str());
}

} // namespace

CodeFileRead ReadCodeFile(const std::string& path) {
    CodeFileRead read;
    std::error_code error;
    if (!fs::exists(path, error)) {
        read.message = CantOpen(path, "File does not exists.");
        return read;
    }
    std::string reason;
    std::optional<std::string> bytes = ReadWholeFile(path, &reason);
    if (!bytes) {
        read.message = CantOpen(path, reason);
        return read;
    }
    // The probe stops at the shorter of the file and TextProbeSize: 10 bytes are searched whole,
    // of 20000 only the first 8192. An empty file has nothing to search and passes as text.
    const auto probeEnd =
        bytes->begin() + static_cast<std::ptrdiff_t>(std::min(bytes->size(), TextProbeSize));
    if (std::find(bytes->begin(), probeEnd, '\0') != probeEnd) {
        read.message = CantOpen(path, "It is not a text file.");
        return read;
    }
    // A failed time query does not fail the read: the page still gets its bytes and no message.
    read.time = fs::last_write_time(path, error);
    read.bytes = std::move(bytes);
    return read;
}

std::optional<fs::file_time_type> CodeFileTime(const std::string& path) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path, error);
    if (error)
        return std::nullopt;
    return time;
}

CodeFileWrite WriteCodeFile(const std::string& path, const std::string& bytes, bool backup) {
    CodeFileWrite write;
    std::error_code error;
    // A failing backup does not stop the save: the file itself is never moved away.
    if (backup && fs::is_regular_file(path, error))
        CopyToNewFile(path, BackupName(path), &error);
    if (!WriteFileAtomically(path, bytes, &error)) {
        write.message = Format("Can't save file: {%s}\n\n\t- %s\n\t- The page keeps its changes.",
                               path.c_str(), error.message().c_str());
        return write;
    }
    write.written = true;
    // The time is taken again after the write; with the old one, the page's own save would look
    // like a newer file on disk.
    write.time = CodeFileTime(path).value_or(fs::file_time_type{});
    return write;
}

// With loaded 10 and disk 12, an unmodified page gives Reload and a modified one Ask. Once asked
// is 12 the same change gives None, until the disk time moves on to, say, 15.
DiskChange CheckDiskChange(fs::file_time_type loaded, fs::file_time_type asked,
                           std::optional<fs::file_time_type> onDisk, bool modified) {
    if (!onDisk || *onDisk <= loaded)
        return DiskChange::None;
    if (!modified)
        return DiskChange::Reload;
    return *onDisk == asked ? DiskChange::None : DiskChange::Ask;
}

std::string ReloadQuestion(const std::string& path) {
    return Format("The file {%s} was changed on disk, and its page holds changes.\n\n\t- Yes "
                  "loads the file from disk; the page's changes are lost.\n\t- No keeps the "
                  "page as it is; saving it replaces the file.\n\nLoad the file from disk?",
                  path.c_str());
}

} // namespace quillane
