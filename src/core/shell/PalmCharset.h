#pragma once

#include <string>
#include <string_view>

namespace quillane {

// The Palm OS character set: the Windows-1252 layout, with the card suits at 0x8D to 0x90
// and the command stroke at 0x9D. Every byte has a code point of its own, so a text shown
// and taken back unchanged keeps every byte.
char16_t PalmCharToUnicode(unsigned char byte);
// The byte of a code point, or '?' when the set lacks it.
char PalmCharFromUnicode(char32_t codePoint);

// Project texts as UTF-16 and back; a surrogate pair is one character, and so one '?'.
std::u16string PalmTextToUtf16(std::string_view text);
std::string PalmTextFromUtf16(std::u16string_view text);

} // namespace quillane
