#include "RunProgram.h"
#include "support/TempDir.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace quillane::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const fs::path Sources = fs::path(QUILLANE_TEST_DATA).parent_path().parent_path();

// A line break at the end of the text adds no empty line, and an empty text gives no lines at all.
Lines SplitLines(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The search goes on one character after the start of the last match, so overlapping matches
// count: "aa" occurs twice in "aaa".
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Adds a node as the last child of a section of a project file (whose lines end in CR LF).
void AddToSection(const fs::path& projectFile, const std::string& section,
                  const std::string& node) {
    std::string text = ReadFile(projectFile);
    // With its line breaks the heading matches only a whole line, not a part of a longer one.
    const std::string heading = "\r\n" + section + "\r\n";
    std::size_t at = text.find(heading);
    // A failed assertion leaves only this helper. The file is then unchanged and the calling test
    // runs on.
    ASSERT_NE(at, std::string::npos) << section;
    at += heading.size();
    // Steps over the lines that begin with a tab, whatever their depth, and so stops at the next
    // heading or the end of the text. Each of these lines has to end in a line feed.
    while (at < text.size() && text[at] == '\t')
        at = text.find('\n', at) + 1;
    text.insert(at, "\t" + node + "\r\n");
    WriteFile(projectFile, text);
}

// A copy of the Hello sample with a second unit, built by a copy of the program whose
// settings file (beside it) does not exist yet, with the stand-in tool chain first on PATH:
// the first start finds its prc-tools 2.x names and the builds run those.
class HeadlessBuildTest : public testing::Test {
protected:
    void SetUp() override {
        fs::copy(Sources / "examples" / "Hello", project);
        fs::create_directory(dir / "bin");
        fs::copy_file(QUILLANE_EXE, program);
        AddToSection(project / "Hello.ppp", "Units", "util.c");
        // Hello.c reaches chain2.h only through chain1.h, and util.c includes neither. A change to
        // chain2.h therefore concerns one unit of the two, and only by way of a nested include.
        WriteFile(project / "Hello.c", ReadFile(project / "Hello.c") + "#include \"chain1.h\"\n");
        WriteFile(project / "chain1.h", "#include \"chain2.h\"\n");
        WriteFile(project / "chain2.h", "#define CHAIN 2\n");
        WriteFile(project / "util.c", "int Util(void) { return 0; }\n");
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        setenv("PATH", ((Sources / "tests" / "tools").string() + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", oldPath.c_str(), 1); }

    // Without a mode the bare switch makes a full build. The tests pass "5" for a make and "-1" to
    // run just the extern commands.
    ProgramResult build(const std::vector<std::string>& mode = {}) {
        std::vector<std::string> args{(project / "Hello.ppp").string(), "--build"};
        args.insert(args.end(), mode.begin(), mode.end());
        return RunWithoutDisplay(program.string(), args, dir.path().string());
    }

    // Declared first because project and program are built from it.
    TempDir dir;
    fs::path project = dir / "Hello";
    fs::path program = dir / "bin" / "quillane";
    std::string oldPath;
};

// The step lines as the program prints them. They are compared whole, so the double spaces in some
// of them matter.
const char* const CompileHello = "--- m68k-palmos-gcc -O1 -c \"Hello.c\" -o \"Hello.o\"";
const char* const CompileUtil = "--- m68k-palmos-gcc -O1 -c \"util.c\" -o \"util.o\"";
const char* const Link = "--- m68k-palmos-gcc -O1 \"Hello.o\" \"util.o\"  -o \"Hello\"";
const char* const ObjRes = "--- m68k-palmos-obj-res  \"Hello\"";
const char* const BuildPrc = "--- build-prc  \"Hello.prc\" \"Hello\" Hell *.grc *.bin";
const char* const Done = "--- Done ---";

TEST_F(HeadlessBuildTest, BuildRunsEveryStepInOrderAndMakeThenOnlyBuildsThePrc) {
    ProgramResult built = build();
    EXPECT_EQ(built.exitCode, 0) << built.err;
    EXPECT_EQ(SplitLines(built.out),
              (Lines{"--- Generate Resources...", "--- Generate Resources Header...",
                     "--- pilrc -q \"Hello.rcp\"", CompileHello, CompileUtil, Link, ObjRes,
                     BuildPrc, Done}));
    for (const char* made :
         {"Hello.rcp", "Hello.h", "Hello.o", "util.o", "Hello", "Hello.prc", "Hello.code.1.sym"})
        EXPECT_TRUE(fs::exists(project / made)) << made;

    // Removed so that its return proves the second run made it, rather than the first run having
    // left it.
    fs::remove(project / "Hello.code.1.sym");
    ProgramResult made = build({"5"});
    EXPECT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(SplitLines(made.out), (Lines{BuildPrc, Done}));
    EXPECT_TRUE(fs::exists(project / "Hello.code.1.sym"));
}

TEST_F(HeadlessBuildTest, MakeCompilesOnlyTheUnitWhoseIncludeChainChanged) {
    ASSERT_EQ(build().exitCode, 0);
    // Sets the header five seconds past the object file, so the test neither waits nor depends on
    // how finely the file system keeps time.
    fs::last_write_time(project / "chain2.h",
                        fs::last_write_time(project / "Hello.o") + std::chrono::seconds(5));
    ProgramResult made = build({"5"});
    EXPECT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(SplitLines(made.out), (Lines{CompileHello, Link, ObjRes, BuildPrc, Done}));
}

TEST_F(HeadlessBuildTest, ExitCodeFollowsTheErrorEntries) {
    struct Case {
        std::string utilSource;
        int exitCode;
        Lines endOfOutput; // the last lines printed
    };
    // A warning alone lets the build go on to its end with exit code 0. A syntax error ends it at
    // the compiler and a missing function at the linker; both print the error list last and exit
    // with 1.
    const std::vector<Case> cases = {
        {"int Util(void) {\n    WARNING_ONLY\n}\n",
         0,
         {"util.c: In function `PilotMain':", "util.c:2: warning: unused variable `WARNING_ONLY'",
          Link, ObjRes, BuildPrc, Done}},
        {"int Util(void) {\n    SYNTAX_ERROR\n}\n",
         1,
         {"--- Errors ---",
          "util.c: In function `PilotMain':", "util.c:2: parse error before `SYNTAX_ERROR'",
          "util.c:2: warning: statement with no effect", "m68k-palmos-gcc exited with status 1"}},
        {"int Util(void) {\n    MissingFunction();\n}\n",
         1,
         {"--- Errors ---",
          "util.o: In function `PilotMain':", "util.c:2: undefined reference to `MissingFunction'",
          "m68k-palmos-gcc exited with status 1"}},
    };
    for (const Case& c : cases) {
        WriteFile(project / "util.c", c.utilSource);
        ProgramResult r = build();
        EXPECT_EQ(r.exitCode, c.exitCode) << c.utilSource << r.out;
        Lines lines = SplitLines(r.out);
        // Checked first, since counting back from the end of a shorter list would pass its
        // beginning.
        ASSERT_GE(lines.size(), c.endOfOutput.size()) << r.out;
        EXPECT_EQ(Lines(lines.end() - static_cast<long>(c.endOfOutput.size()), lines.end()),
                  c.endOfOutput)
            << c.utilSource;
    }
}

TEST_F(HeadlessBuildTest, ScriptThatCannotBeWrittenFailsTheBuild) {
    // A directory with the script's name cannot be opened as a file for writing, whatever rights
    // the user has.
    fs::create_directory(project / "Hello.rcp");
    ProgramResult r = build();
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.err.find("Resources not generated"), std::string::npos) << r.err;
    Lines lines = SplitLines(r.out);
    // The closing line is printed even for a failed build, so only the error list and the exit
    // code tell the result.
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()),
              (Lines{"--- Done ---", "--- Errors ---", "Resources not generated"}));
    EXPECT_FALSE(fs::exists(project / "Hello.o"));
}

// A CI job must not stay green when the tools are missing or fail without a message.
TEST_F(HeadlessBuildTest, FailedStepsExitWithOne) {
    fs::create_directory(dir / "failing");
    // The script runs with PATH set to this directory alone: the shell is named by its full path,
    // and echo and exit are built into it.
    WriteFile(dir / "failing" / "make", "#!/bin/sh\necho 'make: *** No targets.  Stop.'\nexit 2\n");
    fs::permissions(dir / "failing" / "make", fs::perms::owner_all);
    struct Case {
        const char* name;
        // Replaces PATH as a whole, with nothing of the old one behind it.
        std::string path;
        // A node for the Extern section; empty adds none.
        std::string externNode;
        Lines endOfOutput;
        int startMessages; // on standard error
    };
    // The first case names a directory that is not created, so pilrc, the first tool, cannot
    // start. The build stops there with one message, not one for each tool. The second case has a
    // make that starts and then fails, which gives no such message.
    const std::vector<Case> cases = {
        {"NoToolCanStart",
         (dir / "empty").string(),
         "",
         {" Unable to create Process", Done, "--- Errors ---", "pilrc could not be started"},
         1},
        {"FailedMake",
         (dir / "failing").string(),
         "Makefile",
         {"make: *** No targets.  Stop.", Done, "--- Errors ---", "make exited with status 2"},
         0},
    };
    for (const Case& c : cases) {
        // The node stays in the project for later cases, so the case without one has to come
        // first.
        if (!c.externNode.empty())
            AddToSection(project / "Hello.ppp", "Extern", c.externNode);
        setenv("PATH", c.path.c_str(), 1);
        ProgramResult r = build();
        EXPECT_EQ(r.exitCode, 1) << c.name << r.out;
        Lines lines = SplitLines(r.out);
        ASSERT_GE(lines.size(), c.endOfOutput.size()) << r.out;
        EXPECT_EQ(Lines(lines.end() - static_cast<long>(c.endOfOutput.size()), lines.end()),
                  c.endOfOutput)
            << c.name;
        EXPECT_FALSE(fs::exists(project / "Hello.prc")) << c.name;
        EXPECT_EQ(Occurrences(r.err, "Unable to create Process !!!"), c.startMessages) << r.err;
    }
}

// Neither a missing project nor the unknown mode 9 gets as far as a build, and their exit code
// sets them apart from builds that ran and failed.
TEST_F(HeadlessBuildTest, BuildThatCannotStartExitsWithTwo) {
    struct Case {
        std::vector<std::string> args;
    };
    const std::vector<Case> cases = {
        {{(dir / "Missing.ppp").string(), "--build"}},
        {{(project / "Hello.ppp").string(), "--build", "9"}},
    };
    for (const Case& c : cases) {
        ProgramResult r = RunWithoutDisplay(program.string(), c.args, dir.path().string());
        EXPECT_EQ(r.exitCode, 2) << c.args.back() << r.out << r.err;
        EXPECT_FALSE(r.err.empty());
        EXPECT_FALSE(fs::exists(project / "Hello.prc"));
    }
}

TEST_F(HeadlessBuildTest, ConsoleExternCommandRunsOnTheTerminal) {
    AddToSection(project / "Hello.ppp", "Extern", "notes.txt");
    WriteFile(project / "notes.txt", "read me\n");
    // The file notes.txt matches the pattern *.txt, and its name takes the place of the @ in the
    // command, which gives cat "notes.txt". With Pipe1=0 the command's own output must still reach
    // the program's standard output.
    WriteFile(dir / "bin" / "quillane.ini",
              "[Association]\nExt1=*.txt\nCommand1=cat @.txt\nPipe1=0\n");
    ProgramResult r = build({"-1"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(SplitLines(r.out), (Lines{"--- cat \"notes.txt\"", "read me", Done}));
}

} // namespace
} // namespace quillane::test
