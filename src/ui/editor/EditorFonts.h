#pragma once

#include "core/shell/ExtraSpace.h"
#include "core/shell/Settings.h"

#include <QFont>
#include <array>

namespace quillane::ui {

// The editor font of the settings in the styles normal, bold, italic and bold italic.
using EditorFontStyles = std::array<QFont, FontStyleCount>;
EditorFontStyles EditorFonts(const EditorSettings& settings);

// The widths of "W" in the four styles, without letter spacing, from which the settings
// compute the extra spacing that keeps every style on the column grid.
StyleWidths StyleWidthsOf(const EditorFontStyles& fonts);

} // namespace quillane::ui
