#pragma once

#include <optional>
#include <string_view>

namespace quillane {

// Names the system matches without regard to case are plain ASCII: section and key names,
// object identifiers, file extensions.
constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Without blanks and tabs at either end.
std::string_view TrimBlanks(std::string_view text);

// A decimal integer with an optional sign that fits 32 bits, or nothing.
std::optional<int> ParseDecimal(std::string_view text);

} // namespace quillane
