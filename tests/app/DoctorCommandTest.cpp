/*
 * Runs the program's --doctor check as a child process and compares its exit code, report,
 * standard error and settings file with what the installed tools should give. The fixture puts a
 * copy of the program in a temporary directory, and each run sets PATH to a tools directory chosen
 * by the test. The parameterised suite covers the kinds of tool chain; the single tests cover the
 * Path page, wrong arguments, a project's shared IDs and a first start by another switch. Exit
 * code 0 means that a build can run, 1 that the check failed and 2 that the arguments were
 * refused.
 */
#include "RunProgram.h"
#include "support/StandInToolChain.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quillane::test {
namespace {

namespace fs = std::filesystem;

// Two levels above the test data directory, where the examples directory is found.
const fs::path Sources = fs::path(QUILLANE_TEST_DATA).parent_path().parent_path();

// A copy of the program whose settings file (beside it) does not exist yet, run with a PATH
// of stand-in tools and the system's own directories for the shell's commands.
class DoctorCommandTest : public testing::Test {
protected:
    // The program is copied into a fresh bin directory because its settings file lies beside it;
    // run in place, one test would see the settings of another.
    void SetUp() override {
        fs::create_directory(dir / "bin");
        fs::copy_file(QUILLANE_EXE, program);
        // getenv gives null when PATH is not set, and a std::string must not be built from null.
        // An unset PATH is therefore put back as an empty one.
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
    }
    void TearDown() override { setenv("PATH", oldPath.c_str(), 1); }

    // Changes PATH in the test process itself for the child to inherit. The change lasts until
    // TearDown, so code after a run still sees the shortened PATH.
    ProgramResult run(const std::vector<std::string>& args, const fs::path& tools) {
        setenv("PATH", (tools.string() + ":/usr/bin:/bin").c_str(), 1);
        return RunWithoutDisplay(program.string(), args, dir.path().string());
    }
    ProgramResult doctor(const fs::path& tools) { return run({"--doctor"}, tools); }
    std::string settings() const { return ReadFile(dir / "bin" / "quillane.ini"); }

    // Must stay the first member: program and tools are built from it, and members are initialised
    // in the order of their declaration.
    TempDir dir;
    fs::path program = dir / "bin" / "quillane";
    fs::path tools = dir / "palm";
    std::string oldPath;
};

// One kind of installation and what the first start should make of it. An @ in lines or note
// stands for the tools directory, whose name differs on each run.
struct ChainCase {
    const char* name;
    std::function<void(const fs::path& tools)> install;
    int exitCode;
    std::vector<std::string> lines; // among the report's lines
    std::string compilerKeys;       // in the settings file after the first start
    std::string note;               // on standard error
};

class DoctorChains : public DoctorCommandTest, public testing::WithParamInterface<ChainCase> {};

TEST_P(DoctorChains, ReportsTheToolChainAndExitsWithWhetherABuildCanRun) {
    const ChainCase& c = GetParam();
    fs::create_directories(tools);
    c.install(tools);
    const ProgramResult r = doctor(tools);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
    // The line breaks on both sides make this a match of a whole line, so a report line with extra
    // text at either end does not count. The report's first line cannot be matched this way.
    for (const std::string& line : c.lines)
        EXPECT_NE(r.out.find("\n" + Substituted(line, "@", tools.string()) + "\n"),
                  std::string::npos)
            << line << "\n"
            << r.out;
    EXPECT_NE(settings().find(c.compilerKeys), std::string::npos) << settings();
    // Compared whole, so an empty note means that standard error must be silent.
    EXPECT_EQ(r.err, Substituted(c.note, "@", tools.string()));

    // A later start reports the same and chooses nothing.
    const std::string chosen = settings();
    const ProgramResult again = doctor(tools);
    EXPECT_EQ(again.exitCode, c.exitCode);
    EXPECT_EQ(again.out, r.out);
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(settings(), chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Doctor, DoctorChains,
    testing::Values(
        ChainCase{"PrcTools2x",
                  [](const fs::path& tools) { WriteStandInChain(tools, StandInChain::PrcTools22); },
                  0,
                  {"pilrc: PilRC v3.2 (@/pilrc)",
                   "m68k-palmos-gcc: 2.95.3-kgpd (@/m68k-palmos-gcc)",
                   "prc-tools 2.2 is installed.", "A build can run."},
                  "[Compiler]\nprcTools20=0\nprcTools050=0\nprcTools22=1\n",
                  "First start: prc-tools 2.2 found in @; builds will use it.\n"},
        ChainCase{
            "OnlyTheOldNames",
            [](const fs::path& tools) { WriteStandInChain(tools, StandInChain::PrcTools050); },
            0,
            {"m68k-palmos-coff-gcc: 2.7.2.2 (@/m68k-palmos-coff-gcc)",
             "prc-tools 0.5.0 is installed.", "A build can run."},
            "[Compiler]\nprcTools20=0\nprcTools050=1\nprcTools22=0\n",
            "First start: prc-tools 0.5.0 found in @; builds will use it.\n"},
        ChainCase{"Nothing",
                  [](const fs::path&) {},
                  1,
                  {"No prc-tools compiler was found.",
                   "A build cannot run without: pilrc, m68k-palmos-gcc, m68k-palmos-obj-res, "
                   "build-prc."},
                  "[ResourceBW]",
                  ""},
        ChainCase{"CompilerWithoutPilrc",
                  [](const fs::path& tools) {
                      // The compiler is present and pilrc is not. The first start still records
                      // prc-tools 2.2 as its choice, yet the exit code is 1, since choosing a
                      // chain and being able to build are separate results.
                      WriteStandInChain(tools, StandInChain::PrcTools22);
                      fs::remove(tools / "pilrc");
                  },
                  1,
                  {"A build cannot run without: pilrc."},
                  "prcTools22=1",
                  "First start: prc-tools 2.2 found in @; builds will use it. A build cannot run "
                  "without: pilrc.\n"}),
    [](const testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

// The tools are named only in the settings file, while PATH leads to an empty directory and the
// system's own. With USE=1 the check succeeds; with USE=0 it fails but still tells where pilrc
// lies.
TEST_F(DoctorCommandTest, LooksInThePathPageDirectoriesWhenTheSettingsSaySo) {
    WriteStandInChain(tools, StandInChain::PrcTools22);
    WriteFile(dir / "bin" / "quillane.ini",
              "[Path]\nPILRC=" + tools.string() + "\nGCC=" + tools.string() + "\nUSE=1\n");
    fs::create_directory(dir / "empty");
    const ProgramResult used = doctor(dir / "empty");
    EXPECT_EQ(used.exitCode, 0) << used.out;
    EXPECT_NE(used.out.find("\nThe build uses these directories of the Path page.\n"),
              std::string::npos)
        << used.out;

    // Only USE differs from the file of the first run, so the change of exit code comes from that
    // key.
    WriteFile(dir / "bin" / "quillane.ini",
              "[Path]\nPILRC=" + tools.string() + "\nGCC=" + tools.string() + "\nUSE=0\n");
    const ProgramResult unused = doctor(dir / "empty");
    EXPECT_EQ(unused.exitCode, 1) << unused.out;
    EXPECT_NE(unused.out.find("It is at " + tools.string() +
                              "/pilrc, which the build uses only "
                              "when the box on the Path page is checked."),
              std::string::npos)
        << unused.out;
}

TEST_F(DoctorCommandTest, ArgumentsAfterTheProjectAreRefused) {
    const ProgramResult r = run({"--doctor", "Hello.ppp", "more"}, tools);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quillane: usage: quillane --doctor [Project.ppp]\n");
    // The refusal comes before any settings work, so no settings file is left behind.
    EXPECT_FALSE(fs::exists(dir / "bin" / "quillane.ini"));
}

// A project's shared IDs are warnings after the report: they do not fail the check, but a
// project that cannot be opened does.
TEST_F(DoctorCommandTest, AProjectsSharedIdsFollowTheReport) {
    fs::copy(Sources / "examples" / "Hello", dir / "Hello");
    WriteStandInChain(tools, StandInChain::PrcTools22);
    const fs::path project = dir / "Hello" / "Hello.ppp";
    const ProgramResult clean = run({"--doctor", project.string()}, tools);
    EXPECT_EQ(clean.exitCode, 0) << clean.out << clean.err;
    EXPECT_NE(clean.out.find("No IDs or symbols are shared in " + project.string()),
              std::string::npos)
        << clean.out;

    std::string text = ReadFile(project);
    const std::string checkBox = "\t\t1009,CheckBox1009,4,";
    // Stops here if the sample no longer has this line; replace would otherwise throw on a
    // position of npos.
    ASSERT_NE(text.find(checkBox), std::string::npos);
    // Only the number changes, from 1009 to 1005, which Button1005 already has. The symbol
    // CheckBox1009 stays unique, so the warning is about the ID alone.
    text.replace(text.find(checkBox), checkBox.size(), "\t\t1005,CheckBox1009,4,");
    WriteFile(project, text);
    const ProgramResult shared = run({"--doctor", project.string()}, tools);
    EXPECT_EQ(shared.exitCode, 0) << shared.out << shared.err;
    EXPECT_NE(shared.out.find("Hello.ppp: warning: Form Form1004, Check Box CheckBox1009 "
                              "shares the ID 1005 with Button Button1005\n"),
              std::string::npos)
        << shared.out;

    // The tool chain is still complete here, so the exit code of 1 comes from the project that
    // cannot be opened.
    const ProgramResult missing = run({"--doctor", (dir / "Missing.ppp").string()}, tools);
    EXPECT_EQ(missing.exitCode, 1) << missing.out;
}

// Every path does the same settings work: a first start by a script switch chooses the
// installed tool chain as the IDE's first start does.
TEST_F(DoctorCommandTest, AFirstStartByAScriptSwitchChoosesTheInstalledToolChain) {
    // The -g switch writes resources and compiles nothing, and still the choice of compiler must
    // be saved and announced.
    fs::copy(Sources / "examples" / "Hello", dir / "Hello");
    WriteStandInChain(tools, StandInChain::PrcTools050);
    const ProgramResult r = run({(dir / "Hello" / "Hello.ppp").string(), "-g"}, tools);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(settings().find("prcTools050=1"), std::string::npos) << settings();
    EXPECT_NE(r.err.find("First start: prc-tools 0.5.0 found in " + tools.string() +
                         "; builds will use it.\n"),
              std::string::npos)
        << r.err;
}

} // namespace
} // namespace quillane::test
