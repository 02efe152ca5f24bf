/*
 * Keeps one shared set of fonts that is loaded as a whole: the files are read into a local array
 * first, and only a complete set replaces the current one.
 */
#include "core/designer/BuiltInFonts.h"

#include <filesystem>
#include <memory>

namespace quillane {

namespace {
std::array<std::unique_ptr<CFont>, BuiltInFontCount>& Fonts() {
    static std::array<std::unique_ptr<CFont>, BuiltInFontCount> fonts;
    return fonts;
}
} // namespace

bool LoadBuiltInFonts(const std::string& dataDirectory, std::string* error) {
    std::array<std::unique_ptr<CFont>, BuiltInFontCount> loaded;
    const std::filesystem::path folder = std::filesystem::path(dataDirectory) / "fonts";
    for (int id = 0; id < BuiltInFontCount; ++id) {
        std::string problem;
        // Built-in text takes its ink at draw time, so the load-time colours do not matter.
        loaded[id] = CFont::LoadFile((folder / BuiltInFontTable[id].fileName).string(),
                                     FontColours{}, problem);
        if (!loaded[id]) {
            if (error)
                *error = std::move(problem);
            return false;
        }
    }
    // Destroys the previous fonts, so pointers that BuiltInFont gave out earlier must not be used
    // after a reload.
    Fonts() = std::move(loaded);
    return true;
}

bool BuiltInFontsLoaded() {
    // One slot speaks for all, since they are replaced together.
    return Fonts()[0] != nullptr;
}

const CFont* BuiltInFont(int fontId) {
    if (fontId < 0 || fontId >= BuiltInFontCount)
        return nullptr;
    return Fonts()[fontId].get();
}

} // namespace quillane
