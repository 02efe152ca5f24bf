#include "core/rcpgen/TextLines.h"

#include "core/rcpgen/TextEscapes.h"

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

TextLines& TextLines::addQuotedPath(std::string_view path) {
    text_ += '"';
    if (path.find('"') == std::string_view::npos)
        AppendDoubledBackslashes(text_, path);
    else
        AppendEscapedQuotes(text_, DoubleBackslashes(path));
    text_ += '"';
    return *this;
}

} // namespace quillane
