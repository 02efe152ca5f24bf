/*
 * Converts settings values between text and numbers, taking hexadecimal or decimal on reading and
 * giving decimal on writing.
 */
#include "core/shell/IniValues.h"

#include "core/shell/AsciiText.h"

#include <charconv>
#include <cstdint>

namespace quillane {

namespace {
bool isHexPrefixed(std::string_view text) {
    // A bare "0x" has no digits after the prefix, so it goes to the decimal parser instead.
    return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

std::optional<int> parseHex(std::string_view digits) {
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Every character must be used: "0x1G" gives nothing, and so does "0x100000000", which
    // overflows 32 bits.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return static_cast<int>(value);
}
} // namespace

std::optional<int> ParseIniInteger(std::string_view text) {
    text = TrimBlanks(text);
    if (isHexPrefixed(text))
        return parseHex(text.substr(2));
    return ParseDecimal(text);
}

std::string IniIntegerText(int value) {
    return std::to_string(value);
}

std::string IniBoolText(bool value) {
    return value ? "1" : "0";
}

std::string IniColorText(ColorRef color) {
    return std::to_string(static_cast<std::int32_t>(color));
}

} // namespace quillane
