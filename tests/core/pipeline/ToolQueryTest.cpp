/*
 * Runs small shell scripts as real processes through AskTool and checks how each ending is
 * reported: a normal exit, a timeout and a failed start.
 */
#include "core/pipeline/ToolQuery.h"

#include "PosixProcessRunner.h"
#include "support/StandInToolChain.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

using namespace std::chrono_literals;

class ToolQueryTest : public testing::Test {
protected:
    // Writes the script over any earlier one and runs it with --version, in the temporary
    // directory.
    ToolAnswer ask(const std::string& script, std::chrono::milliseconds timeout = 5s) {
        test::WriteScript(dir / "tool", script);
        return AskTool(launcher, (dir / "tool").string(), {"--version"}, dir.path().string(),
                       timeout);
    }
    test::TempDir dir;
    test::PosixProcessLauncher launcher;
};

TEST_F(ToolQueryTest, TakesTheWholeAnswerAndTheExitStatus) {
    // Standard error is part of the answer, and a nonzero status still counts as Exited.
    const ToolAnswer answer = ask("echo \"asked $1 in $(pwd)\"\necho late >&2\nexit 3\n");
    EXPECT_EQ(answer.end, ToolAnswer::End::Exited);
    EXPECT_EQ(answer.exitCode, 3);
    EXPECT_EQ(answer.output, "asked --version in " + dir.path().string() + "\nlate\n");
}

TEST_F(ToolQueryTest, AToolThatNeverEndsIsStoppedAndItsFloodCut) {
    const auto started = std::chrono::steady_clock::now();
    // With exec, yes replaces the shell, so stopping the started process stops the flood itself.
    const ToolAnswer answer = ask("exec yes 'PilRC v3.2'\n", 300ms);
    // A wide margin over 300 ms, for slow machines.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 20s);
    EXPECT_EQ(answer.end, ToolAnswer::End::TimedOut);
    EXPECT_EQ(answer.output.size(), MaxAnswerBytes);
    EXPECT_TRUE(answer.output.starts_with("PilRC v3.2\nPilRC v3.2\n"));
}

TEST_F(ToolQueryTest, AProgramThatCannotStartSaysSo) {
    EXPECT_EQ(ask("").end, ToolAnswer::End::Exited);
    // The file exists and is executable, but its interpreter does not exist, so the failure comes
    // at exec.
    test::WriteFile(dir / "broken", "#!/nonexistent/interpreter\n");
    std::filesystem::permissions(dir / "broken", std::filesystem::perms::owner_all);
    EXPECT_EQ(AskTool(launcher, (dir / "broken").string(), {}, dir.path().string(), 5s).end,
              ToolAnswer::End::NotStarted);
}

} // namespace
} // namespace quillane
