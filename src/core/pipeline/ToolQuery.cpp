/*
 * Runs one program until it ends or its time is up, polling in short slices and gathering the
 * output. A normal end returns from inside the loop; a time-out or read error breaks out to the
 * shared kill, keeping what was read so far.
 */
#include "core/pipeline/ToolQuery.h"

#include <algorithm>

namespace quillane {

namespace {

constexpr int PollSliceMs = 50;
constexpr std::size_t PipeSizeHint = 4096;

} // namespace

ToolAnswer AskTool(ProcessLauncher& launcher, const std::string& program,
                   const std::vector<std::string>& arguments, const std::string& workingDirectory,
                   std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    ToolAnswer answer;
    std::unique_ptr<ProcessRunner> runner = launcher.create();
    if (runner->start(program, arguments, workingDirectory, PipeSizeHint) != StartResult::Started)
        return answer;
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            answer.end = ToolAnswer::End::TimedOut;
            break;
        }
        // The last slice shrinks to the time left: with 20 ms to go it waits 20, not 50.
        const int slice = static_cast<int>(std::min<long long>(left.count(), PollSliceMs));
        ProcessOutput output = runner->poll(MaxAnswerBytes, slice);
        const std::size_t room = MaxAnswerBytes - answer.output.size();
        // Bytes beyond the cap are dropped while polling goes on, so a talkative tool can still
        // reach its end.
        answer.output.append(output.bytes, 0, std::min(room, output.bytes.size()));
        if (!output.error.empty()) {
            answer.end = ToolAnswer::End::ReadFailed;
            break;
        }
        if (output.ended) {
            answer.end = ToolAnswer::End::Exited;
            answer.exitCode = output.exitCode;
            return answer;
        }
    }
    runner->kill();
    return answer;
}

} // namespace quillane
