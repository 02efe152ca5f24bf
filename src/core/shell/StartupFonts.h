#pragma once

#include <array>
#include <string_view>

namespace quillane {

// The Palm screen fonts the main window registers at start and releases at exit, in order.
inline constexpr std::array<std::string_view, 9> StartupFontFiles = {
    "QuillaneStandard.fnt", "QuillaneBold.fnt",     "QuillaneLarge.fnt",
    "QuillaneSymbol.fnt",   "QuillaneSymbol11.fnt", "QuillaneSymbol7.fnt",
    "QuillaneLed.fnt",      "QuillaneBold12.fnt",   "QLEditor.fnt"};

inline constexpr std::string_view FontErrorPrefix = "Error opening font ";

} // namespace quillane
