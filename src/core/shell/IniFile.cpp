/*
 * Serves each settings read by loading and parsing the whole file again, and each settings write
 * by a load, edit and store. The typed writes hand a small edit to update(), which parses the old
 * text, applies the edit and compares the result before it touches the disk. Storing runs a
 * permission check or creates the directory, then replaces the file atomically, with an overwrite
 * in place as the fallback. reportFailure() shows a failed result unless a flag is set, which a
 * successful update() clears.
 */
#include "core/shell/IniFile.h"

#include "core/shell/Messages.h"
#include "core/shell/WholeFiles.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace quillane {

namespace fs = std::filesystem;

namespace {
IniWriteResult failure(const fs::path& path, const std::string& problem) {
    return {false, path.string() + ": " + problem};
}

IniWriteResult failure(const fs::path& path, std::error_code error) {
    return failure(path, error.message());
}

// The platform's error of the call that just failed.
std::error_code lastError() {
    // An error code of 0 means success, so a failed call that left errno at 0 must get a code of
    // its own or the failure would be lost.
    if (errno == 0)
        return std::make_error_code(std::errc::io_error);
    return {errno, std::generic_category()};
}

// Without any write permission the user has marked the file read-only, which holds even
// for an account that the system would let write.
bool markedReadOnly(const fs::path& path) {
    std::error_code error;
    fs::perms perms = fs::status(path, error).permissions();
    if (error)
        return false;
    constexpr fs::perms anyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Mode 0444 has none of the 0222 bits and counts as marked; 0644 keeps the owner's bit and
    // does not.
    return (perms & anyWrite) == fs::perms::none;
}

// Opening with "wb" empties the file at once, so a failure after that point loses the old
// contents.
std::error_code writeAll(const fs::path& path, const std::string& text) {
    errno = 0;
    FileHandle file(std::fopen(path.string().c_str(), "wb"));
    if (!file)
        return lastError();
    bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
                   std::fflush(file.get()) == 0;
    std::error_code error = written ? std::error_code() : lastError();
    // Buffered data may fail only on closing, so the result of fclose counts too. release() gives
    // up the handle first, which keeps it from being closed twice. An earlier error is kept, being
    // nearer the cause.
    if (std::fclose(file.release()) != 0 && !error)
        error = lastError();
    return error;
}

// Replacing a file needs rights on its directory, not on the file itself, so a read-only file
// would be replaced without complaint. Opening with "r+b" tests write access without truncating or
// creating anything.
std::error_code checkWritable(const fs::path& path) {
    if (markedReadOnly(path))
        return std::make_error_code(std::errc::permission_denied);
    errno = 0;
    FileHandle file(std::fopen(path.string().c_str(), "r+b"));
    return file ? std::error_code() : lastError();
}

std::error_code createParent(const fs::path& path) {
    std::error_code error;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), error);
    return error;
}

std::error_code replaceContents(const fs::path& path, const std::string& text, bool existed) {
    std::error_code error;
    if (WriteFileAtomically(path, text, &error))
        return {};
    // A directory that does not let us add a file still lets us rewrite a writable one.
    if (existed && error == std::errc::permission_denied)
        return writeAll(path, text);
    return error;
}
} // namespace

IniFile::IniFile(fs::path path) : path_(std::move(path)) {}

bool IniFile::exists() const {
    std::error_code error;
    return fs::exists(path_, error);
}

IniDocument IniFile::read() const {
    return IniDocument::Parse(ReadWholeFile(path_).value_or(std::string()));
}

IniWriteResult IniFile::update(const std::function<void(IniDocument&)>& edit) {
    std::error_code error;
    const bool existed = fs::exists(path_, error);
    std::string oldText;
    if (existed) {
        std::string problem;
        std::optional<std::string> text = ReadWholeFile(path_, &problem);
        if (!text)
            return failure(path_, problem);
        oldText = std::move(*text);
    }

    IniDocument document = IniDocument::Parse(oldText);
    edit(document);
    std::string newText = document.serialize();
    // A missing file is written even when the edit changed nothing; an existing one only when its
    // text differs, so an edit without effect succeeds on a read-only file as well.
    if (!existed || newText != oldText) {
        error = existed ? checkWritable(path_) : createParent(path_);
        if (!error)
            error = replaceContents(path_, newText, existed);
        if (error)
            return failure(path_, error);
    }
    failureShown_ = false;
    return {};
}

void IniFile::reportFailure(const IniWriteResult& result) {
    if (result.ok || failureShown_)
        return;
    failureShown_ = true;
    ShowPlainMessage(result.error);
}

bool IniFile::hasSection(std::string_view section) const {
    return read().hasSection(section);
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    return read().readString(section, key, fallback);
}

int IniFile::readInteger(std::string_view section, std::string_view key, int fallback) const {
    return read().readInteger(section, key, fallback);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool fallback) const {
    return read().readBool(section, key, fallback);
}

ColorRef IniFile::readColor(std::string_view section, std::string_view key,
                            ColorRef fallback) const {
    return read().readColor(section, key, fallback);
}

IniWriteResult IniFile::writeString(std::string_view section, std::string_view key,
                                    std::string_view value) {
    // The lambda may capture the arguments by reference because update() runs it before returning.
    return update([&](IniDocument& document) { document.writeString(section, key, value); });
}

IniWriteResult IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    return update([&](IniDocument& document) { document.writeInteger(section, key, value); });
}

IniWriteResult IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    return update([&](IniDocument& document) { document.writeBool(section, key, value); });
}

IniWriteResult IniFile::writeColor(std::string_view section, std::string_view key, ColorRef value) {
    return update([&](IniDocument& document) { document.writeColor(section, key, value); });
}

} // namespace quillane
