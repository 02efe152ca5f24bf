#pragma once

#include "core/pipeline/ErrorEntries.h"
#include "core/pipeline/ProcessRunner.h"
#include "core/pipeline/ToolCommand.h"

#include <optional>
#include <string>
#include <vector>

namespace quillane {

// Whether an error entry tells of a failure. Warnings do not, nor do the lines that only
// introduce the messages after them ("main.c: In function `PilotMain':"), nor the build's
// own progress lines, whose tool path or options can hold colons.
bool IsFailureEntry(const std::string& entry);

// The line that tells how a step failed, or nothing when it did not.
std::optional<std::string> StepFailureLine(const ToolCommand& command, const CommandResult& result);

// How one build went: the steps that failed, in order, and whether the build was cut short.
class BuildSummary {
public:
    void clear() { *this = {}; }
    void addFailure(std::string line) { failures_.push_back(std::move(line)); }
    void markStopped() { stopped_ = true; }

    // Every step ran and succeeded and no tool reported an error; warnings are allowed.
    bool succeeded(const ErrorList& entries) const;
    // What a build that did not succeed ends with, in the Output window and on the
    // terminal alike: "--- Errors ---", every error entry, then every failed step.
    std::vector<std::string> closingLines(const ErrorList& entries) const;

private:
    std::vector<std::string> failures_;
    bool stopped_ = false;
};

} // namespace quillane
