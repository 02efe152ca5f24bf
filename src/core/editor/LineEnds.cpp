/*
 * Converts line ends between the editor's text, which ends lines with LF, and the bytes of files
 * or the clipboard, building each result in one pass.
 */
#include "core/editor/LineEnds.h"

namespace quillane {

std::string TextFromFile(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Only the CR directly before the LF is dropped and the LF is copied on the next turn, so
        // "a\r\r\nb" becomes "a\r\nb".
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        text.push_back(bytes[i]);
    }
    return text;
}

std::string FileFromText(std::string_view text, bool unixStyle) {
    if (unixStyle) {
        return std::string(text);
    }
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        // A CR already standing before the LF is not looked at; the added one restores what
        // TextFromFile dropped.
        if (c == '\n') {
            bytes.push_back('\r');
        }
        bytes.push_back(c);
    }
    return bytes;
}

std::string TextFromClipboard(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                // Steps over the LF so that the pair gives one line break, not two.
                ++i;
            }
            out.push_back('\n');
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string ClipboardFromText(std::string_view text) {
    return FileFromText(text, false);
}

} // namespace quillane
