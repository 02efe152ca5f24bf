#pragma once

#include "core/designer/Canvas.h"
#include "core/resedit/AlertRecord.h"

#include <string>
#include <vector>

namespace quillane {

// The alert's parts on the Palm screen, in Palm pixels at zoom 1.
inline constexpr int AlertMaxLines = 10;
inline constexpr int AlertLineHeight = 11;
inline constexpr int AlertMaxButtons = 5;
inline constexpr int AlertMessageFont = 1;
inline constexpr int AlertButtonFont = 0;
inline constexpr int AlertButtonHeight = 15;
inline constexpr int AlertMessageLeft = 34;
// The message keeps the buttons' margin from the right edge of the dialog.
inline constexpr int AlertMessageRight = 154;

struct AlertButtonBox {
    Rect box;
    // As stored; the painter prepares it.
    std::string label;
};

struct AlertLayout {
    // The dialog's own rectangle; its frame lies outside it. Its bottom is always row 158.
    Rect dialog;
    Rect icon;
    int messageLeft = AlertMessageLeft;
    int messageTop = 0;
    // Each line as drawn (the designer's with their escapes resolved), one line height apart
    // from messageTop.
    std::vector<std::string> lines;
    std::vector<AlertButtonBox> buttons;
};

// The message as the device shows it at `width` pixels: every stored line and every "\n"
// in one starts a line; a line too wide breaks after its last blank that fits, a word
// wider than the width at its last character that fits. At most `maxLines` lines.
std::vector<std::string> WrapAlertMessage(const std::vector<std::string>& stored, int width,
                                          std::size_t maxLines = AlertMaxLines);

// Needs the built-in fonts: the message and the button widths are measured in them.
AlertLayout LayoutAlert(const AlertValues& values);

// The alert as the template preview shows it: at most ten stored lines as they are stored,
// neither wrapped nor with their escapes resolved, the icon and the lines a little further
// left, and every button 38 wide unless its label is 39 or wider, which then fills it. Fewer
// than two lines keep the room of two, as in the designer.
AlertLayout LayoutPreviewAlert(const AlertValues& values);

} // namespace quillane
