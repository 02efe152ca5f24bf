/*
 * Escapes double quotes by copying the runs of text between them; backslashes already present are
 * not doubled.
 */
#include "core/rcpgen/TextEscapes.h"

namespace quillane {

namespace {
void appendWithPrefix(std::string& out, std::string_view text, char special, char prefix) {
    std::size_t start = 0;
    for (std::size_t i = text.find(special); i != std::string_view::npos;
         i = text.find(special, i + 1)) {
        out.append(text.substr(start, i - start));
        out += prefix;
        // The quote stays at the head of the next run, so a"b is appended as a, then the
        // backslash, then "b.
        start = i;
    }
    out.append(text.substr(start));
}
} // namespace

void AppendEscapedQuotes(std::string& out, std::string_view text) {
    appendWithPrefix(out, text, '"', '\\');
}

std::string EscapeQuotes(std::string_view text) {
    std::string out;
    AppendEscapedQuotes(out, text);
    return out;
}

} // namespace quillane
