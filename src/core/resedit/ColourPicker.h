#pragma once

#include "core/designer/Canvas.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillane {

inline constexpr int PaletteImageWidth = 253;
inline constexpr int PaletteImageHeight = 211;
inline constexpr int PaletteColumns = 18;

// The swatch of palette entry `index` in the palette image, its white outline included;
// neighbouring swatches share their outlines.
Rect PaletteSwatch(int index);

// The entry whose swatch holds the point, the lowest where outlines are shared; nothing
// outside every swatch.
std::optional<int> PaletteEntryAt(int x, int y);

// The palette image: the 256 swatches on `face`, the dialog's own background.
Canvas PaintPaletteImage(Colour face);

// The transparent colour picker without its widgets: the page shown, the palette index,
// the red, green and blue components, and the transparency text its OK gives.
class ColourPicker {
public:
    enum class Page { Index, Rgb };

    // Three numbers open the RGB page with those components (each kept within 0 to 255);
    // one or two the Index page at the first. "(None)", a text without a number and an
    // index outside the palette open the Index page at entry 0.
    explicit ColourPicker(std::string_view valueText);

    Page page() const { return page_; }
    int index() const { return index_; }
    int red() const { return red_; }
    int green() const { return green_; }
    int blue() const { return blue_; }
    // The swatches of the two pages: the index's palette entry, the components' colour.
    Colour indexColour() const;
    Colour rgbColour() const;
    // The decimal index, and the components as "red green blue".
    std::string indexText() const;
    std::string rgbText() const;
    // What OK gives: the text of the page shown.
    std::string valueText() const;
    // False while the value typed on the page shown is not one it can take, so OK waits
    // for the user to correct it.
    bool canAccept() const { return typedValid_; }

    // Carries the colour over: the Index page takes the palette entry nearest to the
    // components, the RGB page the components of the index's entry.
    void showPage(Page page);
    // A press on the palette image at (x, y): the swatch there becomes the index. False,
    // and nothing changes, outside every swatch.
    bool pickAt(int x, int y);
    // The track bars or the platform's colour dialog; each kept within 0 to 255.
    void setComponents(int red, int green, int blue);
    // A value typed on the page shown: a palette index on the Index page, three components
    // separated by blanks on the RGB page. Anything else is kept from OK until corrected;
    // the result says whether the text was taken.
    bool typeValue(std::string_view text);

private:
    Page page_ = Page::Index;
    int index_ = 0;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool typedValid_ = true;
};

} // namespace quillane
