#include "core/resedit/AlertLayout.h"

#include "core/designer/PalmText.h"
#include "core/resedit/AlertIcons.h"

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

const Canvas& Measuring() {
    static const Canvas canvas;
    return canvas;
}

int Width(std::string_view text, int font) {
    return PalmTextWidth(Measuring(), text, 1, font, false);
}

// The stored line cut at each "\n"; the other escapes stay for PrepareControlText.
std::vector<std::string> Segments(std::string_view stored) {
    std::vector<std::string> segments(1);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '\\' && i + 1 < stored.size()) {
            if (stored[i + 1] == 'n')
                segments.emplace_back();
            else
                segments.back() += stored.substr(i, 2);
            ++i;
            continue;
        }
        segments.back() += stored[i];
    }
    return segments;
}

void Wrap(const std::string& shown, int width, std::size_t maxLines,
          std::vector<std::string>& lines) {
    if (shown.empty()) {
        lines.emplace_back();
        return;
    }
    std::size_t start = 0;
    while (start < shown.size() && lines.size() < maxLines) {
        int used = 0;
        std::size_t end = start;
        while (end < shown.size()) {
            const int w = Width(std::string_view(shown).substr(end, 1), AlertMessageFont);
            if (used + w > width)
                break;
            used += w;
            ++end;
        }
        if (end == shown.size()) {
            lines.push_back(shown.substr(start));
            return;
        }
        // The blank that does not fit may end the line as well as one before it.
        const std::size_t blank = shown.rfind(' ', end);
        std::size_t cut = blank == std::string::npos || blank < start ? start : blank;
        while (cut > start && shown[cut - 1] == ' ')
            --cut;
        std::size_t next = 0;
        if (cut > start) {
            lines.push_back(shown.substr(start, cut - start));
            next = blank;
        } else {
            // A word wider than the line: at least one character goes on each line.
            end = std::max(end, start + 1);
            lines.push_back(shown.substr(start, end - start));
            next = end;
        }
        while (next < shown.size() && shown[next] == ' ')
            ++next;
        start = next;
    }
}

} // namespace

std::vector<std::string> WrapAlertMessage(const std::vector<std::string>& stored, int width,
                                          std::size_t maxLines) {
    std::vector<std::string> lines;
    for (const std::string& line : stored)
        for (const std::string& segment : Segments(line)) {
            if (lines.size() >= maxLines)
                return lines;
            Wrap(PrepareControlText(segment), width, maxLines, lines);
        }
    return lines;
}

AlertLayout LayoutAlert(const AlertValues& values) {
    AlertLayout layout;
    layout.lines = WrapAlertMessage(values.message, AlertMessageRight - AlertMessageLeft);
    // An alert shows its icon beside the message: fewer than two lines take the room of two.
    const int room = AlertLineHeight * std::max(static_cast<int>(layout.lines.size()), 2);
    const int top = DialogBottom - BelowMessage - room;
    layout.dialog = {DialogLeft, top, DialogLeft + DialogWidth, DialogBottom};
    layout.messageTop = top + TitleRoom;
    layout.icon = {IconLeft, layout.messageTop, IconLeft + AlertIconSize,
                   layout.messageTop + AlertIconSize};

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

} // namespace quillane
