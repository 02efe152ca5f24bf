/*
 * Runs real child processes through PipeRunner and the Qt launcher into an Output window and
 * checks exit results, line splitting, timing and stopping. While a child runs, the runner keeps
 * calling the event pump; the test's pump also measures the gaps between calls and gives each test
 * a hook to look at the window or press stop. The stop request lives outside the fixture, so it is
 * cleared before and after each test.
 */
#include "core/pipeline/PipeRunner.h"
#include "core/pipeline/StopFlag.h"
#include "support/RecordingReporter.h"
#include "ui/pipeline/QtProcessRunner.h"
#include "ui/pipeline/TfRes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const std::string StandInTools = (fs::path(QUILLANE_TEST_DATA).parent_path() / "tools").string();

// The event loop of the windows, with a hook for what the user does while a tool runs.
class WatchedEvents : public EventPump {
public:
    // Each gap runs from the end of one event turn to the end of the next, so the largest one
    // tells how long the windows went without service. The hook runs after the measurement, which
    // charges its own time to the following gap.
    void processEvents() override {
        QCoreApplication::processEvents();
        const qint64 now = clock.elapsed();
        longestGapMs = std::max(longestGapMs, now - lastMs);
        lastMs = now;
        if (userAction)
            userAction();
    }
    QElapsedTimer clock;
    qint64 lastMs = 0;
    qint64 longestGapMs = 0;
    std::function<void()> userAction;
};

// Tools run through Qt's process class into the Output window, as a build runs them.
class BuildProcessTest : public testing::Test {
protected:
    // The clock has to run before the first pump reads it, as elapsed() means nothing on a timer
    // that was not started.
    BuildProcessTest() { events.clock.start(); }
    void SetUp() override { ClearStopRequest(); }
    void TearDown() override { ClearStopRequest(); }

    // The end of the child is left in result, which the next run overwrites. The returned lines
    // are the whole window, so a test that runs several commands calls output.clear() between them
    // if it compares lines.
    Lines run(const std::string& program, const std::vector<std::string>& arguments) {
        ToolCommand command{program, program, {}};
        command.addWords(arguments);
        result = pipe.executePipe(command, fs::temp_directory_path().string(), pipeTexts);
        return output.lines();
    }
    // What the window shows now, without waiting for the next turn of the event loop.
    QString shown() const { return output.text()->toPlainText(); }

    test::RecordingReporter reporter;
    TfRes output;
    WatchedEvents events;
    QtProcessLauncher launcher;
    // Declared after launcher, output and events because it is constructed from them and members
    // are initialised in declaration order.
    PipeRunner pipe{launcher, output, events};
    IntegerFieldTexts pipeTexts{.pipeRwBuf = "40", .pipeTimeOut = "100", .pipeLoop = "150"};
    CommandResult result;
};

TEST_F(BuildProcessTest, HowTheChildEndedIsReturned) {
    struct Case {
        std::vector<std::string> script;
        CommandResult::End end;
        int exitCode;
    };
    // A shell that kills itself with signal 9 still counts as Exited, with -1 in place of an exit
    // code. NotStarted is kept for a program that could not be launched.
    const std::vector<Case> cases = {
        {{"-c", "exit 0"}, CommandResult::End::Exited, 0},
        {{"-c", "exit 4"}, CommandResult::End::Exited, 4},
        {{"-c", "kill -9 $$"}, CommandResult::End::Exited, -1},
    };
    for (const Case& c : cases) {
        run("sh", c.script);
        EXPECT_EQ(result.end, c.end) << c.script[1];
        EXPECT_EQ(result.exitCode, c.exitCode) << c.script[1];
    }
    run("no-such-palm-tool", {});
    EXPECT_EQ(result.end, CommandResult::End::NotStarted);
}

TEST_F(BuildProcessTest, LineEndsOfARealChild) {
    struct Case {
        const char* bytes;
        Lines expected;
    };
    // The doubled backslashes leave the escapes to the printf program. Blank lines are dropped, so
    // "a\n\nb\n" gives two lines, and a last line without a break still arrives.
    const std::vector<Case> cases = {
        {"a\\r\\nb\\r\\n", {"a", "b"}},
        {"a\\n\\nb\\n", {"a", "b"}},
        {"a\\nlast without a line break", {"a", "last without a line break"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        output.clear();
        EXPECT_EQ(run("printf", {c.bytes}), c.expected) << c.bytes;
    }
    EXPECT_TRUE(reporter.plainMessages.empty());
}

TEST_F(BuildProcessTest, LinesAppearWhileTheToolRuns) {
    QString shownBeforeTheEnd;
    // Keeps the first text that is not empty. The one second sleep separates the two lines, so a
    // runner that held output back until the end would show both at once.
    events.userAction = [&] {
        if (shownBeforeTheEnd.isEmpty())
            shownBeforeTheEnd = shown();
    };
    EXPECT_EQ(run("sh", {"-c", "echo first; sleep 1; echo second"}), (Lines{"first", "second"}));
    EXPECT_EQ(shownBeforeTheEnd, "first");
}

TEST_F(BuildProcessTest, OutputLargerThanAnyPipeArrivesWhole) {
    Lines lines = run(StandInTools + "/flood-output", {});
    ASSERT_EQ(lines.size(), 2000u);
    EXPECT_EQ(lines.back().substr(0, 10), "line 2000 ");
    EXPECT_EQ(lines.back().size(), 100u);
    // The windows must be serviced at least once a second even while 2000 lines pour in.
    EXPECT_LT(events.longestGapMs, 1000);
}

TEST_F(BuildProcessTest, ProgramThatDoesNotExistIsReported) {
    EXPECT_EQ(run("no-such-palm-tool", {"-q", "x.rcp"}), (Lines{" Unable to create Process"}));
    EXPECT_EQ(reporter.plainMessages,
              (Lines{" Unable to create Process !!!\n\nno-such-palm-tool\n\nMake sure that this "
                     "executive is in your search path."}));
}

TEST_F(BuildProcessTest, StopReturnsAtOnceAndASecondStopEndsTheChild) {
    // The first stop makes run() return while the sleep goes on, and the child is counted as
    // abandoned. The second stop, below, ends it, after which none is left.
    events.userAction = [&] {
        if (shown() == "started")
            pipe.stop();
    };
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(run("sh", {"-c", "echo started; sleep 60"}), (Lines{"started"}));
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_TRUE(StopRequested());
    EXPECT_TRUE(pipe.hasAbandonedChildren());

    pipe.stop();
    EXPECT_FALSE(pipe.hasAbandonedChildren());
}

} // namespace
} // namespace quillane::ui
