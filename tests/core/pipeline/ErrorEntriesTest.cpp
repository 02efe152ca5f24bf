/*
 * Checks how build output becomes a list of errors and how an entry leads to a source line.
 * CollectErrorEntries picks the entries, ResolveErrorEntry extracts a file and line from one, and
 * ParseBuildOutput combines the steps: it fills the view, sizes the panel and tries entries in
 * order. The fixture supplies real files because an entry counts as found only if its file can be
 * located.
 */
#include "core/pipeline/ErrorEntries.h"

#include "BuildTestSupport.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

using test::RecordingErrorView;
using test::RecordingReporter;
using test::TempDirectory;

class ErrorEntriesTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"main.c", "util.c", "main.o", "Hello.rcp", "src/inc/util.h"})
            dir.write(name, "\n");
    }
    std::string full(const std::string& name) const { return dir.file(name); }

    TempDirectory dir;
};

TEST_F(ErrorEntriesTest, ResolvesFileAndLine) {
    struct Case {
        std::string entry;
        bool found;
        std::string file;
        int line;
    };
    const std::vector<Case> cases = {
        {"main.c:12: parse error before `x'", true, full("main.c"), 12},
        {full("util.c") + ":7: warning: unused variable `i'", true, full("util.c"), 7},
        {"util.c(40) : error", true, full("util.c"), 40},
        {"Hello.rcp(12): error : Unknown token BADTOKEN", true, full("Hello.rcp"), 12},
        {"main.c: In function `PilotMain':", true, full("main.c"), 0},
        {"In file included from main.c:3:", true, full("main.c"), 3},
        {"src/inc/util.h:30: error: redefinition", true, full("src/inc/util.h"), 30},
        {"  main.c:5: leading blanks", true, full("main.c"), 5},
        {"main.c:12: error: too many arguments to f(3)", true, full("main.c"), 12},
        {"main.c:14: x = y ? 1 :2;", true, full("main.c"), 14},
        {"util.c:8: in util.c:9: both", true, full("util.c"), 9},
        {"main.o: undefined reference to `Foo'", false, "main.o", 0},
        {"missing.c:5: error", false, "missing.c", 5},
        {"C:\\Src\\other.c:7: warning: unused variable", false, "C:\\Src\\other.c", 7},
        {"C:\\Src\\util.c:7: warning: the name ends in a project file", true, full("util.c"), 7},
        {"::", false, ":", 0},
        {"", false, "", 0},
    };
    for (const Case& c : cases) {
        ResolvedEntry resolved = ResolveErrorEntry(c.entry, dir.path());
        EXPECT_EQ(resolved.found, c.found) << c.entry;
        EXPECT_EQ(resolved.file, c.file) << c.entry;
        EXPECT_EQ(resolved.line, c.line) << c.entry;
    }
}

TEST_F(ErrorEntriesTest, HugeLineNumberDoesNotOverflow) {
    ResolvedEntry resolved = ResolveErrorEntry("main.c:99999999999999999999: error", dir.path());
    EXPECT_TRUE(resolved.found);
    // A number too large for an int stops at the largest 32-bit value instead of wrapping.
    EXPECT_EQ(resolved.line, 2147483647);
}

TEST(ErrorList, EntriesAreLinesWithTwoColonsAndSizeThePanel) {
    ErrorList list = CollectErrorEntries({
        "--- pilrc -q \"Hello.rcp\"",
        "main.c: In function `PilotMain':",
        "util.c(40) : error",
        "--- C:\\PalmDev\\bin\\m68k-palmos-coff-gcc -Wl,-Map:Hello.map -o \"Hello\"",
        "--- Done ---",
    });
    // The linker command counts because it has two colons, one after the drive letter and one in
    // -Map:Hello.map. The util.c(40) line has only one and is left out, even though
    // ResolveErrorEntry could read it.
    EXPECT_EQ(list.entries(),
              (std::vector<std::string>{
                  "main.c: In function `PilotMain':",
                  "--- C:\\PalmDev\\bin\\m68k-palmos-coff-gcc -Wl,-Map:Hello.map -o \"Hello\""}));
    // Two entries give 70, and so do the four in the next test; an empty list gives 6.
    EXPECT_EQ(list.panelHeight(), 70);
    EXPECT_EQ(ErrorList().panelHeight(), 6);
}

TEST_F(ErrorEntriesTest, ParseJumpsToTheFirstEntryWithAFileAndLine) {
    RecordingReporter messages;
    RecordingErrorView view(dir.path());
    bool found = ParseBuildOutput({"--- m68k-palmos-coff-gcc -O1 -c \"main.c\" -o \"main.o\"",
                                   "main.c: In function `PilotMain':", "main.o: undefined: x",
                                   "main.c:12: parse error", "util.c:3: warning: y"},
                                  view, true);
    EXPECT_TRUE(found);
    EXPECT_EQ(view.shown.size(), 4u);
    EXPECT_EQ(view.panelHeight, 70);
    // Entry 0 has a file but no line and entry 1 is an object file, so entry 2, main.c:12, ends
    // the search and util.c:3 is never tried.
    EXPECT_EQ(view.tried, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(messages.messages,
              (std::vector<RecordingReporter::Message>{{MessageError, "{There are errors}."}}));
}

TEST_F(ErrorEntriesTest, CleanOutputClosesThePanelWithoutMessage) {
    RecordingReporter messages;
    RecordingErrorView view(dir.path());
    // Starts with a leftover entry so that the test shows the old list being cleared, not just
    // staying empty.
    view.shown = {"old entry"};
    EXPECT_FALSE(ParseBuildOutput({"--- pilrc -q \"Hello.rcp\"", "--- Done ---"}, view, true));
    EXPECT_TRUE(view.shown.empty());
    EXPECT_EQ(view.panelHeight, 6);
    EXPECT_TRUE(view.tried.empty());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ErrorEntriesTest, NoMessageWhenCompInfoIsOff) {
    RecordingReporter messages;
    RecordingErrorView view(dir.path());
    // True means that there are entries, not that one could be opened: missing.c is tried and does
    // not exist. The last argument only controls the message.
    EXPECT_TRUE(ParseBuildOutput({"missing.c:1: error"}, view, false));
    EXPECT_EQ(view.tried, (std::vector<std::size_t>{0}));
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace quillane
