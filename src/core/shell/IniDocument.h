#pragma once

#include "core/shell/Colors.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// The text of an initialisation file as lines, so that a write changes only the lines of
// the keys written and every other line (unknown keys, comments, junk) stays as found.
// Section and key names compare without regard to ASCII case; the first section and the
// first key of a name win.
class IniDocument {
public:
    static IniDocument Parse(std::string_view text);
    // The lines joined with the line end found when parsing (LF for a new document).
    std::string serialize() const;

    bool hasSection(std::string_view section) const;
    // The value with blanks around it removed, or nothing when the key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Replaces the key's value in place, or adds the key at the end of its section, or the
    // section at the end of the file. Line breaks in the value become blanks: a value can
    // never start a line of its own.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    // Typed reads: a missing key or a value that is not a number gives the fallback.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    int readInteger(std::string_view section, std::string_view key, int fallback) const;
    // True when the value is an integer other than 0.
    bool readBool(std::string_view section, std::string_view key, bool fallback) const;
    ColorRef readColor(std::string_view section, std::string_view key, ColorRef fallback) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);
    void writeColor(std::string_view section, std::string_view key, ColorRef value);

private:
    enum class LineKind { Other, Section, Key };
    struct Line {
        LineKind kind = LineKind::Other;
        std::string text;  // the line as found or as last written
        std::string name;  // section or key name, trimmed
        std::string value; // key value, trimmed
    };
    // Index of the section's header line, or lines_.size().
    std::size_t findSection(std::string_view section) const;
    // Index of the key's line within the section that starts at `header`, or lines_.size().
    std::size_t findKey(std::size_t header, std::string_view key) const;

    std::vector<Line> lines_;
    std::string lineEnd_ = "\n";
    bool byteOrderMark_ = false;
};

} // namespace quillane
