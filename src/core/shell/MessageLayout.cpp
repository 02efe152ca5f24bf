/*
 * Splits marked-up message text into positioned segments and works out the dialog width and the
 * button positions. LayOutMessage first cuts the text to the buffer limit, then walks it piece by
 * piece with a running position and bold state, measuring through the caller's TextMeasure. Button
 * edges are counted from the right and bottom, so they follow a widened dialog.
 */
#include "core/shell/MessageLayout.h"

#include <algorithm>

namespace quillane {

namespace {
constexpr int ButtonGap = 6;
constexpr int ButtonRightMargin = 8;

bool isSegmentEnd(char c) {
    return c == '\t' || c == '\n' || c == '{' || c == '}';
}

bool isUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

std::string_view TruncateMessageText(std::string_view text) {
    const std::size_t limit = MessageBufferSize - 1;
    if (text.size() <= limit)
        return text;
    std::size_t end = limit;
    // text[end] is the first byte dropped; stepping back to a lead byte drops a split character
    // whole.
    while (end > 0 && isUtf8Continuation(text[end]))
        --end;
    return text.substr(0, end);
}

MessageLayout LayOutMessage(std::string_view text, const TextMeasure& measure, int maxWidth) {
    text = TruncateMessageText(text);
    MessageLayout layout;
    const int lineHeight = measure.textHeight("Kj") + 1;
    int x = MessageTextLeft;
    int y = MessageTextTop;
    bool bold = false;
    std::size_t start = 0;
    // The <= gives the text after the last terminator its own pass, even when empty; start then
    // becomes size + 1 and ends the loop.
    while (start <= text.size() && layout.segments.size() < MessageMaxSegments) {
        std::size_t end = start;
        while (end < text.size() && !isSegmentEnd(text[end]))
            ++end;
        const char terminator = end < text.size() ? text[end] : '\0';
        std::string_view piece = text.substr(start, end - start);

        int right = x + measure.textWidth(piece, bold);
        if (terminator == '\t')
            right += MessageTabGap;
        if (right > MessageWidenLimit)
            layout.width = std::max(layout.width, right + MessageRightMargin);
        if (!piece.empty())
            layout.segments.push_back({x, y, bold, std::string(piece)});

        // Only a newline resets x, so bold changes continue on the same line.
        x = right;
        if (terminator == '\n') {
            x = MessageTextLeft;
            y += lineHeight;
        } else if (terminator == '{') {
            bold = true;
        } else if (terminator == '}') {
            bold = false;
        }
        start = end + 1;
    }
    // A maxWidth below the standard width counts as the standard width, so the dialog never gets
    // narrower than that.
    if (maxWidth > 0)
        layout.width = std::min(layout.width, std::max(maxWidth, MessageDialogWidth));
    return layout;
}

int MessageButtonLeft(int place, int dialogWidth) {
    const int fromRight = MessageButtonPlaces - 1 - place;
    // In a dialog 500 wide, place 2 starts at 500 - 8 - 75 = 417 and place 1 at 417 - 81 = 336.
    return dialogWidth - ButtonRightMargin - MessageButtonWidth -
           fromRight * (MessageButtonWidth + ButtonGap);
}

int MessageButtonTop(int dialogHeight) {
    return dialogHeight - MessageButtonBarHeight +
           (MessageButtonBarHeight - MessageButtonHeight) / 2;
}

} // namespace quillane
