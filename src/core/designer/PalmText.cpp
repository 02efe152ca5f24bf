/*
 * Decodes, measures and draws control text, with IsBuiltInFontId choosing between built-in and
 * custom fonts. The DrawText functions take stored text and run it through PrepareControlText
 * themselves, while the measuring functions and DrawPalmText decode no escapes. SelectPalmFont
 * sets the canvas's ink, which DrawPalmText reads for built-in fonts, so it has to be called
 * first. Sizes come back with the zoom already applied.
 */
#include "core/designer/PalmText.h"

#include "core/project/TextHelpers.h"

#include <algorithm>

namespace quillane {

namespace {

bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

// Built-in text ends at a zero byte, as a C string would.
std::string_view UpToZero(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// A carriage return in a control's text shows as nothing and takes no room.
std::string Displayed(std::string_view text) {
    std::string shown(text);
    std::erase(shown, '\r');
    return shown;
}

// Leaves out the same characters as DrawPalmText, so the width matches what is shown. A built-in
// font that is not available measures 0.
int LineWidth(std::string_view text, int zoom, int fontId) {
    if (IsBuiltInFontId(fontId)) {
        const CFont* font = BuiltInFont(fontId);
        return font ? font->textWidth(Displayed(UpToZero(text))) * zoom : 0;
    }
    return CustomTextWidth(Displayed(text), zoom, fontId);
}

int LineHeight(std::string_view text, int zoom, int fontId) {
    if (IsBuiltInFontId(fontId)) {
        const CFont* font = BuiltInFont(fontId);
        return font ? font->height() * zoom : 0;
    }
    return CustomTextHeight(text, zoom, fontId);
}

} // namespace

// The length limit counts stored characters, before escapes shrink the text. \n and \t disappear,
// \r becomes a carriage return that Displayed removes later, and a lone backslash at the end is
// dropped. Apply it only once: a stored \\n becomes \n, which a second pass would erase.
std::string PrepareControlText(std::string_view stored) {
    const std::string_view text = stored.substr(0, MaxControlTextLength);
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            shown += text[i];
            continue;
        }
        if (i + 1 >= text.size())
            break;
        const char next = text[i + 1];
        if (next == 'n' || next == 't') {
            ++i;
        } else if (next == '"' || next == '\\') {
            shown += next;
            ++i;
        } else if (next == 'r') {
            shown += '\r';
            ++i;
        } else if (IsOctalDigit(next)) {
            const bool complete =
                i + 3 < text.size() && IsOctalDigit(text[i + 2]) && IsOctalDigit(text[i + 3]);
            // \101 gives 1 * 64 + 0 * 8 + 1 = 65, the letter A, and \777 keeps only the low eight
            // bits of 511, which is 255. Without three octal digits the result is a question mark,
            // and up to three characters after the backslash are still consumed.
            const int value =
                complete ? (next - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0') : '?';
            shown += static_cast<char>(value & 0xFF);
            i = std::min(i + 3, text.size() - 1);
        }
        // Any other character after a backslash is taken as it stands on the next turn.
    }
    return shown;
}

bool IsBuiltInFontId(int fontId) {
    return fontId >= 0 && fontId < BuiltInFontCount;
}

bool IsCustomFontId(int fontId) {
    return fontId >= FirstCustomFontId && fontId < FontSlotCount;
}

void SelectPalmFont(Canvas& canvas, int, int, bool usable) {
    canvas.setInkColour(usable ? Black : CurrentFontColours().usable);
}

int PalmTextWidth(const Canvas&, std::string_view text, int zoom, int fontId, bool asLines) {
    if (!asLines)
        return LineWidth(text, zoom, fontId);
    int widest = 0;
    for (const std::string& item : DecodeCommaText(text))
        widest = std::max(widest, LineWidth(item, zoom, fontId));
    return widest;
}

int PalmTextHeight(const Canvas&, std::string_view text, int zoom, int fontId, bool asLines) {
    const int line = LineHeight(text, zoom, fontId);
    if (!asLines)
        return line;
    return line * static_cast<int>(DecodeCommaText(text).size());
}

void DrawPalmText(Canvas& canvas, int x, int y, std::string_view text, int zoom, int fontId,
                  bool usable, bool inverted) {
    if (IsBuiltInFontId(fontId)) {
        if (const CFont* font = BuiltInFont(fontId))
            font->drawInk(canvas, x, y, Displayed(UpToZero(text)), canvas.fillColour(),
                          canvas.inkColour(), zoom);
        return;
    }
    // Custom drawing is given Palm pixels, so the position is divided and loses its remainder: x =
    // 7 at zoom 2 becomes 3. The check prevents a division by zero.
    if (zoom > 0)
        DrawCustomText(x / zoom, y / zoom, canvas, Displayed(text), canvas.fillColour(), zoom,
                       usable, inverted, fontId);
}

void DrawTextCentred(int x, int y, int w, int h, Canvas& canvas, std::string_view text, int zoom,
                     int fontId, bool usable) {
    const std::string shown = PrepareControlText(text);
    SelectPalmFont(canvas, zoom, fontId, usable);
    const int tw = PalmTextWidth(canvas, shown, zoom, fontId, false);
    const int th = PalmTextHeight(canvas, shown, zoom, fontId, false);
    // Halves are rounded away from zero: 21 spare pixels give an offset of 11, and text 3 pixels
    // too wide starts 2 pixels left of the box.
    const int dx = (w - tw) / 2 + (w - tw) % 2;
    const int dy = (h - th) / 2 + (h - th) % 2;
    if (!IsBuiltInFontId(fontId)) {
        DrawPalmText(canvas, x + dx, y + dy, shown, zoom, fontId, usable);
        return;
    }
    // Built-in text is kept to the box, within the clip already set, and the box is filled first.
    // The old clip must be put back afterwards, or later drawing would be cut to this box. Custom
    // text has already returned without either step.
    const Rect box{x, y, x + w, y + h};
    const Rect saved = canvas.clip();
    canvas.setClip(box.intersected(saved));
    canvas.fillRect(box);
    DrawPalmText(canvas, x + dx, y + dy, shown, zoom, fontId, usable);
    canvas.setClip(saved);
}

void DrawTextLeft(int x, int y, int, int h, Canvas& canvas, std::string_view text, int zoom,
                  int fontId, bool usable) {
    const std::string prepared = PrepareControlText(text);
    // This is a view into prepared, which therefore has to live until the text is drawn.
    const std::string_view shown = UpToZero(prepared);
    SelectPalmFont(canvas, zoom, fontId, usable);
    const int th = PalmTextHeight(canvas, shown, zoom, fontId, false);
    DrawPalmText(canvas, x, y + (h - th) / 2, shown, zoom, fontId, usable);
}

void DrawTextLines(Canvas& canvas, std::string_view text, int zoom, int fontId, bool usable,
                   bool asLines) {
    const std::string prepared = PrepareControlText(text);
    const std::string_view shown = UpToZero(prepared);
    SelectPalmFont(canvas, zoom, fontId, usable);
    if (asLines) {
        const int lineHeight = PalmTextHeight(canvas, shown, zoom, fontId, false);
        const std::vector<std::string> items = DecodeCommaText(shown);
        for (std::size_t i = 0; i < items.size(); ++i)
            DrawPalmText(canvas, 0, lineHeight * static_cast<int>(i), items[i], zoom, fontId,
                         usable);
        // With no items nothing has been drawn yet, so the text falls through to be drawn as a
        // single line.
        if (!items.empty())
            return;
    }
    DrawPalmText(canvas, 0, 0, shown, zoom, fontId, usable);
}

} // namespace quillane
