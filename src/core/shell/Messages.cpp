/*
 * Sends each message to one process-wide reporter, which answers with a result code. The free
 * functions look the reporter up at every call, so a newly installed one takes effect at once, and
 * the terminal reporter serves while none is installed.
 */
#include "core/shell/Messages.h"

#include <cstdio>

namespace quillane {

namespace {
MessageReporter* installedReporter = nullptr;

TerminalMessageReporter& terminalReporter() {
    // Built on first use, so messages work even during static initialization.
    static TerminalMessageReporter reporter;
    return reporter;
}
} // namespace

void SetMessageReporter(MessageReporter* reporter) {
    // Only the pointer is kept: the reporter must outlive its installation.
    installedReporter = reporter;
}

MessageReporter& CurrentMessageReporter() {
    return installedReporter ? *installedReporter : terminalReporter();
}

int ReportMessage(int kind, const std::string& text) {
    return CurrentMessageReporter().report(kind, text);
}

void ShowPlainMessage(const std::string& text) {
    CurrentMessageReporter().plain(text);
}

std::string StripMessageMarkup(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (char c : text)
        if (c != '{' && c != '}')
            plain += c;
    return plain;
}

int TerminalMessageReporter::report(int kind, const std::string& text) {
    std::fprintf(stderr, "%s\n", StripMessageMarkup(text).c_str());
    // Drops the check box offset, so 13 answers like 3.
    switch (kind % 10) {
    case MessageYesNo:
    case MessageYesNoCancel:
        return ResultNo;
    case MessageOkCancel:
        return ResultCancel;
    case MessageAbortRetryIgnore:
        return ResultAbort;
    default:
        return ResultOk;
    }
}

void TerminalMessageReporter::plain(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

} // namespace quillane
