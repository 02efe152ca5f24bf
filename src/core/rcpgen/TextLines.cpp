#include "core/rcpgen/TextLines.h"

#include "core/rcpgen/TextEscapes.h"

#include <algorithm>
#include <charconv>

namespace quillane {

TextLines& TextLines::addNumber(long long value) {
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    text_.append(digits, result.ptr);
    return *this;
}

TextLines& TextLines::addEscaped(std::string_view text) {
    AppendEscapedQuotes(text_, text);
    return *this;
}

TextLines& TextLines::addQuoted(std::string_view text) {
    text_ += '"';
    AppendEscapedQuotes(text_, text);
    text_ += '"';
    return *this;
}

// Stored names may separate folders with backslashes, as Windows does; PilRC reads a
// backslash in a string as an escape, and the tools on every system take "/".
TextLines& TextLines::addQuotedPath(std::string_view path) {
    std::string portable(path);
    std::replace(portable.begin(), portable.end(), '\\', '/');
    return addQuoted(portable);
}

} // namespace quillane
