#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quillane {

// Every file the system reads whole or saves goes through these functions.

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The whole content of the regular file at `path`, a symbolic link followed. Anything else
// (a directory, a FIFO, a device, a socket) is refused before it is opened: opening a FIFO
// waits for a writer and a device may never end. So is a file of more than `maxBytes`.
// `error`, when given, receives why nothing was read, in words for a message.
std::optional<std::string>
ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr,
              std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Whether ReadWholeFile would read the file at `path`: the same checks, and the file opened
// and closed again only when it is a regular one.
bool IsReadableFile(const std::filesystem::path& path, std::string* error = nullptr);

// New content for a file, written first under a temporary name beside the file and moved
// over it by commit(), so that the file always holds either its old or its new content. A
// symbolic link stays a link: the file it finally names is the one replaced. The new file
// keeps the old one's permissions. A replacement that is never committed is removed.
class FileReplacement {
public:
    FileReplacement(const std::filesystem::path& path, std::string_view content);
    ~FileReplacement();
    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    FileReplacement& operator=(FileReplacement&&) = delete;

    // Set when the temporary file could not be written or the commit failed.
    std::error_code error() const { return error_; }
    // Moves the new content into place. False leaves the file as it was.
    bool commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::error_code error_;
};

// A FileReplacement committed at once. False leaves the file as it was, with the reason in
// `error` when given.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::error_code* error = nullptr);

// Creates `to` with the content, permissions and modification time of the regular file
// `from`. An existing `to` is never replaced: the result is then false with
// std::errc::file_exists. A copy that fails half-way is removed.
bool CopyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to,
                   std::error_code* error = nullptr);

} // namespace quillane
