/*
 * Turns a message kind number into the buttons, icon and close result of the dialog, and sets
 * which of its button places are used. DescribeMessageKind takes the check box offset off and
 * looks the rest up in plainKind. The place and focus functions need only the number of buttons
 * and keep no state.
 */
#include "core/shell/MessageKinds.h"

#include "core/shell/MessageLayout.h"

namespace quillane {

namespace {
constexpr MessageButton Ok{"&OK", ResultOk};
constexpr MessageButton Cancel{"&Cancel", ResultCancel};
constexpr MessageButton Yes{"&Yes", ResultYes};
constexpr MessageButton No{"&No", ResultNo};
constexpr MessageButton Abort{"&Abort", ResultAbort};
constexpr MessageButton Retry{"&Retray", ResultRetry};
constexpr MessageButton Ignore{"&Ignore", ResultIgnore};

MessageKindInfo plainKind(int kind) {
    switch (kind) {
    case MessageError:
        return {{Ok}, MessageIcon::Error, true, false, ResultOk};
    case MessageInformation:
        return {{Ok}, MessageIcon::Information, true, false, ResultOk};
    case MessageYesNo:
        return {{Yes, No}, MessageIcon::Question, true, false, ResultNo};
    case MessageOkCancel:
        return {{Ok, Cancel}, MessageIcon::Question, true, false, ResultCancel};
    case MessageWarning:
        return {{Ok}, MessageIcon::Warning, true, false, ResultOk};
    case MessageYesNoCancel:
        return {{Yes, No, Cancel}, MessageIcon::Question, true, false, ResultCancel};
    case MessageAbortRetryIgnore:
        return {{Abort, Retry, Ignore}, MessageIcon::Question, true, false, ResultIgnore};
    // An unknown kind keeps the member defaults: no buttons, no icon, no sound, ResultCancel on
    // closing.
    default:
        return {};
    }
}
} // namespace

MessageKindInfo DescribeMessageKind(int kind) {
    // Kind 13 becomes 3 with the check box; 10 and 18 pass through unchanged and end in the
    // default case.
    const bool withNextTime =
        kind > NextTimeKindOffset && kind <= NextTimeKindOffset + MessageAbortRetryIgnore;
    MessageKindInfo info = plainKind(withNextTime ? kind - NextTimeKindOffset : kind);
    info.showsNextTime = withNextTime;
    return info;
}

int MessageButtonPlace(std::size_t index, std::size_t count) {
    // Two buttons take places 1 and 2: 3 - 2 + 0 = 1 for the first.
    return MessageButtonPlaces - static_cast<int>(count) + static_cast<int>(index);
}

int MessageFocusIndex(std::size_t count) {
    if (count == 0)
        return -1;
    // Three buttons start at place 0, so index 1 has the focus; a single one starts at place 2 and
    // takes index 0.
    const int middle = 1;
    const int first = MessageButtonPlace(0, count);
    return first <= middle ? middle - first : static_cast<int>(count) - 1;
}

} // namespace quillane
