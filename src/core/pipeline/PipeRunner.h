#pragma once

#include "core/pipeline/OutputSink.h"
#include "core/pipeline/PipeLimits.h"
#include "core/pipeline/ProcessRunner.h"
#include "core/pipeline/ToolCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace quillane {

// The message for a command that could not be started.
std::string UnableToStartMessage(const ToolCommand& command);

// Runs one command at a time and shows its output in the Output window line by line
// while it runs, so that a tool writing more than the pipe holds never blocks.
class PipeRunner {
public:
    PipeRunner(ProcessLauncher& launcher, OutputSink& output, EventPump& events);

    // Returns when the command has ended, could not start, or Stop was pressed; the
    // caller checks StopRequested() to decide whether to go on. A command that cannot
    // start is reported here, with where its directory is set when it has such a place.
    CommandResult executePipe(const ToolCommand& command, const std::string& workingDirectory,
                              const IntegerFieldTexts& pipeTexts);

    // The Stop command. The first press only stops waiting and leaves the child
    // running; a press while the request is already set ends the children left so.
    void stop();
    bool hasAbandonedChildren();

private:
    CommandResult readUntilEnd(ProcessRunner& runner, const PipeLimits& limits);
    void pruneAbandoned();

    ProcessLauncher& launcher_;
    OutputSink& output_;
    EventPump& events_;
    std::vector<std::unique_ptr<ProcessRunner>> abandoned_;
};

} // namespace quillane
