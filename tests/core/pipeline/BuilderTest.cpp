/*
 * Runs the real Builder against a simulated tool chain and recording services, then compares its
 * output lines, the started programs and the files left behind. The fixture writes a small project
 * with old sources; build() runs one mode and returns the output, while SimulatedTool creates the
 * files a real tool would, so that a later Make can judge by dates. Tests steer the tools through
 * the maps in SimulatedTools before building. Several tests build more than once in the same
 * directory, so the order of their builds and file changes matters.
 */
#include "core/pipeline/Builder.h"

#include "BuildFakes.h"
#include "BuildTestSupport.h"
#include "core/pipeline/StopFlag.h"
#include "core/project/Sections.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace quillane {
namespace {

using namespace std::chrono_literals;
using test::ClearingSaver;
using test::LineOutput;
using test::RecordingConsole;
using test::RecordingErrorView;
using test::RecordingFeedback;
using test::RecordingGenerator;
using test::RecordingReporter;
using test::TempDirectory;
namespace fs = std::filesystem;

// Pretends to be the tool chain: writes what each tool would write and prints the text
// given for it. A tool named in `stopDuring` gets Stop pressed while it runs.
class SimulatedTools : public ProcessLauncher {
public:
    // Defined below SimulatedTool, which must be complete before one can be made.
    std::unique_ptr<ProcessRunner> create() override;

    std::vector<std::string> started;           // program and arguments of each start
    std::map<std::string, std::string> printed; // by the source a compile reads
    std::map<std::string, int> exitCodes;       // by program name or by an argument
    std::set<std::string> missing;              // programs that cannot be started
    std::string stopDuring;
};

// One started process. start() does all the work at once, writing files and collecting text and
// exit code; poll() then hands over everything in a single result. What is shared between
// processes lives in SimulatedTools, which must outlive them.
class SimulatedTool : public ProcessRunner {
public:
    explicit SimulatedTool(SimulatedTools& tools) : tools_(tools) {}

    StartResult start(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& directory, std::size_t) override {
        std::string line = program;
        for (const std::string& argument : arguments)
            line += " " + argument;
        // Recorded before the check for missing programs, so a failed start counts as started too.
        tools_.started.push_back(line);
        std::string name = fs::path(program).filename().string();
        if (tools_.missing.contains(name))
            return StartResult::ProcessFailed;
        directory_ = directory;
        for (const std::string& word : arguments)
            if (auto code = tools_.exitCodes.find(word); code != tools_.exitCodes.end())
                exitCode_ = code->second;
        // Looked up after the arguments, so a code given for the program wins over one given for a
        // file. A code for "util.c" hits just its compile, since the link is given "util.o".
        if (auto code = tools_.exitCodes.find(name); code != tools_.exitCodes.end())
            exitCode_ = code->second;
        for (std::size_t k = 0; k < arguments.size(); ++k) {
            if (auto text = tools_.printed.find(arguments[k]); text != tools_.printed.end())
                output_ += text->second;
            if (arguments[k] == "-o" && k + 1 < arguments.size())
                touch(arguments[k + 1]);
        }
        // The files made here match the *.bin and *.grc patterns of the build-prc command, so they
        // show whether the builder expands those in the project directory.
        if (name == "pilrc")
            touch("tver0001.bin");
        if (name.ends_with("obj-res"))
            touch("code0000." + arguments.back() + ".grc");
        // Without a .def file the first argument is the output. With one, the output follows -o
        // and has already been written by the loop above.
        if (name == "build-prc" && !arguments.empty() && !arguments.front().ends_with(".def"))
            touch(arguments.front());
        stopping_ = !tools_.stopDuring.empty() && line.find(tools_.stopDuring) != std::string::npos;
        return StartResult::Started;
    }
    ProcessOutput poll(std::size_t, int) override {
        // The tool never ends by itself: each poll asks for a stop and returns nothing, and
        // running() stays true until kill(). Its prepared output is therefore never delivered.
        if (stopping_) {
            RequestStop();
            return {};
        }
        return {std::exchange(output_, {}), true, "", exitCode_};
    }
    bool running() override { return stopping_; }
    void kill() override { stopping_ = false; }

private:
    void touch(const std::string& name) const {
        std::ofstream(fs::path(directory_) / name) << "made by the simulated tool chain\n";
    }

    SimulatedTools& tools_;
    std::string directory_;
    std::string output_;
    int exitCode_ = 0;
    bool stopping_ = false;
};

std::unique_ptr<ProcessRunner> SimulatedTools::create() {
    return std::make_unique<SimulatedTool>(*this);
}

// Lines as the output window shows them, with file names quoted and wildcards unexpanded. The
// comparison is exact, so the double spaces count. The started programs are recorded separately,
// without quotes and with the wildcards replaced by file names.
const char* const Pilrc = "--- pilrc -q \"Hello.rcp\"";
const char* const CompileMain = "--- m68k-palmos-coff-gcc -O1 -c \"main.c\" -o \"main.o\"";
const char* const CompileUtil = "--- m68k-palmos-coff-gcc -O1 -c \"util.c\" -o \"util.o\"";
const char* const Link = "--- m68k-palmos-coff-gcc -O1 \"main.o\" \"util.o\"  -o \"Hello\"";
const char* const ObjRes = "--- m68k-palmos-coff-obj-res  \"Hello\"";
const char* const BuildPrc = "--- build-prc  \"Hello.prc\" \"Hello\" HELO *.grc *.bin";
const char* const Generate = "--- Generate Resources...";
const char* const GenerateHeader = "--- Generate Resources Header...";
const char* const Done = "--- Done ---";
using Lines = std::vector<std::string>;

// Project Hello with main.c (including util.h) and util.c, all sources two hours old.
class BuilderTest : public testing::Test {
protected:
    void SetUp() override {
        // The stop request is not part of the fixture and would carry over from one test to the
        // next, so it is cleared before and after each.
        ClearStopRequest();
        test::MakeProject(project, dir.path(), "Hello", {"main.c", "util.c"});
        project.tree.program().child(6).setText("HELO");
        dir.write("main.c", "#include \"util.h\"\nUInt32 PilotMain() { return 0; }\n");
        dir.write("util.h", "void Util(void);\n");
        dir.write("util.c", "void Util(void) {}\n");
        dir.write("Hello.rcp", "generated\n");
        dir.write("Hello.h", "generated\n");
        // Whatever a build writes is newer than these files, so a Make right after it finds the
        // objects up to date.
        for (const char* name : {"main.c", "util.h", "util.c", "Hello.rcp", "Hello.h"})
            dir.age(name, 2h);
    }
    void TearDown() override { ClearStopRequest(); }

    // Returns all lines the output holds. Tests that build repeatedly expect just the last build's
    // lines, so they rely on the builder clearing the output at its start.
    Lines build(int mode) {
        builder.buildProject(mode);
        return output.lines();
    }

    // Members are created in this order and destroyed in reverse. The saver needs the project, the
    // error view needs the directory, and the builder is given nearly all of them, so it must stay
    // last.
    TempDirectory dir;
    Project project;
    Settings settings;
    RecordingReporter messages;
    LineOutput output;
    test::CountingEvents events;
    SimulatedTools tools;
    RecordingGenerator generator;
    ClearingSaver saver{project};
    RecordingFeedback feedback;
    RecordingErrorView errors{dir.path()};
    RecordingConsole console;
    Builder builder{
        project, settings,
        BuildServices{output, events, tools, generator, saver, feedback, errors, console}};
};

TEST_F(BuilderTest, BuildRunsEveryStepEvenWithoutChanges) {
    EXPECT_EQ(build(BuildAll),
              (Lines{Generate, Pilrc, CompileMain, CompileUtil, Link, ObjRes, BuildPrc, Done}));
    // The header already exists with generated content, so the script alone is written.
    EXPECT_EQ(generator.calls, (Lines{"Hello.rcp"}));
    ASSERT_EQ(tools.started.size(), 6u);
    EXPECT_EQ(tools.started[3], "m68k-palmos-coff-gcc -O1 main.o util.o -o Hello");
    // The two patterns have become the files left by obj-res and pilrc, in the order of the
    // patterns.
    EXPECT_EQ(tools.started[5], "build-prc Hello.prc Hello HELO code0000.Hello.grc tver0001.bin");
    EXPECT_EQ(saver.log, (Lines{"pages", "project"}));
    // The window and Stop button are back in their old state before the finish is reported, and
    // the report comes last.
    EXPECT_EQ(feedback.log, (Lines{"stop on", "unminimise", "busy", "stop off", "idle",
                                   "restore minimised", "beep", "finished clean Hello.rcp"}));
    EXPECT_EQ(dir.read("Hello.code.1.sym"), dir.read("Hello"));
    EXPECT_EQ(errors.panelHeight, 6);
    EXPECT_FALSE(builder.running());
}

TEST_F(BuilderTest, CommandsStartedWhileABuildRunsAreIgnored) {
    // The event loop runs this inside the build, as a click would. Without a guard each call would
    // start another build from within the first; the unchanged counts of six starts and two saves
    // show that both calls return without effect.
    events.userAction = [this] {
        builder.buildProject(BuildMake);
        builder.runCommand("make");
    };
    EXPECT_EQ(build(BuildAll),
              (Lines{Generate, Pilrc, CompileMain, CompileUtil, Link, ObjRes, BuildPrc, Done}));
    EXPECT_EQ(tools.started.size(), 6u);
    EXPECT_EQ(saver.log.size(), 2u);
}

TEST_F(BuilderTest, MakeAfterBuildOnlyBuildsThePrc) {
    build(BuildAll);
    // Make skips the link here, yet the symbol file must come back, so it cannot depend on the
    // link step having run.
    fs::remove(dir.file("Hello.code.1.sym"));
    tools.started.clear();
    EXPECT_EQ(build(BuildMake), (Lines{BuildPrc, Done}));
    EXPECT_EQ(tools.started.size(), 1u);
    EXPECT_TRUE(dir.exists("Hello.code.1.sym"));
}

TEST_F(BuilderTest, MakeCompilesTheUnitWhoseIncludeChanged) {
    build(BuildAll);
    // The objects are one hour old, util.c two hours and util.h ten minutes. main.c includes
    // util.h, so main.o is older than something it depends on; util.o is newer than its only
    // source and stays.
    dir.age("main.o", 1h);
    dir.age("util.o", 1h);
    dir.age("util.h", 10min);
    EXPECT_EQ(build(BuildMake), (Lines{CompileMain, Link, ObjRes, BuildPrc, Done}));
}

TEST_F(BuilderTest, MakeCompilesAUnitWhoseSourceIsMissing) {
    build(BuildAll);
    // With no source there is no date to compare. The unit is compiled all the same, which leaves
    // it to the compiler to complain instead of linking the old object silently.
    fs::remove(dir.file("util.c"));
    EXPECT_EQ(build(BuildMake), (Lines{CompileUtil, Link, ObjRes, BuildPrc, Done}));
}

TEST_F(BuilderTest, MakeRegeneratesOnlyForChanges) {
    build(BuildAll);
    struct Case {
        const char* name;
        std::function<void()> change;
        Lines expected;
    };
    // The cases run in sequence on one project, each starting from the files the previous one
    // left. No case recompiles main.c, even when Hello.h is rewritten, because main.c includes
    // util.h alone. Changed ids rewrite the header but do not run pilrc.
    const std::vector<Case> cases = {
        {"SavedEarlier", [] {}, {BuildPrc, Done}},
        {"ResourcesChanged",
         [&] { project.resourcesChanged = true; },
         {Generate, Pilrc, BuildPrc, Done}},
        {"IdsChanged",
         [&] { project.idsChanged = true; },
         {Generate, GenerateHeader, BuildPrc, Done}},
        {"UserDefinedNewer",
         [&] {
             dir.write("UserDefined.rcp", "// mine\n");
             dir.age("Hello.rcp", 1h);
         },
         {Generate, Pilrc, BuildPrc, Done}},
        {"HeaderMissing",
         [&] { fs::remove(dir.file("Hello.h")); },
         {Generate, GenerateHeader, Pilrc, BuildPrc, Done}},
        {"HeaderEmpty",
         [&] { dir.write("Hello.h", ""); },
         {Generate, GenerateHeader, Pilrc, BuildPrc, Done}},
        {"HeaderNotGenerated",
         [&] { dir.write("Hello.h", "#define IconID 1001\n"); },
         {Generate, GenerateHeader, Pilrc, BuildPrc, Done}},
        {"ScriptEmpty", [&] { dir.write("Hello.rcp", ""); }, {Generate, Pilrc, BuildPrc, Done}},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(build(BuildMake), c.expected) << c.name;
        // With Hello.rcp set one minute back, a UserDefined.rcp left behind would be newer and
        // force every later case to regenerate. That is why it is removed here.
        dir.age("Hello.rcp", 1min);
        fs::remove(dir.file("UserDefined.rcp"));
    }
}

TEST_F(BuilderTest, SingleStepModes) {
    struct Case {
        int mode;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {BuildGenerate, {Generate, GenerateHeader, Done}},
        {BuildResources, {Pilrc, Done}},
        {BuildUnits, {CompileMain, CompileUtil, Done}},
        {BuildLink, {Link, ObjRes, BuildPrc, Done}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(build(c.mode), c.expected) << c.mode;
}

TEST_F(BuilderTest, CompileResourcesNeverGenerates) {
    fs::remove(dir.file("Hello.rcp"));
    // pilrc is started even though its script is gone, so this mode neither creates the script nor
    // checks for it.
    EXPECT_EQ(build(BuildResources), (Lines{Pilrc, Done}));
    EXPECT_TRUE(generator.calls.empty());
}

// make finds only "makefile" and "Makefile" by itself; Linux names are case-sensitive.
TEST_F(BuilderTest, MakefileExternNodeInAnyLetterCaseRunsMakeOnThatFile) {
    // Another node stands before the makefile, so the search must look past the first one. All
    // three modes then run make instead of the normal steps. The output line is the same for each
    // spelling, while -f gets the name exactly as the node has it.
    project.tree.section(SectionExtern).addChild("tools.prc");
    ProjectNode& makefile = project.tree.section(SectionExtern).addChild("");
    for (const char* name : {"makefile", "MAKEFILE", "MakeFile"}) {
        makefile.setText(name);
        for (int mode : {BuildAll, BuildMake, BuildExternNodes}) {
            tools.started.clear();
            EXPECT_EQ(build(mode), (Lines{"--- Executing makefile ...", Done})) << mode;
            EXPECT_EQ(tools.started, (Lines{std::string("make -f ") + name})) << mode;
        }
    }
}

TEST_F(BuilderTest, AutomaticCleanRunsBeforeGenerating) {
    settings.options.deleteObj = true;
    // A leftover .bin file would match *.bin and end up in the prc. The last check shows that
    // build-prc receives just the file made by this build's pilrc, and the first that the old one
    // was deleted.
    dir.write("stale.bin", "old");
    dir.write("main.o", "old");
    build(BuildAll);
    EXPECT_FALSE(dir.exists("stale.bin"));
    EXPECT_EQ(generator.calls, (Lines{"Hello.rcp with header"}));
    ASSERT_EQ(tools.started.size(), 6u);
    EXPECT_EQ(tools.started[5], "build-prc Hello.prc Hello HELO code0000.Hello.grc tver0001.bin");
}

TEST_F(BuilderTest, StopDuringTheFirstUnitSkipsTheRest) {
    project.tree.section(SectionUnits).addChild("third.c");
    // The text is looked for in the whole command line, so the compile of main.c matches and the
    // link, which names main.o, would not.
    tools.stopDuring = "main.c";
    tools.printed["main.c"] = "main.c:2: parse error before `{'\n";
    EXPECT_EQ(build(BuildAll), (Lines{Generate, Pilrc, CompileMain, Done}));
    EXPECT_TRUE(errors.shown.empty()); // the stopped tool's output never came
    EXPECT_EQ(feedback.log.back(), "finished clean Hello.rcp");
    EXPECT_FALSE(dir.exists("Hello.code.1.sym"));
    // The compiler still runs, so Stop stays available to end it.
    EXPECT_EQ(feedback.log[3], "stop on");
    // Stopping the build gives up on the tool without ending it. The second stop kills what was
    // left, after which no child remains.
    EXPECT_TRUE(builder.hasAbandonedChildren());
    builder.stop();
    EXPECT_FALSE(builder.hasAbandonedChildren());
}

TEST_F(BuilderTest, ToolMessagesBecomeTheErrorList) {
    settings.options.compInfo = true;
    settings.options.beepInfo = false;
    tools.printed["util.c"] = "util.c: In function `Util':\nutil.c:1: warning: empty body\n";
    build(BuildAll);
    // A warning is enough to fill the error list, show the message and report "finished with
    // errors", although succeeded() stays true for warnings alone.
    EXPECT_EQ(errors.shown,
              (Lines{"util.c: In function `Util':", "util.c:1: warning: empty body"}));
    EXPECT_EQ(errors.tried, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(messages.messages,
              (std::vector<RecordingReporter::Message>{{MessageError, "{There are errors}."}}));
    EXPECT_EQ(feedback.log.back(), "finished with errors Hello.rcp");
    EXPECT_EQ(std::count(feedback.log.begin(), feedback.log.end(), "beep"), 0);
}

TEST_F(BuilderTest, MultipleCodeResources) {
    settings.compiler.prcTools22 = true;
    settings.compiler.prcMulti = true;
    // Gives the linked program a name different from the project's, so the expected lines show
    // which files follow which: HelloApp is the linked file, while Hello.def, Hello-sections and
    // Hello.prc come from the project name.
    project.tree.program().child(2).setText("HelloApp");
    EXPECT_EQ(
        build(BuildAll),
        (Lines{Generate, Pilrc, "--- m68k-palmos-gcc -O1 -c \"main.c\" -o \"main.o\"",
               "--- m68k-palmos-gcc -O1 -c \"util.c\" -o \"util.o\"",
               "--- m68k-palmos-multigen \"Hello.def\"",
               "--- m68k-palmos-gcc -O1 -c \"Hello-sections.s\" -o \"Hello-sections.o\"",
               "--- m68k-palmos-gcc -O1 \"main.o\" \"util.o\" \"Hello-sections.o\" "
               "\"Hello-sections.ld\"  -o \"HelloApp\"",
               "--- build-prc \"Hello.def\"  -o \"Hello.prc\" \"HelloApp\" -c HELO *.bin", Done}));
    // The symbol file is named after the project but copied from the linked program.
    EXPECT_EQ(dir.read("Hello.code.1.sym"), dir.read("HelloApp"));
    // Make with nothing compiled skips multigen and the link.
    EXPECT_EQ(
        build(BuildMake),
        (Lines{"--- build-prc \"Hello.def\"  -o \"Hello.prc\" \"HelloApp\" -c HELO *.bin", Done}));
}

TEST_F(BuilderTest, FailedGenerationEndsTheBuild) {
    generator.succeeds = false;
    // Even a build that ends at its first step prints the Done line, and the error list follows
    // it.
    EXPECT_EQ(build(BuildAll),
              (Lines{Generate, Done, "--- Errors ---", "Resources not generated"}));
    EXPECT_TRUE(tools.started.empty());
    EXPECT_FALSE(builder.succeeded());
    generator.succeeds = true;
    // The failure belongs to one build: the next one starts with a fresh summary and can succeed.
    EXPECT_EQ(build(BuildGenerate), (Lines{Generate, GenerateHeader, Done}));
    EXPECT_TRUE(builder.succeeded());
}

// A build succeeds only when every step ran and ended well and no tool reported an
// error; a failed one ends its output with the same list --build prints.
TEST_F(BuilderTest, SuccessNeedsEveryStepToEndWell) {
    // Used by the boot.asm case, whose command must run through the pipe for its exit status to be
    // seen.
    settings.association[0] = {"*.asm", "pila @.asm", true, false};
    struct Case {
        const char* name;
        int mode;
        std::function<void()> arrange;
        bool succeeded;
        Lines closing; // what follows "--- Done ---"
    };
    const std::vector<Case> cases = {
        {"EveryStepWell", BuildAll, [] {}, true, {}},
        {"WarningsOnly",
         BuildAll,
         [&] { tools.printed["util.c"] = "util.c:1: warning: empty body\n"; },
         true,
         {}},
        {"StatusWithoutMessage",
         BuildAll,
         [&] { tools.exitCodes["util.c"] = 1; },
         false,
         {"--- Errors ---", "m68k-palmos-coff-gcc exited with status 1"}},
        {"ErrorLineWithStatusZero",
         BuildAll,
         [&] { tools.printed["main.c"] = "main.c:2: parse error before `{'\n"; },
         false,
         {"--- Errors ---", "main.c:2: parse error before `{'"}},
        {"EndedBySignal",
         BuildAll,
         [&] { tools.exitCodes["build-prc"] = -1; },
         false,
         {"--- Errors ---", "build-prc was ended by a signal"}},
        {"FailedMake",
         BuildMake,
         [&] {
             project.tree.section(SectionExtern).addChild("Makefile");
             tools.exitCodes["make"] = 2;
         },
         false,
         {"--- Errors ---", "make exited with status 2"}},
        {"FailedExternCommand",
         BuildExternNodes,
         [&] {
             project.tree.section(SectionExtern).addChild("boot.asm");
             tools.exitCodes["pila"] = 1;
         },
         false,
         {"--- Errors ---", "pila exited with status 1"}},
    };
    for (const Case& c : cases) {
        // Cases change the tree and the files, so each begins with a project and sources made
        // anew. The simulated tools are not touched by SetUp, which is why their maps are cleared
        // separately.
        SetUp();
        tools.printed.clear();
        tools.exitCodes.clear();
        project.tree.section(SectionExtern).clearChildren();
        c.arrange();
        Lines lines = build(c.mode);
        EXPECT_EQ(builder.succeeded(), c.succeeded) << c.name;
        auto done = std::find(lines.begin(), lines.end(), Done);
        // Must stop the test here, since the next line steps one past this position.
        ASSERT_NE(done, lines.end()) << c.name;
        EXPECT_EQ(Lines(done + 1, lines.end()), c.closing) << c.name;
    }
}

// One message, and no tool after it: the next ones would fail the same way.
TEST_F(BuilderTest, ToolThatCannotStartEndsTheBuildWithOneMessage) {
    tools.missing = {"m68k-palmos-coff-gcc"};
    EXPECT_EQ(build(BuildAll),
              (Lines{Generate, Pilrc, CompileMain, " Unable to create Process", Done,
                     "--- Errors ---", "m68k-palmos-coff-gcc could not be started"}));
    // pilrc and the failed compiler. The compile of util.c was not even tried.
    EXPECT_EQ(tools.started.size(), 2u);
    EXPECT_FALSE(builder.succeeded());
    ASSERT_EQ(messages.plainMessages.size(), 1u);
    EXPECT_EQ(messages.plainMessages[0],
              " Unable to create Process !!!\n\nm68k-palmos-coff-gcc -O1 -c \"main.c\" -o "
              "\"main.o\"\n\nMake sure that this executive is in your search path.\nOr give "
              "the directory of m68k-palmos-coff-gcc as \"GCC Path:\" on the Path page of "
              "Environment Options (Tools menu) and check the box that uses these paths.");
    // This flag follows the error list, which is empty because no tool printed anything. The
    // failed start shows in succeeded() and the closing lines instead.
    EXPECT_EQ(feedback.log.back(), "finished clean Hello.rcp");
}

TEST_F(BuilderTest, ClosedProjectShowsAMessageOnly) {
    project.projectOpen = false;
    // The line survives, so the check for an open project comes before the output is cleared and
    // before anything is saved.
    output.appendLine("kept");
    EXPECT_EQ(build(BuildAll), (Lines{"kept"}));
    EXPECT_EQ(messages.plainMessages, (Lines{"Project not opened!"}));
    EXPECT_TRUE(feedback.log.empty());
    EXPECT_TRUE(saver.log.empty());
}

TEST_F(BuilderTest, MissingProjectDirectoryIsReportedAndTheBuildGoesOn) {
    project.directory = dir.file("gone");
    // The tools then run in the process's own directory: keep what they write in the scratch.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    build(BuildResources);
    // The current directory belongs to the whole process. It must be put back before the scratch
    // directory is removed and other tests run.
    std::filesystem::current_path(previous);
    EXPECT_EQ(messages.plainMessages.front(), "Error Changing Directory");
    EXPECT_EQ(output.lines().back(), Done);
}

TEST_F(BuilderTest, ExternNodesRunThroughPipeOrConsole) {
    // The third value picks the way to run: true for the pipe, false for the console. The @ takes
    // the file's name without its ending, so boot.asm gives "pila boot.asm".
    settings.association[0] = {"*.prc", "PILRC -q @.prc", false, false};
    settings.association[1] = {"*.asm", "pila @.asm", true, false};
    for (const char* file : {"demo.prc", "readme.txt", "boot.asm", "Makefile", "late.asm"})
        project.tree.section(SectionExtern).addChild(file);
    // readme.txt matches no association and is passed over. The makefile ends the walk, so
    // late.asm is not run although its pattern matches.
    EXPECT_EQ(build(BuildExternNodes), (Lines{"--- PILRC -q \"demo.prc\"", "--- pila \"boot.asm\"",
                                              "--- Executing makefile ...", Done}));
    EXPECT_EQ(console.commands, (Lines{"PILRC -q \"demo.prc\""}));
    EXPECT_EQ(tools.started, (Lines{"pila boot.asm", "make -f Makefile"}));
}

TEST_F(BuilderTest, RunCommandKeepsTheOutputAndParsesNothing) {
    output.appendLine("earlier");
    // Blanks alone start nothing and leave no trace in the feedback log, which below holds the
    // events of a single command.
    builder.runCommand("  ");
    EXPECT_TRUE(tools.started.empty());
    builder.runCommand("m68k-palmos-gcc --version \"a b\"");
    // The quoted words are one argument; the record joins arguments with spaces, so the quotes no
    // longer show.
    EXPECT_EQ(tools.started, (Lines{"m68k-palmos-gcc --version a b"}));
    EXPECT_EQ(output.lines(), (Lines{"earlier"}));
    // Unlike a build, a single command neither touches the output window nor beeps or reports a
    // finish, and Stop is switched off after the busy state ends.
    EXPECT_EQ(feedback.log, (Lines{"stop on", "busy", "idle", "stop off"}));
}

} // namespace
} // namespace quillane
