#pragma once

#include <QString>
#include <string_view>

namespace quillane::ui {

// The system's own texts (captions, hints, messages without Palm text) are UTF-8.
inline QString FromUtf8View(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace quillane::ui
