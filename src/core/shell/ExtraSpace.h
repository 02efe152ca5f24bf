#pragma once

#include "core/shell/Settings.h"

#include <array>

namespace quillane {

// The width of "W" minus the font's overhang, measured by the UI for the editor font in
// the styles normal, bold, italic and bold italic.
using StyleWidths = std::array<int, FontStyleCount>;

// Extra pixels per character that keep every style on the column grid: the widest style
// minus each style's width, when any element is drawn bold; otherwise all 0.
std::array<int, FontStyleCount> ComputeExtraSpace(const StyleWidths& widths,
                                                  const EditorElementStyles& elements);

} // namespace quillane
