#pragma once

#include "core/shell/AsciiText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

inline constexpr std::size_t LongLineLimit = 250;
inline constexpr std::size_t MaxIdentifierLength = 127;

bool IsBracketed(std::string_view text);
std::string AddBrackets(std::string_view text);
std::string StripBrackets(std::string_view text);
// Trims both ends, drops inner blanks, keeps at most 127 characters.
std::string RemoveSpaces(std::string_view text);
std::vector<std::string> SplitLongLines(const std::vector<std::string>& lines);
// Whether any line is longer than the limit, so the caller knows to tell the user.
bool HasLongLines(const std::vector<std::string>& lines);

int TextToIntDef(std::string_view text, int fallback);

std::string EncodeCommaText(const std::vector<std::string>& items);
std::vector<std::string> DecodeCommaText(std::string_view text);

} // namespace quillane
