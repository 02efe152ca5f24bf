#pragma once

#include "core/shell/IniDocument.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quillane {

// The outcome of a write; `error` holds the platform's message, prefixed by the path.
struct IniWriteResult {
    bool ok = true;
    std::string error;
};

// The settings file on disk. Every access opens the file, reads or writes what it needs
// and closes it; nothing is cached. A write replaces the file through a temporary file in
// the same directory, so a crash mid-write leaves the old file whole.
class IniFile {
public:
    explicit IniFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    bool exists() const;

    // The whole file; a missing or unreadable file reads as empty.
    IniDocument read() const;
    // Reads the file, lets `edit` change it and writes it back in one access. An existing
    // file that cannot be read is left alone rather than replaced by the edit alone.
    IniWriteResult update(const std::function<void(IniDocument&)>& edit);

    bool hasSection(std::string_view section) const;
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    int readInteger(std::string_view section, std::string_view key, int fallback) const;
    bool readBool(std::string_view section, std::string_view key, bool fallback) const;
    ColorRef readColor(std::string_view section, std::string_view key, ColorRef fallback) const;

    IniWriteResult writeString(std::string_view section, std::string_view key,
                               std::string_view value);
    IniWriteResult writeInteger(std::string_view section, std::string_view key, int value);
    IniWriteResult writeBool(std::string_view section, std::string_view key, bool value);
    IniWriteResult writeColor(std::string_view section, std::string_view key, ColorRef value);

    // Shows a failed write with the platform's message, once until a write succeeds again:
    // a read-only settings file is worth one message, not one for every window closed.
    void reportFailure(const IniWriteResult& result);

private:
    std::filesystem::path path_;
    bool failureShown_ = false;
};

} // namespace quillane
