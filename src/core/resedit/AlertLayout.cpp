#include "core/resedit/AlertLayout.h"

#include "core/designer/PalmText.h"
#include "core/resedit/AlertIcons.h"
#include "core/resedit/PalmWrap.h"

#include <algorithm>

namespace quillane {

namespace {

constexpr int DialogLeft = 2;
constexpr int DialogWidth = 156;
constexpr int DialogBottom = 158;
// The dialog below the message area: the space, the button row and the bottom margin.
constexpr int BelowMessage = 46;
constexpr int IconLeft = 10;
constexpr int ButtonsLeft = 6;
constexpr int ButtonGap = 4;
constexpr int NarrowLabel = 27;
constexpr int NarrowButton = 38;
constexpr int LabelMargin = 12;
// From the top of the dialog to the icon and the first line: the title bar and a gap.
constexpr int TitleRoom = 19;
// From the end of the message area down to the button row.
constexpr int ButtonsBelowMessage = 8;
// The template preview's own measures.
constexpr int PreviewIconLeft = 8;
constexpr int PreviewMessageLeft = 33;
constexpr int PreviewButton = 38;

const Canvas& Measuring() {
    static const Canvas canvas;
    return canvas;
}

int Width(std::string_view text, int font) {
    return PalmTextWidth(Measuring(), text, 1, font, false);
}

// The dialog of `room` pixels of message, anchored to the bottom of the screen, its icon
// at `iconLeft`.
void PlaceDialog(AlertLayout& layout, int room, int iconLeft) {
    const int top = DialogBottom - BelowMessage - room;
    layout.dialog = {DialogLeft, top, DialogLeft + DialogWidth, DialogBottom};
    layout.messageTop = top + TitleRoom;
    layout.icon = {iconLeft, layout.messageTop, iconLeft + AlertIconSize,
                   layout.messageTop + AlertIconSize};
}

} // namespace

std::vector<std::string> WrapAlertMessage(const std::vector<std::string>& stored, int width,
                                          std::size_t maxLines) {
    return WrapPalmLines(stored, width, AlertMessageFont, maxLines);
}

AlertLayout LayoutAlert(const AlertValues& values) {
    AlertLayout layout;
    layout.lines = WrapAlertMessage(values.message, AlertMessageRight - AlertMessageLeft);
    // An alert shows its icon beside the message: fewer than two lines take the room of two.
    const int room = AlertLineHeight * std::max(static_cast<int>(layout.lines.size()), 2);
    PlaceDialog(layout, room, IconLeft);

    const int buttonTop = layout.messageTop + room + ButtonsBelowMessage;
    int x = ButtonsLeft;
    const std::size_t shown = std::min<std::size_t>(values.buttons.size(), AlertMaxButtons);
    for (std::size_t i = 0; i < shown; ++i) {
        const std::string& label = values.buttons[i];
        const int w = Width(PrepareControlText(label), AlertMessageFont);
        const int width = w < NarrowLabel ? NarrowButton : w + LabelMargin;
        layout.buttons.push_back({{x, buttonTop, x + width, buttonTop + AlertButtonHeight}, label});
        x += width + ButtonGap;
    }
    return layout;
}

AlertLayout LayoutPreviewAlert(const AlertValues& values) {
    AlertLayout layout;
    const std::size_t shown = std::min<std::size_t>(values.message.size(), AlertMaxLines);
    layout.lines.assign(values.message.begin(),
                        values.message.begin() + static_cast<std::ptrdiff_t>(shown));
    // As on the device, a short message keeps the icon's room, so the buttons never cover it.
    const int room = AlertLineHeight * std::max(static_cast<int>(shown), 2);
    PlaceDialog(layout, room, PreviewIconLeft);
    layout.messageLeft = PreviewMessageLeft;

    const int buttonTop = layout.messageTop + room + ButtonsBelowMessage;
    int x = ButtonsLeft;
    for (const std::string& label : values.buttons) {
        const int width = std::max(Width(label, AlertMessageFont), PreviewButton);
        layout.buttons.push_back({{x, buttonTop, x + width, buttonTop + AlertButtonHeight}, label});
        x += width + ButtonGap;
    }
    return layout;
}

} // namespace quillane
