#include "BuildFakes.h"
#include "BuildTestSupport.h"
#include "PosixProcessRunner.h"
#include "core/pipeline/Builder.h"
#include "core/pipeline/StopFlag.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quillane {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

// Whole builds of project Hello through real processes: the stand-in tool chain of
// tests/tools, found through the tool paths of the settings.
class EndToEndBuildTest : public testing::Test {
protected:
    void SetUp() override {
        ClearStopRequest();
        test::MakeProject(project, dir.path(), "Hello", {"main.c", "util.c"});
        project.tree.program().child(6).setText("HELO");
        dir.write("main.c", "#include \"util.h\"\nUInt32 PilotMain() { return Util(); }\n");
        dir.write("util.h", "int Util(void);\n");
        dir.write("util.c", "#include \"util.h\"\nint Util(void) { return 0; }\n");
        dir.write("Hello.def",
                  "application { \"Hello\" HELO }\n\nmultiple code { \"section1\" }\n");
        // Back-dates the sources and the header so that objects built during the test are clearly
        // newer. The make in BuildThenMake depends on this to skip compiling.
        for (const char* name : {"main.c", "util.h", "util.c"})
            dir.age(name, 2h);
        settings.path.use = true;
        settings.path.pilrc = tools;
        settings.path.gcc = tools;
    }
    void TearDown() override { ClearStopRequest(); }

    // The result covers the latest build only: the make in BuildThenMake returns two lines, with
    // none from the build before it.
    Lines build(int mode) {
        builder.buildProject(mode);
        return output.lines();
    }
    std::string tool(const std::string& line) const { return "--- " + tools + "/" + line; }
    bool printed(const std::string& line) const {
        Lines lines = output.lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    const std::string tools = test::StandInToolDirectory();
    test::TempDirectory dir;
    Project project;
    Settings settings;
    test::RecordingReporter messages;
    test::LineOutput output;
    test::CountingEvents events;
    test::PosixProcessLauncher launcher;
    test::RecordingGenerator generator;
    test::ClearingSaver saver{project};
    test::RecordingFeedback feedback;
    test::RecordingErrorView errors{dir.path()};
    test::RecordingConsole console;
    // Must stay the last member: members are initialised in the order they are declared, and the
    // builder is handed all of these services.
    Builder builder{
        project, settings,
        BuildServices{output, events, launcher, generator, saver, feedback, errors, console}};
};

TEST_F(EndToEndBuildTest, BuildThenMake) {
    EXPECT_EQ(build(BuildAll),
              (Lines{"--- Generate Resources...", "--- Generate Resources Header...",
                     tool("pilrc -q \"Hello.rcp\""),
                     tool("m68k-palmos-coff-gcc -O1 -c \"main.c\" -o \"main.o\""),
                     tool("m68k-palmos-coff-gcc -O1 -c \"util.c\" -o \"util.o\""),
                     tool("m68k-palmos-coff-gcc -O1 \"main.o\" \"util.o\"  -o \"Hello\""),
                     tool("m68k-palmos-coff-obj-res  \"Hello\""),
                     tool("build-prc  \"Hello.prc\" \"Hello\" HELO *.grc *.bin"), "--- Done ---"}));
    std::string prc = dir.read("Hello.prc");
    EXPECT_NE(prc.find("code0001 of Hello"), std::string::npos);
    EXPECT_NE(prc.find("version of Hello.rcp"), std::string::npos);
    EXPECT_EQ(dir.read("Hello.code.1.sym"), dir.read("Hello"));
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_TRUE(messages.plainMessages.empty());

    // With nothing changed since the full build, only build-prc runs again; generating, pilrc,
    // compiling and linking are all skipped.
    EXPECT_EQ(build(BuildMake),
              (Lines{tool("build-prc  \"Hello.prc\" \"Hello\" HELO *.grc *.bin"), "--- Done ---"}));
}

// The failed compile does not end the build. Linking and build-prc still run and fail in turn for
// want of their inputs, which is why at least three entries are expected.
TEST_F(EndToEndBuildTest, CompilerErrorsLeadToTheSourceLine) {
    settings.options.compInfo = true;
    dir.write("util.c", "int Util(void) {\n    SYNTAX_ERROR\n}\n");
    build(BuildAll);
    EXPECT_TRUE(printed("util.c:2: parse error before `SYNTAX_ERROR'"));
    EXPECT_TRUE(printed("m68k-palmos-coff-gcc: util.o: No such file or directory"));
    EXPECT_TRUE(printed("build-prc: can't open '*.grc'"));
    ASSERT_GE(errors.shown.size(), 3u);
    EXPECT_EQ(errors.shown[0], "util.c: In function `PilotMain':");
    EXPECT_EQ(errors.tried, (std::vector<std::size_t>{0, 1}));
    ResolvedEntry first = ResolveErrorEntry(errors.shown[1], dir.path());
    EXPECT_EQ(first.file, dir.file("util.c"));
    EXPECT_EQ(first.line, 2);
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_FALSE(dir.exists("Hello.prc"));
    EXPECT_FALSE(dir.exists("Hello.code.1.sym"));
}

TEST_F(EndToEndBuildTest, CompileResourcesOnAMissingScript) {
    // This mode does not generate the script first, so pilrc finds none. The error is printed
    // twice, once as it happens and once in the closing summary, but the error view gets it once.
    // The exit status line has no colons and is not an entry.
    EXPECT_EQ(build(BuildResources),
              (Lines{tool("pilrc -q \"Hello.rcp\""), "pilrc: error : Unable to open Hello.rcp",
                     "--- Done ---", "--- Errors ---", "pilrc: error : Unable to open Hello.rcp",
                     "pilrc exited with status 1"}));
    EXPECT_FALSE(builder.succeeded());
    EXPECT_TRUE(generator.calls.empty());
    EXPECT_EQ(errors.shown, (Lines{"pilrc: error : Unable to open Hello.rcp"}));
}

TEST_F(EndToEndBuildTest, MultipleCodeResourcesWithOneRoFile) {
    settings.compiler.prcTools22 = true;
    settings.compiler.prcMulti = true;
    settings.compiler.ro = true;
    Lines lines = build(BuildAll);
    EXPECT_TRUE(printed(tool("m68k-palmos-multigen \"Hello.def\"")));
    // The last line is the Done mark, so the one before it is the final command. With ro set,
    // Hello.ro takes the place of *.bin.
    EXPECT_EQ(lines[lines.size() - 2],
              tool("build-prc \"Hello.def\"  -o \"Hello.prc\" \"Hello\" -c HELO Hello.ro"));
    std::string prc = dir.read("Hello.prc");
    EXPECT_NE(prc.find("resources of Hello.rcp"), std::string::npos);
    EXPECT_NE(prc.find("linker script of Hello.def"), std::string::npos);
    EXPECT_TRUE(dir.exists("Hello.code.1.sym"));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(EndToEndBuildTest, MissingToolIsReportedOnceAndEndsTheBuild) {
    settings.path.gcc = dir.file("no-tools-here");
    build(BuildUnits);
    EXPECT_EQ(messages.plainMessages.size(), 1u);
    Lines lines = output.lines();
    // There are two units to compile, but the first failed start ends the build, so the line
    // appears once and not per unit.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " Unable to create Process"), 1);
    EXPECT_EQ(lines.back(), "m68k-palmos-coff-gcc could not be started");
    EXPECT_FALSE(builder.succeeded());
}

} // namespace
} // namespace quillane
