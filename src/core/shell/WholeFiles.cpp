#include "core/shell/WholeFiles.h"

#include "core/shell/Format.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>

namespace quillane {

namespace fs = std::filesystem;

namespace {

// The platform's error of the call that just failed.
std::error_code lastError() {
    if (errno == 0)
        return std::make_error_code(std::errc::io_error);
    return {errno, std::generic_category()};
}

const char* notRegularFile(fs::file_type type) {
    switch (type) {
    case fs::file_type::directory:
        return "the path is a directory, not a file";
    case fs::file_type::fifo:
        return "the file is a named pipe (FIFO), not a regular file";
    case fs::file_type::block:
    case fs::file_type::character:
        return "the file is a device, not a regular file";
    case fs::file_type::socket:
        return "the file is a socket, not a regular file";
    default:
        return "the file is not a regular file";
    }
}

// The regular file at `path` opened for reading; anything else is refused before it is
// opened, with the reason both in words and as a code.
FileHandle openRegularFile(const fs::path& path, std::string* words, std::error_code* code) {
    const auto fail = [&](std::error_code why, std::string text) {
        if (words)
            *words = std::move(text);
        if (code)
            *code = why;
        return FileHandle();
    };
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return fail(std::make_error_code(std::errc::no_such_file_or_directory),
                    "the file does not exist");
    if (error)
        return fail(error, "the file cannot be read: " + error.message());
    if (!fs::is_regular_file(status))
        return fail(std::make_error_code(fs::is_directory(status) ? std::errc::is_a_directory
                                                                  : std::errc::not_supported),
                    notRegularFile(status.type()));
    errno = 0;
    FileHandle file(std::fopen(path.string().c_str(), "rb"));
    if (!file) {
        error = lastError();
        return fail(error, "the file cannot be read: " + error.message());
    }
    return file;
}

// ReadWholeFile with the reason both in words and as a code.
std::optional<std::string> readRegularFile(const fs::path& path, std::size_t maxBytes,
                                           std::string* words, std::error_code* code) {
    const auto fail = [&](std::error_code why, std::string text) -> std::optional<std::string> {
        if (words)
            *words = std::move(text);
        if (code)
            *code = why;
        return std::nullopt;
    };
    std::error_code error;
    FileHandle file = openRegularFile(path, words, code);
    if (!file)
        return std::nullopt;
    // The size is only a hint: a file can change while it is read, and some report none.
    // One byte more than it lets a single read find the end.
    const std::uintmax_t size = fs::file_size(path, error);
    std::string content(!error && size < maxBytes ? static_cast<std::size_t>(size) + 1 : 16384,
                        '\0');
    std::size_t length = 0;
    for (;;) {
        length += std::fread(content.data() + length, 1, content.size() - length, file.get());
        if (length > maxBytes)
            return fail(std::make_error_code(std::errc::file_too_large),
                        Format("the file is larger than %zu bytes", maxBytes));
        if (length < content.size())
            break;
        content.resize(content.size() * 2);
    }
    if (std::ferror(file.get())) {
        error = std::make_error_code(std::errc::io_error);
        return fail(error, "the file cannot be read: " + error.message());
    }
    content.resize(length);
    return content;
}

constexpr int MaxLinkHops = 40;

// The file a path finally names, through every symbolic link. A loop of links is an error:
// replacing the link itself would turn it into a plain file.
fs::path finalTarget(const fs::path& path, std::error_code& error) {
    fs::path current = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        const fs::file_status status = fs::symlink_status(current, error);
        if (status.type() == fs::file_type::not_found) {
            error.clear();
            return current;
        }
        if (error || !fs::is_symlink(status))
            return current;
        const fs::path next = fs::read_symlink(current, error);
        if (error)
            return current;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return current;
}

std::error_code writeAndClose(FileHandle file, std::string_view content) {
    errno = 0;
    const bool written =
        std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
        std::fflush(file.get()) == 0;
    std::error_code error = written ? std::error_code() : lastError();
    errno = 0;
    if (std::fclose(file.release()) != 0 && !error)
        error = lastError();
    return error;
}

// Creates `path`, which must not exist yet, and writes `content` into it. A file that could
// not be written whole is removed again.
std::error_code createFile(const fs::path& path, std::string_view content,
                           std::optional<fs::perms> perms) {
    errno = 0;
    FileHandle file(std::fopen(path.string().c_str(), "wbx"));
    if (!file)
        return lastError();
    std::error_code ignored;
    // Before any content arrives, so that a private file is never readable by others.
    if (perms)
        fs::permissions(path, *perms, ignored);
    const std::error_code error = writeAndClose(std::move(file), content);
    if (error)
        fs::remove(path, ignored);
    return error;
}

} // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string* error,
                                         std::size_t maxBytes) {
    return readRegularFile(path, maxBytes, error, nullptr);
}

bool IsReadableFile(const fs::path& path, std::string* error) {
    return openRegularFile(path, error, nullptr) != nullptr;
}

FileReplacement::FileReplacement(const fs::path& path, std::string_view content) {
    target_ = finalTarget(path, error_);
    if (error_)
        return;
    std::error_code ignored;
    const fs::file_status status = fs::status(target_, ignored);
    std::optional<fs::perms> perms;
    if (fs::exists(status)) {
        // Renaming over a directory fails by itself; over a device or a FIFO it would not.
        if (!fs::is_regular_file(status)) {
            error_ = std::make_error_code(fs::is_directory(status) ? std::errc::is_a_directory
                                                                   : std::errc::not_supported);
            return;
        }
        perms = status.permissions();
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path temporary = target_;
        temporary += ".~" + std::to_string(std::random_device{}() % 1000000) + ".tmp";
        error_ = createFile(temporary, content, perms);
        if (error_ != std::errc::file_exists) {
            if (!error_)
                temporary_ = std::move(temporary);
            return;
        }
    }
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)),
      error_(other.error_) {
    other.temporary_.clear();
}

FileReplacement::~FileReplacement() {
    std::error_code ignored;
    if (!temporary_.empty())
        fs::remove(temporary_, ignored);
}

bool FileReplacement::commit() {
    if (error_ || temporary_.empty())
        return false;
    fs::rename(temporary_, target_, error_);
    if (error_)
        return false;
    temporary_.clear();
    return true;
}

bool WriteFileAtomically(const fs::path& path, std::string_view content, std::error_code* error) {
    FileReplacement replacement(path, content);
    if (replacement.commit())
        return true;
    if (error)
        *error = replacement.error();
    return false;
}

bool CopyToNewFile(const fs::path& from, const fs::path& to, std::error_code* error) {
    std::error_code code;
    const std::optional<std::string> content =
        readRegularFile(from, std::numeric_limits<std::size_t>::max(), nullptr, &code);
    std::error_code ignored;
    if (content) {
        const fs::file_status status = fs::status(from, ignored);
        code =
            createFile(to, *content, ignored ? std::nullopt : std::optional(status.permissions()));
    }
    if (code) {
        if (error)
            *error = code;
        return false;
    }
    const fs::file_time_type modified = fs::last_write_time(from, ignored);
    if (!ignored)
        fs::last_write_time(to, modified, ignored);
    return true;
}

} // namespace quillane
