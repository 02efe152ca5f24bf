#pragma once

#include <string>
#include <string_view>

namespace quillane {

// File bytes to the editor's text: CR LF and a lone LF become one LF; a CR not followed by
// LF stays a character of its line, so every byte survives a save.
std::string TextFromFile(std::string_view bytes);
// The editor's text as file bytes, with LF or CR LF line ends.
std::string FileFromText(std::string_view text, bool unixStyle);
// Clipboard text to the editor's text: CR LF, a lone CR and a lone LF all end a line.
std::string TextFromClipboard(std::string_view text);
std::string ClipboardFromText(std::string_view text);

} // namespace quillane
