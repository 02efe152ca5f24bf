/*
 * Checks how a build's outcome is judged and worded from two sources: the entries collected from
 * tool output and the failures of the steps themselves. IsFailureEntry separates errors from
 * warnings and context lines, StepFailureLine turns a command's end into a line or nothing, and
 * BuildSummary combines both into success and closing lines.
 */
#include "core/pipeline/BuildSummary.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

TEST(BuildSummary, OnlyErrorsAreFailureEntries) {
    struct Case {
        const char* entry;
        bool failure;
    };
    const std::vector<Case> cases = {
        {"main.c:12: parse error before `x'", true},
        {"main.o: undefined reference to `Foo'", true},
        {"pilrc: error : Unable to open Hello.rcp", true},
        {"main.c:7: warning: unused variable `i'", false},
        {"main.c: In function `PilotMain':", false},
        {"In file included from main.c:3:", false},
        {"--- C:/palm/bin/pilrc -I C:/sdk \"Hello.rcp\"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsFailureEntry(c.entry), c.failure) << c.entry;
}

TEST(BuildSummary, ClosingLinesListEntriesThenFailedSteps) {
    ErrorList entries;
    entries.add("main.c:7: warning: unused variable `i'");
    BuildSummary summary;
    EXPECT_TRUE(summary.succeeded(entries));
    EXPECT_TRUE(summary.closingLines(entries).empty());

    // The warning alone gave no closing lines. Once a step has failed, the list shows every entry,
    // the harmless warning included, and puts the failed step last.
    summary.addFailure("make exited with status 2");
    EXPECT_FALSE(summary.succeeded(entries));
    EXPECT_EQ(summary.closingLines(entries),
              (std::vector<std::string>{"--- Errors ---", "main.c:7: warning: unused variable `i'",
                                        "make exited with status 2"}));

    BuildSummary stopped;
    // A stopped build has not succeeded, yet it has no errors to list, so the two answers differ
    // here.
    stopped.markStopped();
    EXPECT_FALSE(stopped.succeeded({}));
    EXPECT_TRUE(stopped.closingLines({}).empty());
}

TEST(BuildSummary, StepFailureLines) {
    ToolCommand pilrc{"pilrc -q \"Hello.rcp\"", "/opt/palm/pilrc", {}};
    using End = CommandResult::End;
    EXPECT_EQ(StepFailureLine(pilrc, {End::Exited, 0}), std::nullopt);
    EXPECT_EQ(StepFailureLine(pilrc, {End::Unseen, 0}), std::nullopt);
    EXPECT_EQ(StepFailureLine(pilrc, {End::Exited, 1}), "pilrc exited with status 1");
    // An exit status of -1 stands for an end by signal, so it gets its own wording instead of a
    // number. The tool is named without its directory or arguments.
    EXPECT_EQ(StepFailureLine(pilrc, {End::Exited, -1}), "pilrc was ended by a signal");
    EXPECT_EQ(StepFailureLine(pilrc, {End::NotStarted, 0}), "pilrc could not be started");
}

} // namespace
} // namespace quillane
