/*
 * Checks how designer colour sets and editor schemes get into the settings file and back out. The
 * Ensure functions write a section only where the file has none, and the Load functions fill any
 * key a section lacks with a fallback. Most tests therefore write a small file, call Ensure or
 * Load on it, and compare either the exact text or the loaded values; the last one reads the
 * shipped file instead.
 */
#include "core/shell/ColorSchemes.h"

#include "core/shell/Settings.h"
#include "core/shell/SettingsFixtures.h"

namespace quillane {
namespace {

class ColorSchemesTest : public SettingsDirTest {};

TEST_F(ColorSchemesTest, FirstStartWritesBothDesignerSetsInDecimal) {
    IniFile file(path());
    ASSERT_TRUE(EnsurePredefinedColorSections(file).ok);
    EXPECT_EQ(readText(), "[ResourceBW]\nColor=12112064\nRect=255\nGridColor=8421504\n"
                          "SelNorm=5274720\nSelLock=176\nSelBorder=8421504\nUsable=8421504\n"
                          "\n[ResourceColor]\nColor=16777215\nRect=255\nGridColor=8421504\n"
                          "SelNorm=12615680\nSelLock=216\nSelBorder=12632256\nUsable=12632256\n");
    EXPECT_EQ(LoadPredefinedColors(file, PredefinedBlackWhite),
              PredefinedColorsWritten(PredefinedBlackWhite));
}

// The section is found although its case differs, and it is not completed with the missing keys.
// Those load as fallbacks that differ from the first-start values: SelNorm gives 0x008000 here,
// not the 5274720 written to a new file. The colour set has no section yet, so it is still written
// in full.
TEST_F(ColorSchemesTest, ExistingSetIsLeftAsTheUserMadeIt) {
    writeText("[resourcebw]\nColor=1\n");
    IniFile file(path());
    ASSERT_TRUE(EnsurePredefinedColorSections(file).ok);
    DesignerColors bw = LoadPredefinedColors(file, PredefinedBlackWhite);
    EXPECT_EQ(bw.color, 1u);
    EXPECT_EQ(bw.gridColor, ButtonShadowColor);
    EXPECT_EQ(bw.selNorm, 0x008000u);
    EXPECT_EQ(bw.selLock, 0x0000FFu);
    EXPECT_EQ(LoadPredefinedColors(file, PredefinedColor),
              PredefinedColorsWritten(PredefinedColor));
}

// Fallbacks work per key as well as per section: element 3 takes its colour and italic from the
// file but its background stays white, and element 4, with no keys, is a default style.
TEST_F(ColorSchemesTest, MissingSchemeIsBlackOnWhite) {
    writeText("[EditorOcean]\nColor_3=255\nItalic_3=1\n");
    IniFile file(path());
    EditorElementStyles missing = LoadEditorScheme(file, SchemeTwilight);
    for (const EditorElementStyle& style : missing)
        EXPECT_EQ(style, (EditorElementStyle{0x000000, false, false, 0xFFFFFF}));
    EditorElementStyles ocean = LoadEditorScheme(file, SchemeOcean);
    EXPECT_EQ(ocean[3], (EditorElementStyle{255, false, true, 0xFFFFFF}));
    EXPECT_EQ(ocean[4], EditorElementStyle{});
}

// A first start colours the editor with the Defaults scheme; an "Editor" section the user
// saved, even one without element keys, is left as it is.
TEST_F(ColorSchemesTest, AFileWithoutEditorColoursTakesTheDefaultsScheme) {
    writeText("[EditorDefault]\nColor_1=128\nBold_1=1\n");
    IniFile file(path());
    ASSERT_TRUE(EnsureEditorColors(file).ok);
    const Settings loaded = LoadSettings(file);
    EXPECT_EQ(loaded.editor.elements, LoadEditorScheme(file, SchemeDefault));
    // Only colour and bold are stored for element 1, so italic and background come from the
    // fallbacks.
    EXPECT_EQ(loaded.editor.elements[1], (EditorElementStyle{128, true, false, 0xFFFFFF}));

    writeText("[EditorDefault]\nColor_1=128\n[Editor]\nFontSize=12\n");
    ASSERT_TRUE(EnsureEditorColors(file).ok);
    EXPECT_EQ(readText(), "[EditorDefault]\nColor_1=128\n[Editor]\nFontSize=12\n");
}

// Loading hides a missing key behind black on white, so the keys are looked up in the raw document
// first. The lookup tests presence, not value: a stored "0" passes.
TEST(ShippedSchemes, EverySchemeSetsEveryElementLegibly) {
    IniFile file(std::filesystem::path(QUILLANE_DATA_DIR) / "quillane.ini");
    IniDocument document = file.read();
    for (int scheme = 0; scheme < EditorSchemeCount; ++scheme) {
        const char* section = EditorSchemeSections[scheme];
        SCOPED_TRACE(section);
        for (int i = 0; i < EditorElementCount; ++i)
            for (const char* prefix : {"Color_", "Back_", "Bold_", "Italic_"})
                EXPECT_TRUE(document.value(section, prefix + std::to_string(i))) << prefix << i;
        for (const EditorElementStyle& style :
             LoadEditorScheme(file, static_cast<EditorScheme>(scheme)))
            EXPECT_NE(style.color, style.back);
    }
}

} // namespace
} // namespace quillane
