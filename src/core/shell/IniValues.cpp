#include "core/shell/IniValues.h"

#include <charconv>
#include <cstdint>

namespace quillane {

namespace {
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool isHexPrefixed(std::string_view text) {
    return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

std::optional<int> parseHex(std::string_view digits) {
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return static_cast<int>(value);
}
} // namespace

std::optional<int> ParseDecimalInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9')
            return std::nullopt;
    }
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<int> ParseIniInteger(std::string_view text) {
    text = trimBlanks(text);
    if (isHexPrefixed(text))
        return parseHex(text.substr(2));
    return ParseDecimalInteger(text);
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
