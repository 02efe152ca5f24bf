/*
 * Reads the colour sections of the settings file and fills in those that do not exist. Designer
 * sets and editor schemes are both chosen by an enum value that indexes an array of section names.
 * The Ensure functions check and write inside a single file update and leave an existing section
 * alone, while the Load functions read the file and fall back to a default key by key.
 */
#include "core/shell/ColorSchemes.h"

namespace quillane {

// EditorScheme values index this array, so its order must follow the enum.
const std::array<const char*, EditorSchemeCount> EditorSchemeSections = {
    "EditorDefault", "EditorClassic", "EditorTwilight", "EditorOcean"};

namespace {
// Indexed by PredefinedColorSet, in the order of the enum.
constexpr const char* PredefinedColorSections[PredefinedColorSetCount] = {"ResourceBW",
                                                                          "ResourceColor"};

// The keys of a designer colour set, with a member for each.
struct ColorKey {
    const char* key;
    ColorRef DesignerColors::*member;
};
// Both the writing and the reading loop run over this table, so a colour without a row here is
// neither stored nor loaded.
constexpr ColorKey DesignerColorKeys[] = {
    {"Color", &DesignerColors::color},         {"Rect", &DesignerColors::rect},
    {"GridColor", &DesignerColors::gridColor}, {"SelNorm", &DesignerColors::selNorm},
    {"SelLock", &DesignerColors::selLock},     {"SelBorder", &DesignerColors::selBorder},
    {"Usable", &DesignerColors::usable},
};

// The values follow the order of the members in DesignerColors. ButtonShadowColor is a flagged
// system index and not an RGB value, so it needs ResolveColor before painting.
constexpr DesignerColors MissingKeyColors{0xFFFFFF, 0x0000FF, ButtonShadowColor, 0x008000,
                                          0x0000FF, 0xC0C0C0, 0xC0C0C0};

// The prefix "Color_" with 3 gives the key "Color_3".
std::string numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}
} // namespace

DesignerColors PredefinedColorsWritten(PredefinedColorSet set) {
    if (set == PredefinedBlackWhite)
        return {0xB8D0C0, 0x0000FF, 0x808080, 0x507C60, 0x0000B0, 0x808080, 0x808080};
    // Blue is the high byte and red the low one: 0xC08000 is blue 192, green 128, red 0, and
    // 0x0000FF is pure red.
    return {0xFFFFFF, 0x0000FF, 0x808080, 0xC08000, 0x0000D8, 0xC0C0C0, 0xC0C0C0};
}

IniWriteResult EnsurePredefinedColorSections(IniFile& file) {
    return file.update([](IniDocument& document) {
        for (int set = 0; set < PredefinedColorSetCount; ++set) {
            const char* section = PredefinedColorSections[set];
            // A section that exists is skipped even when keys are missing from it;
            // LoadPredefinedColors covers those with MissingKeyColors.
            if (document.hasSection(section))
                continue;
            DesignerColors colors = PredefinedColorsWritten(static_cast<PredefinedColorSet>(set));
            for (const ColorKey& key : DesignerColorKeys)
                document.writeColor(section, key.key, colors.*key.member);
        }
    });
}

DesignerColors LoadPredefinedColors(const IniFile& file, PredefinedColorSet set) {
    IniDocument document = file.read();
    DesignerColors colors = MissingKeyColors;
    // Each member still holds its default when its key is read, so it serves as its own fallback.
    for (const ColorKey& key : DesignerColorKeys)
        colors.*key.member =
            document.readColor(PredefinedColorSections[set], key.key, colors.*key.member);
    return colors;
}

namespace {
EditorElementStyles ReadSchemeStyles(const IniDocument& document, EditorScheme scheme) {
    const char* section = EditorSchemeSections[scheme];
    // The freshly initialised styles supply the fallback for every key below.
    EditorElementStyles styles{};
    for (int i = 0; i < EditorElementCount; ++i) {
        EditorElementStyle& style = styles[i];
        style.color = document.readColor(section, numbered("Color_", i), style.color);
        style.back = document.readColor(section, numbered("Back_", i), style.back);
        style.bold = document.readBool(section, numbered("Bold_", i), style.bold);
        style.italic = document.readBool(section, numbered("Italic_", i), style.italic);
    }
    return styles;
}
} // namespace

EditorElementStyles LoadEditorScheme(const IniFile& file, EditorScheme scheme) {
    return ReadSchemeStyles(file.read(), scheme);
}

IniWriteResult EnsureEditorColors(IniFile& file) {
    return file.update([](IniDocument& document) {
        if (document.hasSection(EditorColorsSection))
            return;
        // The scheme is read from the document being updated, so the copy and the check above see
        // the same state. If the scheme's section is missing too, the fallback styles are written,
        // and later calls keep them because the section then exists.
        const EditorElementStyles styles = ReadSchemeStyles(document, SchemeDefault);
        for (int i = 0; i < EditorElementCount; ++i) {
            const EditorElementStyle& style = styles[i];
            document.writeColor(EditorColorsSection, numbered("Color_", i), style.color);
            document.writeBool(EditorColorsSection, numbered("Bold_", i), style.bold);
            document.writeBool(EditorColorsSection, numbered("Italic_", i), style.italic);
            document.writeColor(EditorColorsSection, numbered("Back_", i), style.back);
        }
    });
}

} // namespace quillane
