/*
 * Holds the editing state behind the colour pages: a fixed palette, the element styles with one
 * selected, and two helpers for the display colours and the tab size. Palette picks and style
 * switches change the selected element, and preview reads the result back. The selected index
 * starts at 0 and changes only to values in range, which is why the other methods index with it
 * unchecked.
 */
#include "core/shell/SetupColours.h"

#include "core/shell/AsciiText.h"

namespace quillane {

namespace {
constexpr std::array<ColorRef, PaletteSwatchCount> MakePaletteSwatches() {
    std::array<ColorRef, PaletteSwatchCount> swatches = {
        MakeColor(0x00, 0x00, 0x00), MakeColor(0x80, 0x00, 0x00), MakeColor(0x00, 0x80, 0x00),
        MakeColor(0x80, 0x80, 0x00), MakeColor(0x00, 0x00, 0x80), MakeColor(0x80, 0x00, 0x80),
        MakeColor(0x00, 0x80, 0x80), MakeColor(0x80, 0x80, 0x80), MakeColor(0xC0, 0xC0, 0xC0),
        MakeColor(0xFF, 0x00, 0x00), MakeColor(0x00, 0xFF, 0x00), MakeColor(0xFF, 0xFF, 0x00),
        MakeColor(0x00, 0x00, 0xFF), MakeColor(0xFF, 0x00, 0xFF), MakeColor(0x00, 0xFF, 0xFF),
        MakeColor(0xFF, 0xFF, 0xFF)};
    for (int grey = 0; grey < 16; ++grey) {
        // The greys run from 0x80 to 0xF8 in steps of 8, so they stop short of the white at index
        // 15.
        const int level = 0x80 + grey * 0x08;
        swatches[static_cast<std::size_t>(16 + grey)] = MakeColor(level, level, level);
    }
    return swatches;
}

constexpr int DefaultTabSize = 4;
constexpr int UsualTabSizeLimit = 12;
} // namespace

const std::array<ColorRef, PaletteSwatchCount> PaletteSwatches = MakePaletteSwatches();

ElementColours::ElementColours(const EditorElementStyles& elements) : elements_(elements) {}

const EditorElementStyle& ElementColours::selectedStyle() const {
    return elements_[static_cast<std::size_t>(selected_)];
}

void ElementColours::select(int element) {
    if (element >= 0 && element < EditorElementCount)
        selected_ = element;
}

void ElementColours::pickSwatch(int swatch, bool leftButton, bool backgroundToAll) {
    if (swatch < 0 || swatch >= PaletteSwatchCount)
        return;
    const ColorRef colour = PaletteSwatches[static_cast<std::size_t>(swatch)];
    EditorElementStyle& style = elements_[static_cast<std::size_t>(selected_)];
    if (leftButton) {
        style.color = colour;
        return;
    }
    // Elements 0 to 7 take the colour here. The selected one takes it below in either case, so
    // with element 9 selected nine backgrounds change.
    if (backgroundToAll)
        for (int element = 0; element < ElementsSharingBackground; ++element)
            elements_[static_cast<std::size_t>(element)].back = colour;
    style.back = colour;
}

void ElementColours::setBold(bool bold) {
    elements_[static_cast<std::size_t>(selected_)].bold = bold;
}

void ElementColours::setItalic(bool italic) {
    elements_[static_cast<std::size_t>(selected_)].italic = italic;
}

void ElementColours::chooseScheme(const IniFile& file, EditorScheme scheme) {
    elements_ = LoadEditorScheme(file, scheme);
    selected_ = 0;
}

ElementPreview ElementColours::preview(const StyleWidths& widths) const {
    const EditorElementStyle& style = selectedStyle();
    // The spacing is worked out from all the elements together, then the entry for this element's
    // style is taken: bold italic is 1 + 2, entry 3.
    const std::array<int, FontStyleCount> extra = ComputeExtraSpace(widths, elements_);
    return {EditorElementNames[static_cast<std::size_t>(selected_)],
            style.color,
            style.back,
            style.bold,
            style.italic,
            extra[static_cast<std::size_t>(FontStyleOf(style.bold, style.italic))]};
}

void ChoosePredefinedColors(DisplaySettings& display, const IniFile& file, PredefinedColorSet set) {
    display.colors = LoadPredefinedColors(file, set);
    display.isColor = set == PredefinedColor;
}

// A typed integer is not limited here: "20" gives 20. If the text is then emptied, 20 is outside
// the usual range and the result is 4, while a previous 8 would stay 8.
int TabSizeFromText(std::string_view text, int previous) {
    if (const std::optional<int> typed = ParseDecimal(text))
        return *typed;
    return previous >= 1 && previous <= UsualTabSizeLimit ? previous : DefaultTabSize;
}

} // namespace quillane
