#include "core/pipeline/ToolChainCheck.h"

#include "PosixProcessRunner.h"
#include "support/StandInToolChain.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quillane {
namespace {

namespace fs = std::filesystem;
using test::StandInChain;
using test::TempDir;

// The whole line must be equal; LineOf serves where only its beginning is known.
bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Gives the first line with that beginning, or an empty text when there is none, so a missing line
// shows up as a failed comparison.
std::string LineOf(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines)
        if (line.starts_with(start))
            return line;
    return {};
}

std::string Dump(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

class ToolChainCheckTest : public testing::Test {
protected:
    // Each call replaces lines, so a test that checks twice must look at the first text before the
    // second call. The time-out is read from the fixture, and a test that wants another sets it
    // beforehand.
    ToolChainReport check(const std::string& searchPath, PathSettings paths = {}) {
        ToolChainCheckOptions options;
        options.paths = std::move(paths);
        options.searchPath = searchPath;
        options.timeout = timeout;
        ToolChainReport report = CheckToolChain(launcher, options);
        lines = ToolChainReportLines(report);
        return report;
    }
    // Only forms the path of a directory in the scratch folder; nothing is created, and some tests
    // use it to name a directory that does not exist.
    std::string bin(const std::string& name = "bin") const { return (dir / name).string(); }

    TempDir dir;
    test::PosixProcessLauncher launcher;
    std::chrono::milliseconds timeout{5000};
    std::vector<std::string> lines;
};

// One state of the tool directory and what the check should make of it. The name becomes part of
// the test's name, so it may hold no blanks or punctuation. The missing tools are compared as a
// vector, so their order counts.
struct InstalledCase {
    const char* name;
    std::function<void(const fs::path& bin)> install;
    PrcToolsVersion installed;
    std::vector<std::string> missingForBuild;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second testing::Test base.
class InstalledToolChain : public ToolChainCheckTest,
                           public testing::WithParamInterface<InstalledCase> {};

TEST_P(InstalledToolChain, DecidesTheVersionAndWhetherABuildCanRun) {
    const InstalledCase& c = GetParam();
    c.install(dir / "bin");
    // The second directory does not exist and must not disturb the search. In the case Nothing,
    // which installs no file, the first one is missing too.
    const ToolChainReport report = check(bin() + ":/nonexistent");
    EXPECT_EQ(report.installed, c.installed) << Dump(lines);
    EXPECT_EQ(report.missingForBuild, c.missingForBuild) << Dump(lines);
    // A build can run exactly when no needed tool is missing, whatever the version found.
    EXPECT_EQ(report.buildCanRun(), c.missingForBuild.empty());
    EXPECT_EQ(lines.back(), BuildVerdict(report));
}

// The tools a build needs when no compiler is found, in the order of the report. The multigen
// tools are not among them: a build can run without.
const std::vector<std::string> EverythingOf2x = {"pilrc", "m68k-palmos-gcc", "m68k-palmos-obj-res",
                                                 "build-prc"};

INSTANTIATE_TEST_SUITE_P(
    ToolChainCheck, InstalledToolChain,
    testing::Values(
        InstalledCase{"PrcTools22",
                      [](const fs::path& bin) { WriteStandInChain(bin, StandInChain::PrcTools22); },
                      PrcToolsVersion::V22,
                      {}},
        InstalledCase{"PrcTools20WithTheUnprefixedMultigen",
                      [](const fs::path& bin) { WriteStandInChain(bin, StandInChain::PrcTools20); },
                      PrcToolsVersion::V20,
                      {}},
        InstalledCase{
            "OnlyTheOldCoffNames",
            [](const fs::path& bin) { WriteStandInChain(bin, StandInChain::PrcTools050); },
            PrcToolsVersion::V050,
            {}},
        InstalledCase{"Nothing", [](const fs::path&) {}, PrcToolsVersion::None, EverythingOf2x},
        InstalledCase{"BothNamesTheNewerWins",
                      [](const fs::path& bin) {
                          // The two compilers have different names, so both are there after these
                          // calls, and the newer version is the one reported.
                          WriteStandInChain(bin, StandInChain::PrcTools050);
                          WriteStandInChain(bin, StandInChain::PrcTools22);
                      },
                      PrcToolsVersion::V22,
                      {}},
        InstalledCase{"CompilerWithoutMultigenIs22",
                      [](const fs::path& bin) {
                          // Version 2.0 is told by the unprefixed multigen, so the absence of the
                          // prefixed one alone must not turn 2.2 into 2.0.
                          WriteStandInChain(bin, StandInChain::PrcTools22);
                          fs::remove(bin / "m68k-palmos-multigen");
                      },
                      PrcToolsVersion::V22,
                      {}},
        InstalledCase{"ToolChainWithoutPilrc",
                      [](const fs::path& bin) {
                          // The version does not depend on pilrc, which is missed separately.
                          WriteStandInChain(bin, StandInChain::PrcTools22);
                          fs::remove(bin / "pilrc");
                      },
                      PrcToolsVersion::V22,
                      {"pilrc"}},
        InstalledCase{"OldCompilerWithoutItsObjRes",
                      [](const fs::path& bin) {
                          // With only the old compiler there, the missing tool goes by its coff
                          // name and not by the 2.x name.
                          WriteStandInChain(bin, StandInChain::PrcTools050);
                          fs::remove(bin / "m68k-palmos-coff-obj-res");
                      },
                      PrcToolsVersion::V050,
                      {"m68k-palmos-coff-obj-res"}},
        InstalledCase{"FileWithoutExecutePermissionIsNoTool",
                      [](const fs::path& bin) {
                          // permissions replaces the whole mode by default, so no execute bit is
                          // left and the file counts as missing although it exists.
                          WriteStandInChain(bin, StandInChain::PrcTools22);
                          fs::permissions(bin / "build-prc",
                                          fs::perms::owner_read | fs::perms::owner_write);
                      },
                      PrcToolsVersion::V22,
                      {"build-prc"}},
        InstalledCase{"ProgramThatCannotStartIsNoTool",
                      [](const fs::path& bin) {
                          // The interpreter in the first line does not exist, so starting the
                          // script fails. Being found is not enough for a tool to count.
                          WriteStandInChain(bin, StandInChain::PrcTools22);
                          test::WriteFile(bin / "m68k-palmos-obj-res", "#!/nonexistent/sh\n");
                      },
                      PrcToolsVersion::V22,
                      {"m68k-palmos-obj-res"}}),
    [](const testing::TestParamInfo<InstalledCase>& info) { return info.param.name; });

TEST_F(ToolChainCheckTest, ReportsEachToolWithItsVersionAndPath) {
    WriteStandInChain(dir / "bin", StandInChain::PrcTools22);
    check(bin());
    const std::string at = bin() + "/";
    // The last two texts are made std::string explicitly because a braced list in a range-for
    // needs elements of one type, and the others are already strings.
    for (const std::string& line :
         {"pilrc: PilRC v3.2 (" + at + "pilrc)", "build-prc: build-prc 2.3 (" + at + "build-prc)",
          "m68k-palmos-gcc: 2.95.3-kgpd (" + at + "m68k-palmos-gcc)",
          "m68k-palmos-obj-res: m68k-palmos-obj-res 2.3 (" + at + "m68k-palmos-obj-res)",
          "m68k-palmos-multigen: m68k-palmos-multigen 2.3 (" + at + "m68k-palmos-multigen)",
          std::string("prc-tools 2.2 is installed."), std::string("A build can run.")})
        EXPECT_TRUE(HasLine(lines, line)) << line << "\n" << Dump(lines);
    EXPECT_EQ(lines.front(), "Looked for the tools on PATH (" + bin() + ")");
}

TEST_F(ToolChainCheckTest, MissingToolsAreNamedWithWhatTheyAreAndWhereTheyComeFrom) {
    check(bin());
    for (const char* name :
         {"pilrc", "build-prc", "m68k-palmos-gcc", "m68k-palmos-obj-res", "m68k-palmos-multigen",
          "multigen", "m68k-palmos-coff-gcc", "m68k-palmos-coff-obj-res"})
        EXPECT_TRUE(LineOf(lines, std::string(name) + ": not found. ").size() > 30) << name << "\n"
                                                                                    << Dump(lines);
    EXPECT_NE(LineOf(lines, "pilrc: ").find("pilrc.sourceforge.net"), std::string::npos);
    EXPECT_NE(LineOf(lines, "m68k-palmos-gcc: ").find("prc-tools.sourceforge.net"),
              std::string::npos);
    // The header's directories are asked of a compiler, so without one there is nowhere to look.
    EXPECT_EQ(LineOf(lines, "PalmOS.h: "), "PalmOS.h: not looked for, as no compiler was found.");
    EXPECT_TRUE(HasLine(lines, "No prc-tools compiler was found."));
    // With no compiler of either naming, the verdict asks for the 2.x tools and leaves out the old
    // coff names and multigen.
    EXPECT_EQ(lines.back(), "A build cannot run without: pilrc, m68k-palmos-gcc, "
                            "m68k-palmos-obj-res, build-prc.");
}

TEST_F(ToolChainCheckTest, AnOldToolWithoutVersionOptionIsStillFound) {
    WriteStandInChain(dir / "bin", StandInChain::PrcTools050);
    check(bin());
    // A tool that starts but tells no version is still listed with its path; only the version is
    // replaced by a remark.
    EXPECT_EQ(LineOf(lines, "m68k-palmos-coff-obj-res: "),
              "m68k-palmos-coff-obj-res: no version given (" + bin() +
                  "/m68k-palmos-coff-obj-res)");
    EXPECT_EQ(LineOf(lines, "m68k-palmos-coff-gcc: "),
              "m68k-palmos-coff-gcc: 2.7.2.2 (" + bin() + "/m68k-palmos-coff-gcc)");
}

TEST_F(ToolChainCheckTest, TheFirstDirectoryOnPathWins) {
    test::WriteStandInPilrc(dir / "first", "PilRC v3.2");
    test::WriteStandInPilrc(dir / "second", "PilRC v2.9");
    struct Case {
        std::string searchPath;
        std::string expected;
    };
    // Swapping the directories swaps the answer, so the order decides and not the higher PilRC
    // version. In the last case empty entries and a missing directory surround the one that holds
    // pilrc, and the search must still reach it.
    for (const Case& c : {
             Case{bin("first") + ":" + bin("second"), "PilRC v3.2 (" + bin("first") + "/pilrc)"},
             Case{bin("second") + ":" + bin("first"), "PilRC v2.9 (" + bin("second") + "/pilrc)"},
             Case{"::" + bin("missing") + "::" + bin("second") + ":",
                  "PilRC v2.9 (" + bin("second") + "/pilrc)"},
         }) {
        check(c.searchPath);
        EXPECT_EQ(LineOf(lines, "pilrc: "), "pilrc: " + c.expected) << c.searchPath;
    }
}

// The check looks where the build will look: the Path page's directories when its box is
// checked, PATH otherwise, and names the copy the build would not reach.
TEST_F(ToolChainCheckTest, PathPageDirectoriesAreWhereTheBuildLooksWhenUsed) {
    // Three copies of pilrc with different versions, 3.2 in page, 3.1 in pilrc-page and 2.9 in
    // bin, so the version in the report tells which directory was searched.
    WriteStandInChain(dir / "page", StandInChain::PrcTools22);
    test::WriteStandInPilrc(dir / "pilrc-page", "PilRC v3.1");
    test::WriteStandInPilrc(dir / "bin", "PilRC v2.9");
    const std::string page = bin("page");
    const std::string pilrcPage = bin("pilrc-page");

    // The first value is the PilRC directory, the second the GCC directory, and the last says
    // whether the page is used.
    PathSettings used{pilrcPage, page, "", true};
    ToolChainReport report = check(bin(), used);
    EXPECT_EQ(LineOf(lines, "pilrc: "), "pilrc: PilRC v3.1 (" + pilrcPage + "/pilrc)");
    EXPECT_EQ(report.tool(PalmTool::Gcc).location.path, page + "/m68k-palmos-gcc");
    EXPECT_TRUE(report.buildCanRun()) << Dump(lines);
    EXPECT_TRUE(HasLine(lines, "PilRC Path: " + pilrcPage));
    EXPECT_TRUE(HasLine(lines, "GCC Path: " + page));
    EXPECT_TRUE(HasLine(lines, "The build uses these directories of the Path page."));

    // The directories stay filled in and only the box is cleared. The compiler in page then counts
    // as not found, so no version is installed, but the report still says where it is.
    PathSettings unused = used;
    unused.use = false;
    report = check(bin(), unused);
    EXPECT_EQ(LineOf(lines, "pilrc: "), "pilrc: PilRC v2.9 (" + bin() + "/pilrc)");
    EXPECT_FALSE(report.tool(PalmTool::Gcc).found());
    EXPECT_NE(LineOf(lines, "m68k-palmos-gcc: not found. ")
                  .find("It is at " + page +
                        "/m68k-palmos-gcc, which the build uses only when the box on the Path "
                        "page is checked."),
              std::string::npos)
        << Dump(lines);
    EXPECT_EQ(report.installed, PrcToolsVersion::None);

    // Checked, but only pilrc has a directory: the compiler is looked for on PATH.
    WriteStandInChain(dir / "bin", StandInChain::PrcTools22);
    report = check(bin(), PathSettings{bin("empty"), "", "", true});
    EXPECT_EQ(report.tool(PalmTool::Gcc).location.path, bin() + "/m68k-palmos-gcc");
    // The directory named for pilrc does not exist, and there is no falling back to PATH although
    // bin holds a copy; an empty setting, as for the compiler, does lead to PATH.
    EXPECT_FALSE(report.tool(PalmTool::Pilrc).found());
    EXPECT_NE(LineOf(lines, "pilrc: not found. ")
                  .find("It is on PATH as " + bin() +
                        "/pilrc, but the build looks only in the directory of the Path page."),
              std::string::npos)
        << Dump(lines);
}

TEST_F(ToolChainCheckTest, AToolThatHangsIsStoppedAfterTheTimeOut) {
    WriteStandInChain(dir / "bin", StandInChain::PrcTools22);
    // exec puts sleep in the shell's place, so the process that was started is the one that
    // sleeps, and stopping it leaves no child holding the pipe open.
    test::WriteScript(dir / "bin" / "pilrc", "exec sleep 60\n");
    timeout = std::chrono::milliseconds(300);
    const auto started = std::chrono::steady_clock::now();
    const ToolChainReport report = check(bin());
    // The limit is far below the 60 seconds of the sleep, so passing shows that the tool was
    // stopped, yet leaves ample time for the other tools to answer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    EXPECT_EQ(LineOf(lines, "pilrc: "),
              "pilrc: did not answer within 300 ms and was stopped (" + bin() + "/pilrc)");
    EXPECT_EQ(report.tool(PalmTool::Pilrc).answer, ToolStatus::Answer::TimedOut);
    // It is there and starts; whether it builds, the build will tell.
    EXPECT_TRUE(report.tool(PalmTool::Pilrc).usable());
}

TEST_F(ToolChainCheckTest, ToolsAreAskedInAScratchDirectoryThatIsRemovedAfterwards) {
    WriteStandInChain(dir / "bin", StandInChain::PrcTools22);
    test::WriteScript(dir / "bin" / "build-prc",
                      ": > \"./$1\"\necho \"build-prc 2.3 in $(pwd)\"\n");
    const ToolChainReport report = check(bin());
    const std::string version = report.tool(PalmTool::BuildPrc).version;
    // Must stop the test on a mismatch, since substr below throws when the text is shorter than
    // the prefix.
    ASSERT_TRUE(version.starts_with("build-prc 2.3 in /")) << version;
    // Cuts off the 17 characters of the prefix: "build-prc 2.3 in /tmp/x" leaves "/tmp/x".
    const fs::path scratch = version.substr(std::string("build-prc 2.3 in ").size());
    EXPECT_NE(scratch, fs::current_path());
    EXPECT_FALSE(fs::exists(scratch)) << scratch;
    // Had the tool run in the test's own directory, the file it creates would be left there.
    EXPECT_FALSE(fs::exists(fs::current_path() / "--version"));
}

TEST_F(ToolChainCheckTest, FindsTheSdkHeaderWhereTheCompilerLooksForHeaders) {
    const fs::path sdk = dir / "palmdev" / "sdk-5r3" / "include";
    struct Case {
        StandInChain chain;
        const char* compiler;
    };
    for (const Case& c : {Case{StandInChain::PrcTools22, "m68k-palmos-gcc"},
                          Case{StandInChain::PrcTools050, "m68k-palmos-coff-gcc"}}) {
        // The second round must start with neither the header nor the compiler of the first; a 2.2
        // compiler left in bin would win over the old one.
        fs::remove_all(dir / "bin");
        fs::remove_all(sdk);
        WriteStandInChain(dir / "bin", c.chain, sdk);
        ToolChainReport report = check(bin());
        EXPECT_EQ(report.sdk.compiler, c.compiler);
        EXPECT_EQ(report.sdk.header, "");
        EXPECT_TRUE(LineOf(lines, "PalmOS.h: ")
                        .starts_with("PalmOS.h: not found where " + std::string(c.compiler) +
                                     " looks for headers (" + sdk.string() +
                                     ", /usr/lib/gcc-lib/m68k-palmos/"))
            << Dump(lines);

        fs::create_directories(sdk);
        test::WriteFile(sdk / "PalmOS.h", "");
        report = check(bin());
        EXPECT_EQ(report.sdk.header, (sdk / "PalmOS.h").string());
        EXPECT_TRUE(HasLine(lines, "PalmOS.h: " + (sdk / "PalmOS.h").string())) << Dump(lines);
    }
}

TEST_F(ToolChainCheckTest, ACompilerThatListsNoIncludeSearchIsSaidSo) {
    WriteStandInChain(dir / "bin", StandInChain::PrcTools22);
    // Replaces the compiler with one that answers with a version but no search list. The report
    // must then say so instead of claiming that the header is missing.
    test::WriteStandInPrcTool(dir / "bin" / "m68k-palmos-gcc", "2.95.3");
    check(bin());
    EXPECT_TRUE(LineOf(lines, "PalmOS.h: ")
                    .starts_with("PalmOS.h: m68k-palmos-gcc did not tell where it looks for "
                                 "headers. It is the Palm OS SDK's main header"))
        << Dump(lines);
}

TEST(IncludeSearch, TakesOnlyTheSearchListOfTheCompilersOutput) {
    const std::string gcc295 = "Reading specs from /usr/lib/gcc-lib/m68k-palmos/2.95.3-kgpd/specs\n"
                               "gcc version 2.95.3-kgpd\n"
                               " /usr/lib/gcc-lib/m68k-palmos/2.95.3-kgpd/cpp0 -lang-c -v "
                               "-isystem /opt/palmdev/sdk-5r3/include probe.c\n"
                               "GNU CPP version 2.95.3-kgpd (68k, Motorola syntax)\n"
                               "#include \"...\" search starts here:\n"
                               "#include <...> search starts here:\n"
                               " /opt/palmdev/sdk-5r3/include\r\n"
                               " /opt/palmdev/sdk-5r3/include/Core\n"
                               " /usr/lib/gcc-lib/m68k-palmos/2.95.3-kgpd/include\n"
                               "End of search list.\n"
                               "The following default directories have been omitted from the "
                               "search path:\n"
                               " /usr/include\n"
                               "End of omitted list.\n";
    // The list ends at "End of search list.", so neither the -isystem argument before it nor the
    // omitted /usr/include after it is taken. The leading blank and the carriage return of the
    // first directory are stripped.
    EXPECT_EQ(IncludeSearchDirectories(gcc295),
              (std::vector<std::string>{"/opt/palmdev/sdk-5r3/include",
                                        "/opt/palmdev/sdk-5r3/include/Core",
                                        "/usr/lib/gcc-lib/m68k-palmos/2.95.3-kgpd/include"}));
    // Output without a search list gives an empty result.
    EXPECT_TRUE(IncludeSearchDirectories("m68k-palmos-gcc: no input files\n").empty());
}

} // namespace
} // namespace quillane
