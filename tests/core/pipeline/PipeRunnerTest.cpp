/*
 * Drives PipeRunner with scripted children instead of real processes, so that start failures, read
 * errors and Stop happen at an exact poll. A test queues scripts in the launcher; executePipe asks
 * the launcher for a runner, which takes the next script and logs its starts, polls and kills back
 * in the launcher. The tests then compare those logs with the lines shown and the messages
 * reported. The stop flag is shared beyond the fixture, so it is cleared around each test.
 */
#include "core/pipeline/PipeRunner.h"

#include "BuildTestSupport.h"
#include "core/pipeline/StopFlag.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace quillane {
namespace {

using test::CountingEvents;
using test::LineOutput;
using test::RecordingReporter;

// What one scripted child does: its start result and what each poll brings.
struct Script {
    StartResult start = StartResult::Started;
    std::vector<ProcessOutput> polls;
    // When false, the child stays alive after its last scripted poll until it is killed, as Stop
    // and read errors need.
    bool endsAfterPolls = true; // otherwise it keeps running silently
};

struct StartRecord {
    std::string program;
    std::vector<std::string> arguments;
    std::string directory;
    std::size_t pipeSize;
};

struct PollRecord {
    std::size_t maxBytes;
    int timeoutMs;
};

// Holds the logs of the runners it creates, because a runner may be gone by the time a test looks.
// It must outlive them, as they write to it by reference.
class ScriptedLauncher : public ProcessLauncher {
public:
    std::unique_ptr<ProcessRunner> create() override;

    std::deque<Script> scripts;
    std::vector<StartRecord> starts;
    std::vector<PollRecord> polls;
    // Called inside a poll after it is logged but before its output is returned, so a test can act
    // while the runner is waiting.
    std::function<void()> onPoll = [] {};
    int kills = 0;
};

class ScriptedRunner : public ProcessRunner {
public:
    ScriptedRunner(ScriptedLauncher& launcher, Script script)
        : launcher_(launcher), script_(std::move(script)) {}

    StartResult start(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& directory, std::size_t pipeSize) override {
        launcher_.starts.push_back({program, arguments, directory, pipeSize});
        return script_.start;
    }
    ProcessOutput poll(std::size_t maxBytes, int timeoutMs) override {
        launcher_.polls.push_back({maxBytes, timeoutMs});
        launcher_.onPoll();
        if (next_ < script_.polls.size())
            return script_.polls[next_++];
        // Past the last scripted poll there is no more output; the child reports its end here
        // unless it is meant to keep running or was killed.
        return {"", script_.endsAfterPolls && !killed_, ""};
    }
    // A script that ends counts as exited as soon as its last poll is handed out, even if that
    // poll did not report the end. With no polls at all it is not running from the outset.
    bool running() override { return !killed_ && !(script_.endsAfterPolls && exhausted()); }
    void kill() override {
        killed_ = true;
        ++launcher_.kills;
    }

private:
    bool exhausted() const { return next_ >= script_.polls.size(); }

    ScriptedLauncher& launcher_;
    Script script_;
    std::size_t next_ = 0;
    bool killed_ = false;
};

std::unique_ptr<ProcessRunner> ScriptedLauncher::create() {
    // An empty queue gives a default script: a child that starts, prints nothing and ends at its
    // first poll. Tests that care only about the start need not queue one.
    Script script = scripts.empty() ? Script{} : scripts.front();
    if (!scripts.empty())
        scripts.pop_front();
    return std::make_unique<ScriptedRunner>(*this, std::move(script));
}

ToolCommand Command(const std::string& display, const std::string& program,
                    std::vector<std::string> arguments = {}) {
    ToolCommand command{display, program, {}};
    command.addWords(arguments);
    return command;
}

class PipeRunnerTest : public testing::Test {
protected:
    void SetUp() override { ClearStopRequest(); }
    void TearDown() override { ClearStopRequest(); }

    void run(const ToolCommand& command, const IntegerFieldTexts& texts = DefaultTexts()) {
        pipe.executePipe(command, "/work/dir", texts);
    }
    static IntegerFieldTexts DefaultTexts() { return IntegerFieldTextsOf(Settings{}); }

    RecordingReporter messages;
    LineOutput output;
    CountingEvents events;
    ScriptedLauncher launcher;
    // Declared last so that it is destroyed first: it can still hold abandoned runners, which
    // refer to the launcher, and it uses output and events by reference.
    PipeRunner pipe{launcher, output, events};
};

TEST_F(PipeRunnerTest, ShowsOutputLineByLineAsItArrives) {
    // The chunk border falls inside "warning" and the last text has no break, so the lines come
    // out right only if the rest of a chunk is kept until the next one and flushed at the end.
    launcher.scripts.push_back({StartResult::Started,
                                {{"main.c:3: warn", false, ""},
                                 {"ing: x\r\nsecond\n", false, ""},
                                 {"no break at the end", true, ""}}});
    run(Command("tool -v", "tool", {"-v", "two words"}));

    EXPECT_EQ(output.lines(),
              (std::vector<std::string>{"main.c:3: warning: x", "second", "no break at the end"}));
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, "tool");
    EXPECT_EQ(launcher.starts[0].arguments, (std::vector<std::string>{"-v", "two words"}));
    EXPECT_EQ(launcher.starts[0].directory, "/work/dir");
    // The default buffer text is a number of kilobytes: 40 gives 40960 bytes, used both for the
    // pipe and for each read.
    EXPECT_EQ(launcher.starts[0].pipeSize, 40u * 1024);
    EXPECT_EQ(launcher.polls[0].maxBytes, 40u * 1024);
    EXPECT_EQ(launcher.polls[0].timeoutMs, 100);
    EXPECT_GE(events.count, 3);
    EXPECT_TRUE(messages.plainMessages.empty());
    EXPECT_FALSE(pipe.hasAbandonedChildren());
}

TEST_F(PipeRunnerTest, ToolThatCannotStartIsReported) {
    launcher.scripts.push_back({StartResult::ProcessFailed, {}});
    run(Command("no-such-tool -x \"a b\"", "no-such-tool"));
    EXPECT_EQ(
        messages.plainMessages,
        (std::vector<std::string>{" Unable to create Process !!!\n\nno-such-tool -x \"a b\"\n\n"
                                  "Make sure that this executive is in your search path."}));
    EXPECT_EQ(output.lines(), (std::vector<std::string>{" Unable to create Process"}));
    // A failed start must return before the first poll, since there is no child to read from.
    EXPECT_TRUE(launcher.polls.empty());

    // A pipe failure gives a message but no output line, unlike a process failure, which gives
    // both.
    launcher.scripts.push_back({StartResult::PipeFailed, {}});
    output.clear();
    run(Command("tool", "tool"));
    EXPECT_EQ(messages.plainMessages.back(), " Unable to create Pipe !!!");
    EXPECT_TRUE(output.lines().empty());
}

TEST_F(PipeRunnerTest, PipeTextThatIsNoIntegerStartsNothing) {
    // Spoils one field at a time through a pointer to member, so each of the three texts is shown
    // to be checked before anything starts.
    for (std::string IntegerFieldTexts::*field :
         {&IntegerFieldTexts::pipeRwBuf, &IntegerFieldTexts::pipeTimeOut,
          &IntegerFieldTexts::pipeLoop}) {
        IntegerFieldTexts texts = DefaultTexts();
        texts.*field = "4x";
        run(Command("tool", "tool"), texts);
        EXPECT_EQ(messages.plainMessages.back(), "'4x' is not a valid integer value");
    }
    EXPECT_EQ(messages.plainMessages.size(), 3u);
    EXPECT_TRUE(launcher.starts.empty());
}

TEST_F(PipeRunnerTest, PipeValuesAreBounded) {
    struct Case {
        const char* buffer;
        const char* timeout;
        std::size_t bufferBytes;
        int timeoutMs;
    };
    // The buffer is held between 1 and 1000 kilobytes and the wait is at least 1 ms: 5000 becomes
    // 1024000 bytes, while -3 and -20 become 1024 bytes and 1 ms.
    for (const Case& c : std::vector<Case>{{"5000", "100", 1000u * 1024, 100},
                                           {"1000", "250", 1000u * 1024, 250},
                                           {"0", "0", 1024, 1},
                                           {"-3", "-20", 1024, 1}}) {
        IntegerFieldTexts texts = DefaultTexts();
        texts.pipeRwBuf = c.buffer;
        texts.pipeTimeOut = c.timeout;
        launcher.starts.clear();
        launcher.polls.clear();
        run(Command("tool", "tool"), texts);
        ASSERT_EQ(launcher.starts.size(), 1u) << c.buffer;
        EXPECT_EQ(launcher.starts[0].pipeSize, c.bufferBytes) << c.buffer;
        EXPECT_EQ(launcher.polls[0].maxBytes, c.bufferBytes) << c.buffer;
        EXPECT_EQ(launcher.polls[0].timeoutMs, c.timeoutMs) << c.timeout;
    }
}

TEST_F(PipeRunnerTest, OutputBeyondTheLoopCountIsDropped) {
    IntegerFieldTexts texts = DefaultTexts();
    texts.pipeRwBuf = "1";
    texts.pipeLoop = "1"; // at most two buffers, 2048 bytes
    // With its line break a block is exactly 1024 bytes, one full buffer. Three blocks arrive and
    // two fit the limit, so two lines are left.
    std::string block(1023, 'x');
    block += '\n';
    launcher.scripts.push_back(
        {StartResult::Started, {{block, false, ""}, {block, false, ""}, {block, true, ""}}});
    run(Command("tool", "tool"), texts);
    EXPECT_EQ(output.lines().size(), 2u);
}

TEST_F(PipeRunnerTest, StopEndsTheWaitAndLeavesTheChildRunning) {
    launcher.scripts.push_back({StartResult::Started,
                                {{"compiling\n", false, ""}, {"already in the pipe\n", false, ""}},
                                false});
    // Stop comes during the first poll, whose text is still shown. One more poll collects what
    // already lies in the pipe, and then the run returns.
    launcher.onPoll = [this] {
        if (launcher.polls.size() == 1)
            pipe.stop();
    };
    run(Command("tool", "tool"));

    EXPECT_TRUE(StopRequested());
    EXPECT_EQ(output.lines(), (std::vector<std::string>{"compiling", "already in the pipe"}));
    ASSERT_EQ(launcher.polls.size(), 2u);
    EXPECT_EQ(launcher.polls[1].timeoutMs, 0); // the read after Stop never waits
    EXPECT_EQ(launcher.kills, 0);
    EXPECT_TRUE(pipe.hasAbandonedChildren());

    // The first stop only gave up waiting for the child; this second one kills the child left
    // behind.
    pipe.stop();
    EXPECT_EQ(launcher.kills, 1);
    EXPECT_FALSE(pipe.hasAbandonedChildren());
}

TEST_F(PipeRunnerTest, ReadErrorIsShownWithTheSystemText) {
    // The child would run on silently, so the run returns here because of the error alone, and the
    // text read before it is still flushed as a line.
    launcher.scripts.push_back(
        {StartResult::Started, {{"partial line", false, "Input/output error"}}, false});
    run(Command("tool", "tool"));
    EXPECT_EQ(messages.plainMessages, (std::vector<std::string>{"Input/output error"}));
    EXPECT_EQ(output.lines(), (std::vector<std::string>{"partial line"}));
}

} // namespace
} // namespace quillane
