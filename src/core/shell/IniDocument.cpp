/*
 * Holds an INI file as a list of lines so that a change to one key leaves the others as they were.
 * Parse keeps the raw text of each line beside its parsed name and value: lookups use the parsed
 * parts, and serialize writes the raw text, so comments and spacing survive. setValue must
 * therefore keep both in step. The typed read and write functions all go through value and
 * setValue and leave the number formats to the IniValues helpers.
 */
#include "core/shell/IniDocument.h"

#include "core/shell/AsciiText.h"
#include "core/shell/IniValues.h"

namespace quillane {

namespace {
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A line break inside a name or value would come back as a separate line on the next Parse.
std::string withoutLineBreaks(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c == '\r' || c == '\n')
            c = ' ';
    return result;
}

// The line end of the first line break, LF when there is none.
std::string detectLineEnd(std::string_view text) {
    // Only the first break decides, so a file with mixed line ends is written back with one kind
    // throughout. A lone CR counts as LF.
    std::size_t pos = text.find_first_of("\r\n");
    if (pos != std::string_view::npos && text[pos] == '\r' && pos + 1 < text.size() &&
        text[pos + 1] == '\n')
        return "\r\n";
    return "\n";
}
} // namespace

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument document;
    if (text.starts_with(ByteOrderMark)) {
        document.byteOrderMark_ = true;
        // Left in place, the mark would precede a "[" on the first line and that section would not
        // be recognised.
        text.remove_prefix(ByteOrderMark.size());
    }
    document.lineEnd_ = detectLineEnd(text);
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        std::string_view raw = text.substr(0, end);
        // CR LF is removed as one break, since taking only the CR would leave an empty line behind
        // each line. A break at the very end adds no further line.
        if (end == std::string_view::npos)
            text = {};
        else
            text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));

        Line line;
        line.text = std::string(raw);
        std::string_view trimmed = TrimBlanks(raw);
        std::size_t close = trimmed.find(']');
        std::size_t equals = trimmed.find('=');
        // Text after the bracket is ignored, so "[ Main ] x" is the section "Main". Without a
        // closing bracket the line can still be a key: "[a=b" has the name "[a".
        if (trimmed.starts_with('[') && close != std::string_view::npos) {
            line.kind = LineKind::Section;
            line.name = std::string(TrimBlanks(trimmed.substr(1, close - 1)));
        } else if (!trimmed.starts_with(';') && equals != std::string_view::npos) {
            line.kind = LineKind::Key;
            line.name = std::string(TrimBlanks(trimmed.substr(0, equals)));
            // The first "=" splits the line, so "a=b=c" has the key "a" and the value "b=c".
            line.value = std::string(TrimBlanks(trimmed.substr(equals + 1)));
        }
        document.lines_.push_back(std::move(line));
    }
    return document;
}

std::string IniDocument::serialize() const {
    std::string text;
    if (byteOrderMark_)
        text += ByteOrderMark;
    // The last line gets a line end too, even if the parsed text had none there.
    for (const Line& line : lines_) {
        text += line.text;
        text += lineEnd_;
    }
    return text;
}

// Gives the index of the first matching header, or the line count when there is none, which
// callers test for. Of two sections with the same name, the second is never reached.
std::size_t IniDocument::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == LineKind::Section && EqualsIgnoringCase(lines_[i].name, section))
            return i;
    return lines_.size();
}

std::size_t IniDocument::findKey(std::size_t header, std::string_view key) const {
    // The search ends at the next header, so a key of the same name in a later section is not
    // found.
    for (std::size_t i = header + 1; i < lines_.size() && lines_[i].kind != LineKind::Section; ++i)
        if (lines_[i].kind == LineKind::Key && EqualsIgnoringCase(lines_[i].name, key))
            return i;
    return lines_.size();
}

bool IniDocument::hasSection(std::string_view section) const {
    return findSection(section) < lines_.size();
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
    std::size_t header = findSection(section);
    if (header == lines_.size())
        return std::nullopt;
    std::size_t line = findKey(header, key);
    if (line == lines_.size())
        return std::nullopt;
    // A key with nothing after "=" gives an empty string, not an absent value, so readString then
    // returns the empty text instead of its fallback.
    return lines_[line].value;
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    std::string cleanValue = withoutLineBreaks(value);
    // The stored value is trimmed as Parse would trim it, so reading it now or after saving and
    // loading gives the same result.
    Line keyLine{LineKind::Key, "", withoutLineBreaks(key), std::string(TrimBlanks(cleanValue))};

    std::size_t header = findSection(section);
    if (header == lines_.size()) {
        // A blank line sets the new section apart, unless the document is empty or already ends in
        // one.
        if (!lines_.empty() && !TrimBlanks(lines_.back().text).empty())
            lines_.push_back(Line{});
        std::string name = withoutLineBreaks(section);
        lines_.push_back(Line{LineKind::Section, "[" + name + "]", name, ""});
        keyLine.text = keyLine.name + "=" + cleanValue;
        lines_.push_back(std::move(keyLine));
        return;
    }

    std::size_t existing = findKey(header, key);
    if (existing < lines_.size()) {
        Line& line = lines_[existing];
        // The key keeps the spelling found in the file, but spaces around "=" go: "Zoom = 1" set
        // to 2 becomes "Zoom=2".
        line.text = line.name + "=" + cleanValue;
        line.value = keyLine.value;
        return;
    }

    // After the section's last non-blank line, so the blank line before the next section stays.
    std::size_t end = header + 1;
    while (end < lines_.size() && lines_[end].kind != LineKind::Section)
        ++end;
    // With "[A]", "x=1", a blank line and "[B]", end moves from 3 back to 2 and the key goes in
    // before the blank line. The lower bound keeps it below the header when the section holds only
    // blank lines.
    while (end > header + 1 && TrimBlanks(lines_[end - 1].text).empty())
        --end;
    keyLine.text = keyLine.name + "=" + cleanValue;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(end), std::move(keyLine));
}

std::string IniDocument::readString(std::string_view section, std::string_view key,
                                    std::string_view fallback) const {
    std::optional<std::string> found = value(section, key);
    return found ? *found : std::string(fallback);
}

int IniDocument::readInteger(std::string_view section, std::string_view key, int fallback) const {
    std::optional<std::string> found = value(section, key);
    if (!found)
        return fallback;
    // Text that is not a number is treated like a missing key.
    return ParseIniInteger(*found).value_or(fallback);
}

bool IniDocument::readBool(std::string_view section, std::string_view key, bool fallback) const {
    std::optional<std::string> found = value(section, key);
    if (!found)
        return fallback;
    std::optional<int> number = ParseIniInteger(*found);
    // Any number other than 0 reads as true.
    return number ? *number != 0 : fallback;
}

ColorRef IniDocument::readColor(std::string_view section, std::string_view key,
                                ColorRef fallback) const {
    // Colours pass through int and back with their bits unchanged: the system colour 0x80000010
    // travels as -2147483632, so the flag in bit 31 is kept.
    return static_cast<ColorRef>(readInteger(section, key, static_cast<int>(fallback)));
}

void IniDocument::writeString(std::string_view section, std::string_view key,
                              std::string_view value) {
    setValue(section, key, value);
}

void IniDocument::writeInteger(std::string_view section, std::string_view key, int value) {
    setValue(section, key, IniIntegerText(value));
}

void IniDocument::writeBool(std::string_view section, std::string_view key, bool value) {
    setValue(section, key, IniBoolText(value));
}

void IniDocument::writeColor(std::string_view section, std::string_view key, ColorRef value) {
    setValue(section, key, IniColorText(value));
}

} // namespace quillane
