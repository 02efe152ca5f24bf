/*
 * Holds the state of the transparent colour picker and the geometry of its palette image. The
 * index and the components are kept side by side, and the page shown decides which of them becomes
 * the value; showPage converts one into the other when the page changes. A typed text that does
 * not suit the page leaves both alone and only blocks acceptance, until a valid text, a pick, new
 * components or a change of page clears the block.
 */
#include "core/resedit/ColourPicker.h"

#include "core/designer/PalmPalette.h"
#include "core/project/TransparencyText.h"

#include <algorithm>

namespace quillane {

namespace {

constexpr int SwatchStep = 14;
// One more than the step: the outline of each swatch lies on its neighbours' outlines.
constexpr int SwatchSide = SwatchStep + 1;

// Colours are packed with red at shift 16, green at 8 and blue at 0.
int component(Colour colour, int shift) {
    return static_cast<int>((colour >> shift) & 0xFF);
}

int clampComponent(int value) {
    return std::clamp(value, 0, 255);
}

} // namespace

Rect PaletteSwatch(int index) {
    // Entries run row by row, 18 to a row: entry 20 is column 2 of row 1, so its swatch is {28,
    // 14, 43, 29}.
    const int left = SwatchStep * (index % PaletteColumns);
    const int top = SwatchStep * (index / PaletteColumns);
    return {left, top, left + SwatchSide, top + SwatchSide};
}

std::optional<int> PaletteEntryAt(int x, int y) {
    // The ascending search settles shared outlines: the point (14, 0) lies in swatches 0 and 1 and
    // gives 0.
    for (int i = 0; i < PaletteSize; ++i)
        if (PaletteSwatch(i).contains(x, y))
            return i;
    return std::nullopt;
}

Canvas PaintPaletteImage(Colour face) {
    Canvas image(PaletteImageWidth, PaletteImageHeight, face);
    for (int i = 0; i < PaletteSize; ++i) {
        const Rect swatch = PaletteSwatch(i);
        // The fill also covers the outline shared with earlier neighbours, so the white frame has
        // to follow it.
        image.fillRect(swatch, PalmPalette()[static_cast<std::size_t>(i)]);
        image.frameRect(swatch, White);
    }
    return image;
}

ColourPicker::ColourPicker(std::string_view valueText) {
    const Transparency given = ReadTransparency(valueText);
    switch (given.kind) {
    case Transparency::Kind::Rgb:
        page_ = Page::Rgb;
        setComponents(given.red, given.green, given.blue);
        break;
    case Transparency::Kind::Index:
        // The index subscripts the palette unchecked in indexColour, so one out of range is
        // dropped here and entry 0 stays.
        if (given.index >= 0 && given.index < PaletteSize)
            index_ = given.index;
        break;
    case Transparency::Kind::None:
        break;
    }
}

Colour ColourPicker::indexColour() const {
    return PalmPalette()[static_cast<std::size_t>(index_)];
}

Colour ColourPicker::rgbColour() const {
    return Rgb(red_, green_, blue_);
}

std::string ColourPicker::indexText() const {
    return std::to_string(index_);
}

std::string ColourPicker::rgbText() const {
    return std::to_string(red_) + " " + std::to_string(green_) + " " + std::to_string(blue_);
}

std::string ColourPicker::valueText() const {
    return page_ == Page::Rgb ? rgbText() : indexText();
}

// Converts from the other page's value without looking at the page shown, so call it only for a
// real change of page. Going from RGB to Index and back gives the components of the nearest entry,
// not the original ones.
void ColourPicker::showPage(Page page) {
    if (page == Page::Index)
        index_ = NearestPaletteIndex(rgbColour());
    else {
        const Colour entry = indexColour();
        red_ = component(entry, 16);
        green_ = component(entry, 8);
        blue_ = component(entry, 0);
    }
    page_ = page;
    typedValid_ = true;
}

bool ColourPicker::pickAt(int x, int y) {
    const std::optional<int> entry = PaletteEntryAt(x, y);
    if (!entry)
        return false;
    index_ = *entry;
    typedValid_ = true;
    return true;
}

void ColourPicker::setComponents(int red, int green, int blue) {
    red_ = clampComponent(red);
    green_ = clampComponent(green);
    blue_ = clampComponent(blue);
    typedValid_ = true;
}

bool ColourPicker::typeValue(std::string_view text) {
    const std::optional<std::string> canonical = CanonicalTransparencyText(text);
    const Transparency typed = canonical ? ReadTransparency(*canonical) : Transparency{};
    const Transparency::Kind wanted =
        page_ == Page::Rgb ? Transparency::Kind::Rgb : Transparency::Kind::Index;
    // The kind must suit the page: a lone index typed on the RGB page is refused, as are three
    // components on the Index page.
    typedValid_ = typed.kind == wanted;
    if (!typedValid_)
        return false;
    if (page_ == Page::Rgb)
        setComponents(typed.red, typed.green, typed.blue);
    else
        index_ = typed.index;
    return true;
}

} // namespace quillane
