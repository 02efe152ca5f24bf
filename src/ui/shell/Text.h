#pragma once

#include "core/shell/PalmCharset.h"

#include <QString>
#include <string>

namespace quillane::ui {

// Project texts are Palm text, stored as bytes in core; every window converts them here.
inline QString ToQString(const std::string& text) {
    return QString::fromStdU16String(PalmTextToUtf16(text));
}

inline std::string FromQString(const QString& text) {
    return PalmTextFromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                 static_cast<std::size_t>(text.size())));
}

// File paths and what the tools print follow the system's own encoding, not the Palm one.
inline QString PathToQString(const std::string& path) {
    return QString::fromLocal8Bit(path);
}
inline QString SystemTextToQString(const std::string& text) {
    return QString::fromLocal8Bit(text);
}
inline std::string PathFromQString(const QString& path) {
    return path.toLocal8Bit().toStdString();
}

} // namespace quillane::ui
