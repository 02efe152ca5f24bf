/*
 * Decides whether a build succeeded and which lines report its failure. Two sources count: how
 * each step's process ended, put into words by StepFailureLine, and the messages the tools
 * printed, judged by IsFailureEntry.
 */
#include "core/pipeline/BuildSummary.h"

#include "core/shell/Format.h"

#include <algorithm>
#include <filesystem>
#include <regex>

namespace quillane {

namespace {

// What follows the entry's "file:line:" (or "file:") prefix.
std::string messageOf(const std::string& entry) {
    // From "main.c:12:5: warning: unused" this leaves "warning: unused"; an entry without a colon
    // stays whole.
    static const std::regex location(R"(^[^:]*:([0-9]+:)*\s*)");
    return std::regex_replace(entry, location, "", std::regex_constants::format_first_only);
}

} // namespace

bool IsFailureEntry(const std::string& entry) {
    if (entry.starts_with("--- ") || entry.ends_with(":"))
        return false;
    return !messageOf(entry).starts_with("warning:");
}

std::optional<std::string> StepFailureLine(const ToolCommand& command,
                                           const CommandResult& result) {
    const std::string program = std::filesystem::path(command.program).filename().string();
    switch (result.end) {
    case CommandResult::End::NotStarted:
        return program + " could not be started";
    case CommandResult::End::Abandoned:
        return "the output of " + program + " could not be read to its end";
    case CommandResult::End::Exited:
        // A negative exit code stands for a signal, so it must not be reported as a status.
        if (result.exitCode < 0)
            return program + " was ended by a signal";
        if (result.exitCode > 0)
            return Format("%s exited with status %d", program.c_str(), result.exitCode);
        return std::nullopt;
    case CommandResult::End::Unseen:
        return std::nullopt;
    }
    return std::nullopt;
}

bool BuildSummary::succeeded(const ErrorList& entries) const {
    // A stopped build never counts as succeeded, even with no error listed.
    return failures_.empty() && !stopped_ &&
           std::none_of(entries.entries().begin(), entries.entries().end(), IsFailureEntry);
}

std::vector<std::string> BuildSummary::closingLines(const ErrorList& entries) const {
    // A build that was only stopped, with no entries and no failed step, gets no heading over an
    // empty list.
    if (succeeded(entries) || (entries.empty() && failures_.empty()))
        return {};
    std::vector<std::string> lines = {"--- Errors ---"};
    lines.insert(lines.end(), entries.entries().begin(), entries.entries().end());
    // Warnings among the entries are listed too once the build has failed.
    lines.insert(lines.end(), failures_.begin(), failures_.end());
    return lines;
}

} // namespace quillane
