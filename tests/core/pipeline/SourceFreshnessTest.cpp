/*
 * Checks how the build decides that a source must be compiled again: how a header's name is taken
 * from an include line, and whether a source or a header it includes is later than the object. The
 * fixture writes a small chain of files and sets their ages by hand, so the answers depend on
 * chosen times and not on how fast the test runs.
 */
#include "core/pipeline/SourceFreshness.h"

#include "BuildTestSupport.h"
#include "support/Fifo.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

using namespace std::chrono_literals;
using test::TempDirectory;

TEST(IncludedName, TakesTheNameOfAnIncludeLine) {
    struct Case {
        const char* line;
        const char* name;
    };
    // The name runs from the first opening sign to the last closing one, so a trailing comment
    // with quotes or angle brackets becomes part of it. The directive must begin the line after
    // blanks, without a gap after the #; letters directly after include are accepted.
    const std::vector<Case> cases = {
        {"#include \"util.h\"", "util.h"},
        {"   \t#include <PalmOS.h>", "PalmOS.h"},
        {"#include \"a.h\" // \"quoted\" comment", "a.h\" // \"quoted"},
        {"#include <sys/types.h> // <why>", "sys/types.h> // <why"},
        {"#include \"unclosed", ""},
        {"#include util.h", ""},
        {"# include \"spaced.h\"", ""},
        {"int x; #include \"late.h\"", ""},
        {"#includes \"odd.h\"", "odd.h"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IncludedName(c.line), c.name) << c.line;
}

// main.c and its object, both an hour old, the object the newer of the two.
class SourceIsNewerTest : public testing::Test {
protected:
    void SetUp() override {
        dir.write("main.c", "#include <PalmOS.h>\n#include \"util.h\"\nint main;\n");
        dir.write("util.h", "#include \"deep.h\"\n");
        dir.write("deep.h", "\n");
        dir.write("main.o", "");
        // Writing a file gives it the current time, so the age has to be set after the write.
        for (const char* name : {"main.c", "util.h", "deep.h"})
            dir.age(name, 2h);
        dir.age("main.o", 1h);
    }
    bool newer(const std::string& source = "main.c", const std::string& target = "main.o",
               MissingSource missing = MissingSource::IsNewer) {
        return SourceIsNewer(dir.path(), source, target, missing);
    }

    TempDirectory dir;
};

TEST_F(SourceIsNewerTest, UpToDateObjectIsNotRebuilt) {
    EXPECT_FALSE(newer());
}

TEST_F(SourceIsNewerTest, NewerSourceDirectIncludeOrNestedInclude) {
    for (const char* changed : {"main.c", "util.h", "deep.h"}) {
        dir.age(changed, 10min);
        EXPECT_TRUE(newer()) << changed;
        // The age is put back so that in the next round a single file is later than the object.
        dir.age(changed, 2h);
    }
}

TEST_F(SourceIsNewerTest, MissingFiles) {
    // A missing object always asks for a build, a missing source is decided by the last argument,
    // and a missing header is passed over.
    EXPECT_TRUE(newer("main.c", "missing.o"));
    EXPECT_TRUE(newer("missing.c", "main.o", MissingSource::IsNewer));
    EXPECT_FALSE(newer("UserDefined.rcp", "main.o", MissingSource::IsNotNewer));
    dir.write("main.c", "#include \"gone.h\"\n");
    dir.age("main.c", 2h);
    EXPECT_FALSE(newer());
}

// A source that is a named pipe would block the build in its read; it is never opened.
TEST_F(SourceIsNewerTest, SourceThatIsNotARegularFileIsNotRead) {
    const test::WatchedFifo fifo(dir.file("pipe.c"));
    ASSERT_TRUE(fifo.created());
    // Being older than main.o, the pipe is not newer by its own time, so the answer would
    // otherwise hang on reading its includes.
    dir.age("pipe.c", 2h);
    EXPECT_FALSE(newer("pipe.c", "main.o"));
    EXPECT_FALSE(fifo.wasOpened());
}

TEST_F(SourceIsNewerTest, EqualTimesAreNotLater) {
    auto time = std::filesystem::last_write_time(dir.file("main.o"));
    std::filesystem::last_write_time(dir.file("main.c"), time);
    EXPECT_FALSE(newer());
}

TEST_F(SourceIsNewerTest, IncludeChainIsFollowedToTheTenthLevel) {
    // main.c includes h1.h, which includes h2.h, ... up to h11.h.
    dir.write("main.c", "#include \"h1.h\"\n");
    dir.age("main.c", 2h);
    for (int level = 1; level <= 11; ++level) {
        std::string name = "h" + std::to_string(level) + ".h";
        dir.write(name, "#include \"h" + std::to_string(level + 1) + ".h\"\n");
        dir.age(name, 2h);
    }
    // h10.h is at the tenth level and h11.h one beyond, so a change to h11.h goes unseen while one
    // to h10.h counts.
    dir.age("h11.h", 10min);
    EXPECT_FALSE(newer());
    dir.age("h11.h", 2h);
    dir.age("h10.h", 10min);
    EXPECT_TRUE(newer());
}

TEST_F(SourceIsNewerTest, HeadersIncludingEachOtherFinishQuickly) {
    // Twenty headers that all include each other: without remembering what was read,
    // ten levels of this would be 20^10 file reads.
    std::string all;
    for (int k = 0; k < 20; ++k)
        all += "#include \"x" + std::to_string(k) + ".h\"\n";
    dir.write("main.c", all);
    dir.age("main.c", 2h);
    for (int k = 0; k < 20; ++k) {
        std::string name = "x" + std::to_string(k) + ".h";
        dir.write(name, all);
        // No file is later than main.o, so no early answer can cut the search short.
        dir.age(name, 2h);
    }
    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(newer());
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
}

} // namespace
} // namespace quillane
