#pragma once

#include "core/designer/CFont.h"
#include "core/project/FontList.h"
#include "core/project/ProjectHost.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace quillane {

inline constexpr int FontSlotCount = 256;

// The process-wide table of loaded custom fonts, one slot per font ID 0 to 255.
// Every operation refuses an ID outside that range.
class CustomFontTable {
public:
    // Fails, leaving the table unchanged, for a bad ID, a filled slot, an empty path, a file
    // that does not exist or one that is not a usable font; `error` (when given) says which.
    bool load(int fontId, const std::string& path, const FontColours& colours,
              std::string* error = nullptr);
    bool unload(int fontId);
    void unloadAll();
    bool isLoaded(int fontId) const { return font(fontId) != nullptr; }
    // Null for an empty slot or a bad ID.
    const CFont* font(int fontId) const;
    // Empties the slot and hands its font over (null for an empty slot or a bad ID), so that
    // a caller who replaces a font can put the old one back when the new one fails.
    std::unique_ptr<CFont> take(int fontId);
    // Fills an empty slot with a font taken before; false, the font dropped, otherwise.
    bool put(int fontId, std::unique_ptr<CFont> font);

private:
    std::array<std::unique_ptr<CFont>, FontSlotCount> slots_;
};

CustomFontTable& TheCustomFontTable();

// The table's operations on TheCustomFontTable(); loading uses CurrentFontColours().
bool LoadCustomFont(int fontId, const std::string& path, std::string* error = nullptr);
bool UnloadCustomFont(int fontId);
void UnloadAllCustomFonts();
bool IsCustomFontLoaded(int fontId);

// The fonts a project opens with, in TheCustomFontTable().
class CustomFontTableFonts : public ProjectFonts {
public:
    bool load(int fontId, const std::string& path) override { return LoadCustomFont(fontId, path); }
    void unloadAll() override { UnloadAllCustomFonts(); }
};

// (x, y) in Palm pixels; false, with nothing drawn, when the slot is empty.
bool DrawCustomText(int x, int y, Canvas& canvas, std::string_view text, Colour background,
                    int zoom, bool usable, bool inverted, int fontId);
// Screen pixels; 0 when the slot is empty.
int CustomTextWidth(std::string_view text, int zoom, int fontId);
int CustomTextHeight(std::string_view text, int zoom, int fontId);

} // namespace quillane
