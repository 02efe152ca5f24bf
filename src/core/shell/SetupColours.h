#pragma once

#include "core/shell/ColorSchemes.h"
#include "core/shell/ExtraSpace.h"
#include "core/shell/Settings.h"

#include <array>
#include <string>
#include <string_view>

namespace quillane {

// The editor page's palette: the 16 standard colours, then 16 greys from 0x808080 up.
inline constexpr int PaletteSwatchCount = 32;
extern const std::array<ColorRef, PaletteSwatchCount> PaletteSwatches;

// "Applay Background to all" reaches the elements up to "Number"; the selection, error and
// trace lines keep their own backgrounds.
inline constexpr int ElementsSharingBackground = 8;

// The font style index of normal, bold, italic and bold italic.
constexpr int FontStyleOf(bool bold, bool italic) {
    return (bold ? 1 : 0) + (italic ? 2 : 0);
}

// What the preview shows for the selected element.
struct ElementPreview {
    std::string name;
    ColorRef color = 0x000000;
    ColorRef back = 0xFFFFFF;
    bool bold = false;
    bool italic = false;
    int extraSpace = 0; // pixels between characters for the element's style
};

// The "Highlighting" box: the eleven elements as edited and the one selected.
class ElementColours {
public:
    explicit ElementColours(const EditorElementStyles& elements = {});

    const EditorElementStyles& elements() const { return elements_; }
    int selected() const { return selected_; }
    const EditorElementStyle& selectedStyle() const;

    // An index outside the list keeps the selection.
    void select(int element);
    // The left button sets the selected element's text colour, any other its background.
    void pickSwatch(int swatch, bool leftButton, bool backgroundToAll);
    void setBold(bool bold);
    void setItalic(bool italic);
    // A scheme replaces all eleven elements and selects the first.
    void chooseScheme(const IniFile& file, EditorScheme scheme);

    ElementPreview preview(const StyleWidths& widths) const;

private:
    EditorElementStyles elements_;
    int selected_ = 0;
};

// A designer colour set from the "Predefined:" box; "Black & White" also turns colour
// display off and "Color" turns it on.
void ChoosePredefinedColors(DisplaySettings& display, const IniFile& file, PredefinedColorSet set);

// "TabSize:" while the user types: an integer is taken as it is; anything else keeps the
// previous size, or 4 when the previous one is outside 1 to 12.
int TabSizeFromText(std::string_view text, int previous);

} // namespace quillane
