/*
 * Parses a file dialog filter into names with their pattern lists. ParseFileFilter splits the text
 * at "|" into pairs of name and patterns, splits the patterns at ";", and adds each one as
 * written, in lower case and in upper case.
 */
#include "core/shell/FileFilter.h"

#include <algorithm>
#include <cctype>

namespace quillane {

namespace {
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // For the last part end is npos, and the resulting length reaches past the text, so substr
        // takes the rest. An empty text gives one empty part.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::string withCase(std::string_view pattern, int (*convert)(int)) {
    std::string result(pattern);
    // The cast to unsigned char is needed because tolower and toupper are undefined for negative
    // values other than EOF.
    for (char& c : result)
        c = static_cast<char>(convert(static_cast<unsigned char>(c)));
    return result;
}

void addPattern(std::vector<std::string>& patterns, std::string pattern) {
    // Dropping repeats means "*.c" yields "*.c" and "*.C", not three patterns.
    if (!pattern.empty() && std::find(patterns.begin(), patterns.end(), pattern) == patterns.end())
        patterns.push_back(std::move(pattern));
}
} // namespace

std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter) {
    std::vector<FileFilterEntry> entries;
    const std::vector<std::string_view> parts = split(filter, '|');
    // Stepping in pairs leaves out a last name that has no patterns: "A|*.x|B" gives one entry.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilterEntry entry{std::string(parts[i]), {}};
        for (std::string_view pattern : split(parts[i + 1], ';')) {
            addPattern(entry.patterns, std::string(pattern));
            addPattern(entry.patterns, withCase(pattern, ::tolower));
            addPattern(entry.patterns, withCase(pattern, ::toupper));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace quillane
