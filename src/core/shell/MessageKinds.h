#pragma once

#include "core/shell/Messages.h"

#include <string_view>
#include <vector>

namespace quillane {

enum class MessageIcon { None, Error, Information, Question, Warning };

struct MessageButton {
    std::string_view caption;
    MessageResult result;
};

// What the message dialog shows for one kind number.
struct MessageKindInfo {
    std::vector<MessageButton> buttons; // left to right; they fill the places from the right
    MessageIcon icon = MessageIcon::None;
    bool playsSound = false;
    bool showsNextTime = false;               // "Don't show me this again"
    MessageResult closeResult = ResultCancel; // Esc or the close box
};

inline constexpr std::string_view NextTimeCaption = "Don't show me this again";
inline constexpr int NextTimeKindOffset = 10;

// Kinds 1 to 7, or 11 to 17 with the check box; any other kind shows no button.
MessageKindInfo DescribeMessageKind(int kind);

// Button place (0 left to 2 right) of button `index` among `count` buttons.
int MessageButtonPlace(std::size_t index, std::size_t count);

// Where the keyboard focus starts: the middle place, or the rightmost button when the middle
// place is empty. -1 when there is no button.
int MessageFocusIndex(std::size_t count);

} // namespace quillane
