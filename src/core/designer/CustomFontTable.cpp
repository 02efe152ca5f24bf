/*
 * Keeps loaded custom fonts in slots that own them and draws or measures text by font ID. The
 * public free functions all work on the one table behind TheCustomFontTable, so a font has to be
 * loaded there before drawing or measuring can find it. A filled slot is not overwritten: it must
 * first be emptied by unloading or by take.
 */
#include "core/designer/CustomFontTable.h"

#include <filesystem>

namespace quillane {

namespace {
bool IsSlot(int fontId) {
    return fontId >= 0 && fontId < FontSlotCount;
}

void SetError(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
}
} // namespace

bool CustomFontTable::load(int fontId, const std::string& path, const FontColours& colours,
                           std::string* error) {
    if (!IsSlot(fontId)) {
        SetError(error, "the font ID is outside 0 to 255");
        return false;
    }
    // The range check above has to come first, because this line indexes the array.
    if (slots_[fontId]) {
        SetError(error, "a font is already loaded under this ID");
        return false;
    }
    // With an error code, exists reports a failed lookup as false instead of throwing, so it ends
    // in the same message as a missing file.
    std::error_code code;
    if (path.empty() || !std::filesystem::exists(path, code)) {
        SetError(error, "no font file at \"" + path + "\"");
        return false;
    }
    std::string problem;
    // The font is built in a local pointer and reaches the slot after success, so a bad file
    // leaves the slot empty.
    std::unique_ptr<CFont> font = CFont::LoadFile(path, colours, problem);
    if (!font) {
        SetError(error, std::move(problem));
        return false;
    }
    slots_[fontId] = std::move(font);
    return true;
}

bool CustomFontTable::unload(int fontId) {
    // isLoaded is false for a bad ID as well, so the index below is in range.
    if (!isLoaded(fontId))
        return false;
    slots_[fontId].reset();
    return true;
}

void CustomFontTable::unloadAll() {
    for (auto& slot : slots_)
        slot.reset();
}

const CFont* CustomFontTable::font(int fontId) const {
    return IsSlot(fontId) ? slots_[fontId].get() : nullptr;
}

std::unique_ptr<CFont> CustomFontTable::take(int fontId) {
    // Moving from the slot leaves it null, which is what marks it as empty for load and put.
    return IsSlot(fontId) ? std::move(slots_[fontId]) : nullptr;
}

bool CustomFontTable::put(int fontId, std::unique_ptr<CFont> font) {
    // The range test stands before the slot test, since the latter indexes the array. On false the
    // font passed in is destroyed with the parameter.
    if (!font || !IsSlot(fontId) || slots_[fontId])
        return false;
    slots_[fontId] = std::move(font);
    return true;
}

CustomFontTable& TheCustomFontTable() {
    static CustomFontTable table;
    return table;
}

bool LoadCustomFont(int fontId, const std::string& path, std::string* error) {
    return TheCustomFontTable().load(fontId, path, CurrentFontColours(), error);
}

bool UnloadCustomFont(int fontId) {
    return TheCustomFontTable().unload(fontId);
}

void UnloadAllCustomFonts() {
    TheCustomFontTable().unloadAll();
}

bool IsCustomFontLoaded(int fontId) {
    return TheCustomFontTable().isLoaded(fontId);
}

bool DrawCustomText(int x, int y, Canvas& canvas, std::string_view text, Colour background,
                    int zoom, bool usable, bool inverted, int fontId) {
    const CFont* font = TheCustomFontTable().font(fontId);
    if (!font)
        return false;
    font->draw(canvas, x, y, text, background, zoom, usable, inverted);
    return true;
}

int CustomTextWidth(std::string_view text, int zoom, int fontId) {
    const CFont* font = TheCustomFontTable().font(fontId);
    // The font measures unzoomed text, so a width of 30 becomes 60 at zoom 2.
    return font ? font->textWidth(text) * zoom : 0;
}

int CustomTextHeight(std::string_view, int zoom, int fontId) {
    const CFont* font = TheCustomFontTable().font(fontId);
    return font ? font->height() * zoom : 0;
}

} // namespace quillane
