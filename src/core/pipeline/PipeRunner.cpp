/*
 * Starts a child for one command and polls it until it ends, a read fails or Stop is requested,
 * passing its bytes through a line splitter to the Output window. Events are handled between
 * polls, which is how a press of Stop can reach the loop. A child that still runs afterwards moves
 * to abandoned_, where a later stop can end it.
 */
#include "core/pipeline/PipeRunner.h"

#include "core/pipeline/OutputLineSplitter.h"
#include "core/pipeline/StopFlag.h"
#include "core/shell/Messages.h"

#include <algorithm>

namespace quillane {

std::string UnableToStartMessage(const ToolCommand& command) {
    std::string text = " Unable to create Process !!!\n\n" + command.display +
                       "\n\nMake sure that this executive is in your search path.";
    if (!command.settingHint.empty())
        text += "\n" + command.settingHint;
    return text;
}

PipeRunner::PipeRunner(ProcessLauncher& launcher, OutputSink& output, EventPump& events)
    : launcher_(launcher), output_(output), events_(events) {}

CommandResult PipeRunner::executePipe(const ToolCommand& command,
                                      const std::string& workingDirectory,
                                      const IntegerFieldTexts& pipeTexts) {
    const CommandResult notStarted{CommandResult::End::NotStarted};
    pruneAbandoned();
    std::string invalidText;
    std::optional<PipeLimits> limits = ReadPipeLimits(pipeTexts, invalidText);
    if (!limits) {
        ShowPlainMessage(InvalidIntegerMessage(invalidText));
        return notStarted;
    }
    std::unique_ptr<ProcessRunner> runner = launcher_.create();
    events_.processEvents();
    StartResult started = runner->start(command.program, ExpandArguments(command, workingDirectory),
                                        workingDirectory, limits->bufferBytes);
    if (started == StartResult::PipeFailed) {
        ShowPlainMessage(" Unable to create Pipe !!!");
        return notStarted;
    }
    if (started == StartResult::ProcessFailed) {
        ShowPlainMessage(UnableToStartMessage(command));
        output_.appendLine(" Unable to create Process");
        return notStarted;
    }
    CommandResult result = readUntilEnd(*runner, *limits);
    // Destroying a runner ends its child, so one that still runs must be kept here to go on
    // running.
    if (runner->running())
        abandoned_.push_back(std::move(runner));
    return result;
}

CommandResult PipeRunner::readUntilEnd(ProcessRunner& runner, const PipeLimits& limits) {
    std::size_t shown = 0;
    OutputLineSplitter splitter([this](const std::string& line) { output_.appendLine(line); });
    auto show = [&](const std::string& bytes) {
        // shown never passes the limit, because count is at most room, so this cannot wrap below
        // zero. With the default limits the room starts at 151 * 40960 = 6184960 bytes. Once it is
        // used up, polling goes on and the bytes are dropped, so the child does not block on a
        // full pipe.
        std::size_t room = limits.outputLimit() - shown;
        std::size_t count = std::min(room, bytes.size());
        splitter.feed(std::string_view(bytes).substr(0, count));
        shown += count;
    };
    // Stands for both ways out without an exit status, the failed read and Stop.
    CommandResult result{CommandResult::End::Abandoned};
    for (;;) {
        ProcessOutput output = runner.poll(limits.bufferBytes, limits.timeoutMs);
        show(output.bytes);
        if (!output.error.empty()) {
            ShowPlainMessage(output.error);
            break;
        }
        if (output.ended) {
            result = {CommandResult::End::Exited, output.exitCode};
            break;
        }
        // Comes before the Stop check, so that a press handled here ends the wait in this same
        // round.
        events_.processEvents();
        if (StopRequested()) {
            // Only what is already in the pipe: a read that waited could freeze the
            // interface for as long as the abandoned child stays silent.
            show(runner.poll(limits.bufferBytes, 0).bytes);
            break;
        }
    }
    splitter.finish();
    return result;
}

void PipeRunner::stop() {
    if (!StopRequested()) {
        RequestStop();
        return;
    }
    // The list is not shortened here, because kill may return before the child is gone; one still
    // running stays listed for a later call.
    for (const std::unique_ptr<ProcessRunner>& child : abandoned_)
        child->kill();
    pruneAbandoned();
}

bool PipeRunner::hasAbandonedChildren() {
    // Drops the children that have ended on their own since the last call, which would otherwise
    // still count.
    pruneAbandoned();
    return !abandoned_.empty();
}

void PipeRunner::pruneAbandoned() {
    std::erase_if(abandoned_,
                  [](const std::unique_ptr<ProcessRunner>& child) { return !child->running(); });
}

} // namespace quillane
