/*
 * Drives the colour and tab size logic of the setup dialog without a window. ElementColours holds
 * the editor element styles together with the current selection, and clicks, style switches,
 * schemes and the preview all work on that pair. ChoosePredefinedColors instead fills a
 * DisplaySettings from a section of the ini file and switches colour display to match.
 * TabSizeFromText turns typed text into a number or keeps a usable earlier one.
 */
#include "core/shell/SetupColours.h"

#include "core/shell/SettingsFixtures.h"

#include <set>

namespace quillane {
namespace {

TEST(PaletteSwatches, StandardColoursThenSixteenGreys) {
    const std::pair<int, ColorRef> standard[] = {
        {0, 0x000000},  {1, 0x000080},  {2, 0x008000},  {3, 0x008080},
        {4, 0x800000},  {5, 0x800080},  {6, 0x808000},  {7, 0x808080},
        {8, 0xC0C0C0},  {9, 0x0000FF},  {10, 0x00FF00}, {11, 0x00FFFF},
        {12, 0xFF0000}, {13, 0xFF00FF}, {14, 0xFFFF00}, {15, 0xFFFFFF}};
    for (const auto& [swatch, colour] : standard)
        EXPECT_EQ(PaletteSwatches[swatch], colour) << swatch;
    // The greys rise in steps of 8 per channel from 80 to 80 + 15 * 8 = F8, all hexadecimal but
    // the factor. Grey 0 therefore repeats swatch 7, and grey 8, at C0, repeats swatch 8.
    for (int grey = 0; grey < 16; ++grey)
        EXPECT_EQ(PaletteSwatches[16 + grey], 0x808080u + static_cast<ColorRef>(grey) * 0x080808u)
            << grey;
    EXPECT_EQ(PaletteSwatches[31], 0xF8F8F8u);
    // Gray and silver come again among the greys; every other swatch is a colour of its own.
    EXPECT_EQ(std::set<ColorRef>(PaletteSwatches.begin(), PaletteSwatches.end()).size(), 30u);
}

// Every element a colour of its own, so a test sees which ones a click reached.
EditorElementStyles DistinctElements() {
    // Text colours use only the high byte and backgrounds only the middle one: element 0 gets
    // 0x010000 and 0x000100. None can equal the red 0x0000FF that the click test applies.
    EditorElementStyles elements{};
    for (int i = 0; i < EditorElementCount; ++i)
        elements[i] = {static_cast<ColorRef>(0x010000 * (i + 1)), false, false,
                       static_cast<ColorRef>(0x000100 * (i + 1))};
    return elements;
}

TEST(ElementColours, PaletteClickReachesTheElementsItShould) {
    constexpr int Red = 9;
    const ColorRef red = PaletteSwatches[Red];
    struct Case {
        int selected;
        bool leftButton;
        bool backgroundToAll;
        // The elements whose text colour must change; all others must keep theirs. The next set
        // does the same for backgrounds.
        std::set<int> textColoured;
        std::set<int> backColoured;
    };
    // The left button colours the text of the selected element and ignores the "to all" switch.
    // The right button colours backgrounds; with the switch on it reaches elements 0 to 7 plus the
    // selected one, so 8, 9 and 10 change only when selected themselves.
    const Case cases[] = {
        {3, true, false, {3}, {}},
        {3, true, true, {3}, {}},
        {3, false, false, {}, {3}},
        {3, false, true, {}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {0, false, true, {}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {8, false, true, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {9, false, true, {}, {0, 1, 2, 3, 4, 5, 6, 7, 9}},
        {10, false, true, {}, {0, 1, 2, 3, 4, 5, 6, 7, 10}},
        {10, false, false, {}, {10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "selected " << c.selected << " left " << c.leftButton
                                        << " to all " << c.backgroundToAll);
        const EditorElementStyles before = DistinctElements();
        ElementColours colours(before);
        colours.select(c.selected);
        colours.pickSwatch(Red, c.leftButton, c.backgroundToAll);
        // Going through all elements, not just the expected ones, also catches a click that
        // reaches too far.
        for (int i = 0; i < EditorElementCount; ++i) {
            const EditorElementStyle& after = colours.elements()[i];
            EXPECT_EQ(after.color, c.textColoured.count(i) ? red : before[i].color) << i;
            EXPECT_EQ(after.back, c.backColoured.count(i) ? red : before[i].back) << i;
        }
        EXPECT_EQ(colours.selected(), c.selected);
    }
}

TEST(ElementColours, StylesAndSelectionConcernTheSelectedElementOnly) {
    ElementColours colours(DistinctElements());
    colours.select(4);
    colours.setBold(true);
    colours.select(6);
    colours.setItalic(true);
    // One past the last element and one before the first: both are ignored, and the selection
    // stays at 6.
    colours.select(EditorElementCount);
    colours.select(-1);
    EXPECT_EQ(colours.selected(), 6);
    for (int i = 0; i < EditorElementCount; ++i) {
        EXPECT_EQ(colours.elements()[i].bold, i == 4) << i;
        EXPECT_EQ(colours.elements()[i].italic, i == 6) << i;
    }
    // Swatch numbers outside the palette change nothing, not even with the switch that spreads a
    // background to many elements.
    colours.pickSwatch(PaletteSwatchCount, true, false);
    colours.pickSwatch(-1, false, true);
    EXPECT_EQ(colours.elements()[6].color, DistinctElements()[6].color);
    EXPECT_EQ(colours.elements()[0].back, DistinctElements()[0].back);
}

class ElementSchemeTest : public SettingsDirTest {};

TEST_F(ElementSchemeTest, SchemeReplacesEveryElementAndSelectsTheFirst) {
    // Only elements 2 and 7 have keys here, and 65280 is 0x00FF00. A key that is absent gives
    // black text, a white background or a plain style, not the value the element had before.
    writeText("[EditorClassic]\nColor_2=255\nBack_2=65280\nBold_2=1\nItalic_7=1\n");
    const IniFile file(path());
    ElementColours colours(DistinctElements());
    colours.select(5);
    colours.chooseScheme(file, SchemeClassic);
    EXPECT_EQ(colours.selected(), 0);
    EXPECT_EQ(colours.elements()[2], (EditorElementStyle{255, true, false, 65280}));
    EXPECT_EQ(colours.elements()[7], (EditorElementStyle{0x000000, false, true, 0xFFFFFF}));
    // This element was selected and had a colour of its own, yet it is reset like the others.
    EXPECT_EQ(colours.elements()[5], EditorElementStyle{});

    colours.select(5);
    // The file has no section for this scheme, so every element ends up plain black on white.
    colours.chooseScheme(file, SchemeTwilight);
    EXPECT_EQ(colours.selected(), 0);
    for (const EditorElementStyle& style : colours.elements())
        EXPECT_EQ(style, (EditorElementStyle{0x000000, false, false, 0xFFFFFF}));
}

TEST(ElementColours, PreviewShowsTheSelectedElementWithItsStyleSpacing) {
    // Plain is 7 wide, italic 8 and bold italic 10. Once some element is bold, the preview adds
    // the gap between its own width and 10, even while no element is both bold and italic.
    const StyleWidths widths{7, 9, 8, 10};
    EditorElementStyles elements = DistinctElements();
    elements[2].italic = true;
    ElementColours colours(elements);
    colours.select(2);
    ElementPreview plain = colours.preview(widths);
    EXPECT_EQ(plain.name, "Commentar");
    EXPECT_EQ(plain.color, elements[2].color);
    EXPECT_EQ(plain.back, elements[2].back);
    EXPECT_TRUE(plain.italic);
    EXPECT_FALSE(plain.bold);
    EXPECT_EQ(plain.extraSpace, 0) << "no element is bold";

    // Making another element bold is enough to change the spacing of element 2, which is still
    // only italic: 10 - 8 = 2.
    colours.select(10);
    colours.setBold(true);
    colours.select(2);
    EXPECT_EQ(colours.preview(widths).extraSpace, 10 - 8);
    // Element 2 is now bold italic itself and already has the full width, so no space is added.
    colours.setBold(true);
    const ElementPreview boldItalic = colours.preview(widths);
    EXPECT_EQ(boldItalic.extraSpace, 0);
    EXPECT_TRUE(boldItalic.bold);
    colours.select(0);
    EXPECT_EQ(colours.preview(widths).name, "Normal Text");
    EXPECT_EQ(colours.preview(widths).extraSpace, 10 - 7);
}

class PredefinedChoiceTest : public SettingsDirTest {};

TEST_F(PredefinedChoiceTest, BlackAndWhiteTurnsColourDisplayOffAndColorOn) {
    IniFile file(path());
    // Writes the predefined sets into the file first, because the choice below reads them from
    // there.
    ASSERT_TRUE(EnsurePredefinedColorSections(file).ok);
    DisplaySettings display;
    // A value set beforehand, so that colours left untouched would show.
    display.colors.color = 1;
    ChoosePredefinedColors(display, file, PredefinedBlackWhite);
    EXPECT_FALSE(display.isColor);
    EXPECT_EQ(display.colors, PredefinedColorsWritten(PredefinedBlackWhite));
    ChoosePredefinedColors(display, file, PredefinedColor);
    EXPECT_TRUE(display.isColor);
    EXPECT_EQ(display.colors, PredefinedColorsWritten(PredefinedColor));
}

TEST_F(PredefinedChoiceTest, TheSetAsTheFileHoldsIt) {
    // A set altered in the file wins over the predefined values; the section has just this one
    // key.
    writeText("[ResourceBW]\nColor=42\n");
    const IniFile file(path());
    DisplaySettings display;
    display.grid = false;
    ChoosePredefinedColors(display, file, PredefinedBlackWhite);
    EXPECT_EQ(display.colors, LoadPredefinedColors(file, PredefinedBlackWhite));
    EXPECT_EQ(display.colors.color, 42u);
    EXPECT_FALSE(display.grid) << "only the colours and colour display change";
}

TEST(TabSizeFromText, IntegersAreTakenAnythingElseKeepsAUsableSize) {
    struct Case {
        const char* text;
        int previous;
        int expected;
    };
    // A whole integer is returned without a range check, even 0 or -1. For other text the previous
    // size stays if usable, as 1 and 12 are, while 0, 13 and -3 give 4. A leading space or
    // trailing letter makes the text invalid.
    const Case cases[] = {
        {"8", 4, 8},  {"0", 4, 0},   {"99", 4, 99}, {"-1", 4, -1}, {"abc", 6, 6},
        {"", 6, 6},   {"abc", 0, 4}, {"", 13, 4},   {"x", 12, 12}, {"x", 1, 1},
        {"x", -3, 4}, {"1a", 8, 8},  {" 3", 8, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabSizeFromText(c.text, c.previous), c.expected)
            << '"' << c.text << "\" after " << c.previous;
}

} // namespace
} // namespace quillane
