#pragma once

#include "core/shell/Colors.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillane {

// The text conversions of the settings file's value types.

// Decimal with an optional sign, or hexadecimal after "0x"/"0X" (up to 32 bits, so
// 0xFFFFFFFF reads as -1); surrounding blanks are ignored. Anything else gives nothing.
std::optional<int> ParseIniInteger(std::string_view text);

std::string IniIntegerText(int value);
std::string IniBoolText(bool value);
// Colours are written as the signed decimal integer of their 32 bits.
std::string IniColorText(ColorRef color);

} // namespace quillane
