#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// Text metrics of the dialog font; the window implements it with the real font.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int textWidth(std::string_view text, bool bold) const = 0;
    virtual int textHeight(std::string_view text) const = 0;
};

inline constexpr int MessageDialogWidth = 500;
inline constexpr int MessageDialogHeight = 200;
inline constexpr int MessageTextLeft = 60;
inline constexpr int MessageTextTop = 12;
inline constexpr int MessageTabGap = 8;
inline constexpr int MessageWidenLimit = 460;
inline constexpr int MessageRightMargin = 20;
inline constexpr std::size_t MessageMaxSegments = 100;
inline constexpr std::size_t MessageBufferSize = 10240;

inline constexpr int MessageIconLeft = 12;
inline constexpr int MessageIconTop = 12;
inline constexpr int MessageIconSize = 32;
inline constexpr int MessageButtonBarHeight = 39;
inline constexpr int MessageButtonWidth = 75;
inline constexpr int MessageButtonHeight = 25;
inline constexpr int MessageButtonPlaces = 3;

struct MessageSegment {
    int x = 0;
    int y = 0;
    bool bold = false;
    std::string text;

    bool operator==(const MessageSegment&) const = default;
};

struct MessageLayout {
    int width = MessageDialogWidth;
    int height = MessageDialogHeight;
    std::vector<MessageSegment> segments;
};

// The text cut to what the message buffer holds, never inside a UTF-8 sequence.
std::string_view TruncateMessageText(std::string_view text);

// Lays out `text` with its "{" "}" bold markup, line breaks and tabs. `maxWidth` keeps a
// very long line from pushing the buttons off the screen; 0 means no limit.
MessageLayout LayOutMessage(std::string_view text, const TextMeasure& measure, int maxWidth = 0);

// Left edge of button place 0 (left) to 2 (right) in a dialog `dialogWidth` wide.
int MessageButtonLeft(int place, int dialogWidth);
int MessageButtonTop(int dialogHeight);

} // namespace quillane
