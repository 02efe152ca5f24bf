#pragma once

#include <string>
#include <string_view>

namespace quillane {

// Kinds of the system's message box; kind + 10 adds a "Don't show me this again" box.
enum MessageKind : int {
    MessageError = 1,
    MessageInformation = 2,
    MessageYesNo = 3,
    MessageOkCancel = 4,
    MessageWarning = 5,
    MessageYesNoCancel = 6,
    MessageAbortRetryIgnore = 7,
};

// Standard dialog codes of the buttons.
enum MessageResult : int {
    ResultOk = 1,
    ResultCancel = 2,
    ResultAbort = 3,
    ResultRetry = 4,
    ResultIgnore = 5,
    ResultYes = 6,
    ResultNo = 7,
};

// Where messages go: the dialog in the windowed program, the terminal without a display,
// a recorder in tests.
class MessageReporter {
public:
    virtual ~MessageReporter() = default;
    // `text` carries the "{" "}" bold markup; the result is a MessageResult.
    virtual int report(int kind, const std::string& text) = 0;
    // The platform's plain message box with the application title as caption.
    virtual void plain(const std::string& text) = 0;
};

// Installs the reporter every later message goes to; null restores the terminal one.
void SetMessageReporter(MessageReporter* reporter);
MessageReporter& CurrentMessageReporter();

int ReportMessage(int kind, const std::string& text);
void ShowPlainMessage(const std::string& text);

// The text without its bold markup, for a terminal.
std::string StripMessageMarkup(std::string_view text);

// Prints to standard error and answers as a user who accepts the default would.
class TerminalMessageReporter : public MessageReporter {
public:
    int report(int kind, const std::string& text) override;
    void plain(const std::string& text) override;
};

} // namespace quillane
