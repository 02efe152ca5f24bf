/*
 * Measures text by first finding the font and then asking it. A built-in number goes to the shared
 * Palm fonts; another number is looked up among the custom fonts already loaded, and failing that
 * its defined file is loaded and kept. When no font is found, the reason goes into the caller's
 * `problem` and the result is empty.
 */
#include "core/rcpimport/TextMetrics.h"

#include "core/designer/BuiltInFonts.h"
#include "core/designer/CFont.h"
#include "core/designer/FontColours.h"

namespace quillane {

// Defined here, where CFont is a complete type: the header only declares it, and destroying the
// map of unique_ptr needs the whole class.
TextMetrics::TextMetrics() = default;
TextMetrics::~TextMetrics() = default;

void TextMetrics::defineCustomFont(long long fontId, const std::string& path) {
    customFiles_[fontId] = path;
    // A font number defined again must drop the font loaded from the earlier file, or measuring
    // would go on using it.
    customFonts_.erase(fontId);
}

const CFont* TextMetrics::font(long long fontId, std::string& problem) {
    if (fontId >= 0 && fontId < BuiltInFontCount) {
        if (const CFont* builtIn = BuiltInFont(static_cast<int>(fontId)))
            return builtIn;
        problem = "the Palm fonts are not loaded";
        return nullptr;
    }
    if (auto loaded = customFonts_.find(fontId); loaded != customFonts_.end())
        return loaded->second.get();
    const auto file = customFiles_.find(fontId);
    if (file == customFiles_.end()) {
        problem = "font " + std::to_string(fontId) + " is not defined before it is used";
        return nullptr;
    }
    std::string error;
    std::unique_ptr<CFont> loaded = CFont::LoadFile(file->second, FontColours{}, error);
    if (!loaded) {
        problem = "the font file \"" + file->second + "\" cannot be read: " + error;
        // The failure is not kept, so the next measurement in this font tries the file again.
        return nullptr;
    }
    return (customFonts_[fontId] = std::move(loaded)).get();
}

std::optional<int> TextMetrics::width(long long fontId, std::string_view bytes,
                                      std::string& problem) {
    if (const CFont* measured = font(fontId, problem))
        return measured->textWidth(bytes);
    return std::nullopt;
}

std::optional<int> TextMetrics::height(long long fontId, std::string& problem) {
    if (const CFont* measured = font(fontId, problem))
        return measured->height();
    return std::nullopt;
}

} // namespace quillane
