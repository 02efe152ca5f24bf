#pragma once

#include "core/pipeline/ProcessRunner.h"

#include <chrono>
#include <string>
#include <vector>

namespace quillane {

// What a tool answered to a question such as "--version".
struct ToolAnswer {
    enum class End {
        Exited,     // with its output and exit status
        NotStarted, // the program could not be started
        TimedOut,   // it did not end in time and was stopped
        ReadFailed, // its output could not be read; it was stopped
    };
    End end = End::NotStarted;
    std::string output; // standard output and standard error together, at most MaxAnswerBytes
    int exitCode = 0;
};

inline constexpr std::size_t MaxAnswerBytes = 64 * 1024;

// Runs the program once and waits for it at most `timeout`, so that a tool that waits for
// input or hangs cannot hang whoever asks; a tool still running then is ended.
ToolAnswer AskTool(ProcessLauncher& launcher, const std::string& program,
                   const std::vector<std::string>& arguments, const std::string& workingDirectory,
                   std::chrono::milliseconds timeout);

} // namespace quillane
