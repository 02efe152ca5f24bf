#pragma once

#include "core/designer/CFont.h"

#include <array>
#include <string>
#include <string_view>

namespace quillane {

inline constexpr int BuiltInFontCount = 8;

struct BuiltInFontInfo {
    std::string_view listName;
    // In the "fonts" folder of the data directory.
    std::string_view fileName;
    int height;
    int ascent;
    int descent;
};

inline constexpr std::array<BuiltInFontInfo, BuiltInFontCount> BuiltInFontTable = {{
    {"Standard", "QuillaneStandard.fnt", 11, 9, 2},
    {"Bold", "QuillaneBold.fnt", 11, 9, 2},
    {"Large", "QuillaneLarge.fnt", 14, 11, 3},
    {"Symbol", "QuillaneSymbol.fnt", 10, 9, 1},
    {"Symbol 11", "QuillaneSymbol11.fnt", 11, 11, 0},
    {"Symbol 7", "QuillaneSymbol7.fnt", 8, 8, 0},
    {"Led", "QuillaneLed.fnt", 19, 19, 0},
    {"Bold 12", "QuillaneBold12.fnt", 15, 12, 3},
}};

// Loads the eight built-in fonts from `dataDirectory`/fonts, replacing any loaded before.
// On failure the fonts stay as they were and `error` names the file and the fault.
bool LoadBuiltInFonts(const std::string& dataDirectory, std::string* error = nullptr);
bool BuiltInFontsLoaded();
// Null for an ID outside 0 to 7 or before the fonts are loaded.
const CFont* BuiltInFont(int fontId);

} // namespace quillane
