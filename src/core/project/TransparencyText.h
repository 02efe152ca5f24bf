#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillane {

// The text of "no transparent colour".
inline constexpr std::string_view NoTransparencyText = "(None)";

// What a transparency text of a picture names: no colour, a palette index, or a colour.
struct Transparency {
    enum class Kind { None, Index, Rgb };
    Kind kind = Kind::None;
    int index = 0;
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Transparency&) const = default;
};

// Reads up to three decimal numbers separated by blanks from the start of the text: one or
// two are an index (the first counts), three a red, green, blue colour; "(None)" and a
// text that starts with no number name none. Numbers too large for an int read as its
// largest value.
Transparency ReadTransparency(std::string_view text);

// The text as the project stores it when it is "(None)", one palette index or three
// components from 0 to 255 separated by blanks (written back with single blanks and without
// leading zeros); nothing for any other text. Blanks at either end are ignored.
std::optional<std::string> CanonicalTransparencyText(std::string_view text);

// Whether a stored text reads as what it says: "(None)", one or two numbers or three
// numbers, each from 0 to 255, separated by single blanks, and nothing else.
bool IsWellFormedTransparency(std::string_view text);

} // namespace quillane
