#pragma once

#include <QString>
#include <string_view>

namespace quillane::ui {

// Message texts mix UTF-8 paths with single-byte Palm texts: read a text as UTF-8 when it
// is valid UTF-8, otherwise as Palm text, so no byte is lost either way.
bool IsValidUtf8(std::string_view text);
QString DecodeMessageText(std::string_view text, bool utf8);

} // namespace quillane::ui
