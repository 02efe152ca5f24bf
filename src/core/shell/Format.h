#pragma once

#include <cstdio>
#include <string>

namespace quillane {

// printf-style formatting for the system's message texts, which are printf formats.
template <typename... Args> std::string Format(const char* format, Args... args) {
    int size = std::snprintf(nullptr, 0, format, args...);
    if (size <= 0)
        return {};
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, args...);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

} // namespace quillane
