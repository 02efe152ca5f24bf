#pragma once

#include "core/shell/Settings.h"

#include <array>

namespace quillane {

// The designer colour sets of the "Predefined:" box, in item order.
enum PredefinedColorSet : int {
    PredefinedBlackWhite = 0, // "ResourceBW"
    PredefinedColor = 1,      // "ResourceColor"
};
inline constexpr int PredefinedColorSetCount = 2;

// The values written when a set's section is missing.
DesignerColors PredefinedColorsWritten(PredefinedColorSet set);
// Writes each set's section that does not exist yet; existing ones are left as they are,
// and a file that holds both is not written at all.
IniWriteResult EnsurePredefinedColorSections(IniFile& file);
// A missing key reads with its own default (the grid colour then is the system's button
// shadow colour), not with the value the section would have been written with.
DesignerColors LoadPredefinedColors(const IniFile& file, PredefinedColorSet set);

// The editor colour schemes of the "Predefined Colors:" box, in item order. Their sections
// ship with the program and are only read.
enum EditorScheme : int {
    SchemeDefault = 0,  // "EditorDefault"
    SchemeClassic = 1,  // "EditorClassic"
    SchemeTwilight = 2, // "EditorTwilight"
    SchemeOcean = 3,    // "EditorOcean"
};
inline constexpr int EditorSchemeCount = 4;
extern const std::array<const char*, EditorSchemeCount> EditorSchemeSections;

// A missing key, or a missing section, reads as black on white, not bold, not italic.
EditorElementStyles LoadEditorScheme(const IniFile& file, EditorScheme scheme);

inline constexpr const char* EditorColorsSection = "Editor";
// A settings file without an "Editor" section, as a first start has, takes the element
// colours of the Defaults scheme there; left alone, every element would read black on white.
IniWriteResult EnsureEditorColors(IniFile& file);

} // namespace quillane
