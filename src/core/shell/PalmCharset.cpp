/*
 * Converts project text between Palm OS bytes and UTF-16. One table covers 0x80 to 0x9F, where
 * byte and code point differ; outside it the two are equal. Text conversion works unit by unit,
 * and both directions share the table, so they stay in step.
 */
#include "core/shell/PalmCharset.h"

#include <array>

namespace quillane {

namespace {

constexpr unsigned char FirstSpecial = 0x80;
constexpr unsigned char LastSpecial = 0x9F;
constexpr char Unmapped = '?';

// 0x80 to 0x9F. Windows-1252 leaves 0x81 unassigned; it keeps its own code point, as the
// control codes below 0x20 do.
constexpr std::array<char16_t, LastSpecial - FirstSpecial + 1> Specials = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u2666', u'\u2663', u'\u2665',
    u'\u2660', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u2318', u'\u017E', u'\u0178',
};

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

char16_t PalmCharToUnicode(unsigned char byte) {
    if (byte >= FirstSpecial && byte <= LastSpecial)
        return Specials[byte - FirstSpecial];
    return byte;
}

char PalmCharFromUnicode(char32_t codePoint) {
    // Code points 0x80 to 0x9F must go through the table, because those bytes mean other
    // characters: U+0080 is not in it and gives '?', while U+0081 is found and stays 0x81.
    if (codePoint <= 0xFF && (codePoint < FirstSpecial || codePoint > LastSpecial))
        return static_cast<char>(codePoint);
    // The position gives the byte: U+2666 stands at index 13, and 0x80 + 13 is 0x8D.
    for (std::size_t k = 0; k < Specials.size(); ++k)
        if (Specials[k] == codePoint)
            return static_cast<char>(FirstSpecial + k);
    return Unmapped;
}

std::u16string PalmTextToUtf16(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (const char c : text)
        result.push_back(PalmCharToUnicode(static_cast<unsigned char>(c)));
    return result;
}

std::string PalmTextFromUtf16(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char16_t unit = text[k];
        // Checking k + 1 first keeps a high surrogate at the end of the text from reading past it.
        // A surrogate without its partner falls through and becomes '?' by itself.
        if (IsHighSurrogate(unit) && k + 1 < text.size() && IsLowSurrogate(text[k + 1])) {
            result.push_back(Unmapped);
            ++k;
            continue;
        }
        result.push_back(PalmCharFromUnicode(unit));
    }
    return result;
}

} // namespace quillane
