/*
 * Runs PipeRunner with real shell children, to check what scripted ones cannot: real line ends,
 * exit codes, a full pipe and a child that outlives Stop. runShell starts /bin/sh in a temporary
 * directory, keeps the CommandResult in the fixture and returns the lines gathered so far. For the
 * Stop test, the event pump plays the user and calls back into the runner while executePipe is
 * still waiting.
 */
#include "BuildTestSupport.h"
#include "PosixProcessRunner.h"
#include "core/pipeline/PipeRunner.h"
#include "core/pipeline/StopFlag.h"

#include <chrono>
#include <gtest/gtest.h>

namespace quillane {
namespace {

using test::LineOutput;
using test::RecordingReporter;
using test::TempDirectory;

// The user, who presses Stop once the tool has printed a line when told to.
class StoppingEvents : public EventPump {
public:
    explicit StoppingEvents(const LineOutput& output) : output_(output) {}
    void processEvents() override {
        // The check of the stop flag limits this to one call, because a second stop would kill the
        // child the test expects to find abandoned.
        if (pipe && !output_.lines().empty() && !StopRequested())
            pipe->stop();
    }
    // Null leaves the pump idle, so tests that don't set it run to their end.
    PipeRunner* pipe = nullptr;

private:
    const LineOutput& output_;
};

class PosixPipeTest : public testing::Test {
protected:
    void SetUp() override { ClearStopRequest(); }
    void TearDown() override { ClearStopRequest(); }

    // The lines are not cleared here; a caller that runs several scripts and compares lines must
    // clear output in between.
    std::vector<std::string> runShell(const std::string& script) {
        ToolCommand command{"sh -c ...", "/bin/sh", {}};
        command.add("-c");
        command.add(script);
        result = runner.executePipe(command, directory.path(), IntegerFieldTextsOf(Settings{}));
        return output.lines();
    }

    CommandResult result;

    TempDirectory directory;
    RecordingReporter messages;
    LineOutput output;
    StoppingEvents events{output};
    test::PosixProcessLauncher launcher;
    PipeRunner runner{launcher, output, events};
};

TEST_F(PosixPipeTest, LineEndsOfARealChild) {
    struct Case {
        const char* script;
        std::vector<std::string> lines;
    };
    // Standard error arrives in the same pipe as standard output, so "err" follows "out" in the
    // order written.
    const std::vector<Case> cases = {
        {"printf 'a\\r\\nb\\r\\n'", {"a", "b"}},
        {"printf 'a\\n\\nb\\n'", {"a", "b"}},
        {"printf 'first\\nno break'", {"first", "no break"}},
        {"true", {}},
        {"echo out; echo err >&2", {"out", "err"}},
        {"pwd", {directory.path()}},
    };
    for (const Case& c : cases) {
        output.clear();
        EXPECT_EQ(runShell(c.script), c.lines) << c.script;
    }
    EXPECT_TRUE(messages.plainMessages.empty());
}

TEST_F(PosixPipeTest, HowTheChildEndedIsReturned) {
    struct Case {
        const char* script;
        CommandResult::End end;
        int exitCode;
    };
    // The shell kills itself in the last case; a child ended by a signal has no exit code and
    // yields -1, yet still counts as Exited.
    const std::vector<Case> cases = {
        {"echo fine", CommandResult::End::Exited, 0},
        {"echo broken; exit 3", CommandResult::End::Exited, 3},
        {"kill -9 $$", CommandResult::End::Exited, -1},
    };
    for (const Case& c : cases) {
        runShell(c.script);
        EXPECT_EQ(result.end, c.end) << c.script;
        EXPECT_EQ(result.exitCode, c.exitCode) << c.script;
    }
}

TEST_F(PosixPipeTest, OutputLargerThanThePipeDoesNotBlock) {
    // The loop prints 318890 bytes, far more than the 40 KB asked for, so the child would block
    // for good if the pipe were not drained while it runs.
    std::vector<std::string> lines =
        runShell("i=0; while [ $i -lt 30000 ]; do echo \"line $i\"; i=$((i+1)); done");
    ASSERT_EQ(lines.size(), 30000u);
    EXPECT_EQ(lines.back(), "line 29999");
}

TEST_F(PosixPipeTest, MissingProgramIsReported) {
    ToolCommand command{"no-such-palm-tool -q", "no-such-palm-tool", {}};
    result = runner.executePipe(command, directory.path(), IntegerFieldTextsOf(Settings{}));
    ASSERT_EQ(messages.plainMessages.size(), 1u);
    EXPECT_EQ(messages.plainMessages[0], " Unable to create Process !!!\n\nno-such-palm-tool "
                                         "-q\n\nMake sure that this executive is in your search "
                                         "path.");
    EXPECT_EQ(output.lines(), (std::vector<std::string>{" Unable to create Process"}));
    EXPECT_EQ(result.end, CommandResult::End::NotStarted);
}

TEST_F(PosixPipeTest, StopReturnsAtOnceAndASecondStopEndsTheChild) {
    events.pipe = &runner;
    auto started = std::chrono::steady_clock::now();
    // With exec the sleep takes over the shell's process, so the later kill reaches the sleep
    // itself and not just a parent shell.
    std::vector<std::string> lines = runShell("echo started; exec sleep 30");
    // The limit lies well below the 30 seconds of sleep, so waiting for the child would fail the
    // test.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(lines, (std::vector<std::string>{"started"}));
    EXPECT_EQ(result.end, CommandResult::End::Abandoned);
    EXPECT_TRUE(runner.hasAbandonedChildren());
    runner.stop();
    EXPECT_FALSE(runner.hasAbandonedChildren());
}

} // namespace
} // namespace quillane
