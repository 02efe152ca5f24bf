#pragma once

#include "core/designer/Canvas.h"
#include "core/designer/DisplayColors.h"
#include "core/project/ProjectTree.h"
#include "core/resedit/StringRecord.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// The device's "Tips" dialog, in which a string shows as help text. Positions are Palm
// pixels on the screen; the designer's picture adds its margin of 4 and the zoom.
inline constexpr std::string_view TipsTitle = "Tips";
inline constexpr Rect TipsDialog = {2, 2, 158, 158};
inline constexpr int TipsTextFont = 1;
inline constexpr int TipsTextLeft = 7;
// The text keeps its left margin from the dialog's right edge.
inline constexpr int TipsTextRight = 151;
inline constexpr int TipsFirstLineTop = 18;
inline constexpr int TipsLineHeight = 11;
inline constexpr std::size_t TipsVisibleLines = 11;
inline constexpr std::string_view TipsDoneLabel = "Done";
inline constexpr int TipsDoneFont = 0;
inline constexpr Rect TipsDoneButton = {6, 142, 44, 156};
// The up arrow (greyed: the text shows from its start) over the down arrow.
inline constexpr int TipsArrowsLeft = 146;
inline constexpr int TipsArrowsTop = 143;
inline constexpr int TipsArrowFont = 5;
inline constexpr unsigned char TipsArrowUpGlyph = 3;
inline constexpr unsigned char TipsArrowDownGlyph = 2;

struct TipsLayout {
    // The lines the dialog shows, wrapped to its width and prepared as Palm text.
    std::vector<std::string> lines;
    // The text goes on below the last line shown: the scroll arrows appear.
    bool scrolls = false;
};

// The stored lines in the dialog: each starts a line, as does every "\n" in one; a line
// wider than the text area wraps as the device wraps it. Needs the built-in fonts.
TipsLayout LayOutTips(const std::vector<std::string>& stored);

// The string editor's square client side at zoom z: the screen with its margin, placed as
// the form designer places it.
int StringClientSide(int zoom);

// The string editor's whole client area: the string in the modal "Tips" dialog with its
// "Done" button, and the scroll arrows when the text is longer than the dialog. `zoom`
// (kept to 1 to 3) takes the place of the display's own; no grid. Needs the built-in fonts.
Canvas PaintStringTips(const StringValues& values, const PaintDisplay& display, int zoom);

// The string as its editor shows it when it opens; what cannot be read shows the values of
// a new string (ReadString names it).
Canvas RenderString(const ProjectNode& node, const PaintDisplay& display, int zoom);

} // namespace quillane
