/*
 * Rewrites raw string bytes in the project's escaped spelling, whole or cut into lines; the cut is
 * made on the raw bytes, before each piece is escaped.
 */
#include "core/rcpimport/StoredText.h"

namespace quillane {

std::string StoredText(std::string_view bytes) {
    std::string text;
    for (char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '\\') {
            text += "\\\\";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == '\t') {
            text += "\\t";
        } else if (code < 32 || code == 127) {
            // Three octal digits in every case: byte 27 becomes \033, so a digit that follows is
            // not drawn into the escape.
            text += '\\';
            text += static_cast<char>('0' + (code >> 6));
            text += static_cast<char>('0' + ((code >> 3) & 7));
            text += static_cast<char>('0' + (code & 7));
        } else {
            text += c;
        }
    }
    return text;
}

std::vector<std::string> StoredLines(std::string_view bytes, char separator) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = bytes.find(separator, start);
        // For the last piece `end` is npos and substr clamps the length. Empty input gives one
        // empty line.
        lines.push_back(StoredText(bytes.substr(start, end - start)));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

} // namespace quillane
