#include "core/pipeline/FirstStart.h"

#include "PosixProcessRunner.h"
#include "support/StandInToolChain.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

namespace fs = std::filesystem;
using test::StandInChain;

// Passes each request on to the real POSIX launcher and counts it, so a count of zero proves that
// no tool was started.
class CountingLauncher : public ProcessLauncher {
public:
    std::unique_ptr<ProcessRunner> create() override {
        ++created;
        return posix.create();
    }
    test::PosixProcessLauncher posix;
    int created = 0;
};

class FirstStartTest : public testing::Test {
protected:
    PreparedSettings prepare() {
        // The search path is the temporary bin directory alone, so tools installed on the machine
        // that runs the tests don't change the result.
        return PrepareSettings(settings, dir / "data", launcher, (dir / "bin").string());
    }
    // Reads the file afresh and joins the three version keys into one string, each followed by a
    // space. A missing key shows as (none), which keeps it apart from a key stored as 0.
    std::string compilerSection() const {
        const IniDocument document = settings.read();
        std::string keys;
        for (const char* key : {"prcTools20", "prcTools050", "prcTools22"})
            keys +=
                std::string(key) + "=" + document.value("Compiler", key).value_or("(none)") + " ";
        return keys;
    }

    // Has to stay ahead of settings, whose initialiser builds its path from this directory.
    test::TempDir dir;
    IniFile settings{dir / "quillane.ini"};
    CountingLauncher launcher;
};

// The keys text must match compilerSection() exactly, with the space at its end; the three flags
// are what loading the same file must then give.
struct ChosenCase {
    const char* name;
    StandInChain chain;
    const char* keys;
    bool prcTools20, prcTools050, prcTools22;
};

class FirstStartChoice : public FirstStartTest, public testing::WithParamInterface<ChosenCase> {};

TEST_P(FirstStartChoice, SetsThePrcToolsVersionOfTheInstalledToolChain) {
    const ChosenCase& c = GetParam();
    WriteStandInChain(dir / "bin", c.chain);
    const PreparedSettings prepared = prepare();
    EXPECT_FALSE(prepared.existed);
    ASSERT_TRUE(prepared.toolChain);
    // The two versions that were not chosen are written as 0 rather than left out.
    EXPECT_EQ(compilerSection(), c.keys);
    const CompilerSettings compiler = LoadSettings(settings).compiler;
    EXPECT_EQ(compiler.prcTools20, c.prcTools20);
    EXPECT_EQ(compiler.prcTools050, c.prcTools050);
    EXPECT_EQ(compiler.prcTools22, c.prcTools22);
    // Only the version: every other compiler setting keeps its default by having no key.
    for (const char* key : {"Pilrc", "Pilrc2x", "GCC1", "prcMulti", "RO"})
        EXPECT_FALSE(settings.read().value("Compiler", key)) << key;
    EXPECT_FALSE(settings.read().hasSection("Path"));
}

INSTANTIATE_TEST_SUITE_P(
    FirstStart, FirstStartChoice,
    testing::Values(ChosenCase{"PrcTools22", StandInChain::PrcTools22,
                               "prcTools20=0 prcTools050=0 prcTools22=1 ", false, false, true},
                    ChosenCase{"PrcTools20", StandInChain::PrcTools20,
                               "prcTools20=1 prcTools050=0 prcTools22=0 ", true, false, false},
                    ChosenCase{"PrcTools050", StandInChain::PrcTools050,
                               "prcTools20=0 prcTools050=1 prcTools22=0 ", false, true, false}),
    [](const testing::TestParamInfo<ChosenCase>& info) { return info.param.name; });

TEST_F(FirstStartTest, TheNoteSaysWhatWasChosenAndWhatABuildStillLacks) {
    WriteStandInChain(dir / "bin", StandInChain::PrcTools22);
    // Removed after the chain is written: the version is still recognised without pilrc, and the
    // note has to name the tool as lacking.
    fs::remove(dir / "bin" / "pilrc");
    const PreparedSettings prepared = prepare();
    ASSERT_TRUE(prepared.toolChain);
    EXPECT_EQ(prepared.toolChain->note,
              "First start: prc-tools 2.2 found in " + (dir / "bin").string() +
                  "; builds will use it. A build cannot run without: pilrc.");
    EXPECT_EQ(prepared.toolChain->report.installed, PrcToolsVersion::V22);
}

TEST_F(FirstStartTest, NothingInstalledLeavesTheVersionUnset) {
    const PreparedSettings prepared = prepare();
    ASSERT_TRUE(prepared.toolChain);
    EXPECT_EQ(prepared.toolChain->note,
              "First start: no prc-tools found; see Tools > Check Tool Chain.");
    // With no tool found the keys stay absent, not 0.
    EXPECT_EQ(compilerSection(), "prcTools20=(none) prcTools050=(none) prcTools22=(none) ");
    // The file is still started as every start starts it.
    EXPECT_TRUE(settings.read().hasSection("ResourceBW"));
}

TEST_F(FirstStartTest, ALaterStartLooksForNothingAndKeepsTheUsersChoice) {
    // The user's file names 0.50 while the installed chain is 2.2, so a search that ran anyway
    // would show up in the keys as well as in the launcher's count.
    test::WriteFile(settings.path(), "[Compiler]\nprcTools050=1\n");
    WriteStandInChain(dir / "bin", StandInChain::PrcTools22);
    const PreparedSettings prepared = prepare();
    EXPECT_TRUE(prepared.existed);
    EXPECT_FALSE(prepared.toolChain);
    EXPECT_EQ(launcher.created, 0);
    EXPECT_EQ(compilerSection(), "prcTools20=(none) prcTools050=1 prcTools22=(none) ");
}

// The shipped file that seeds the settings may carry Path page directories; the first
// start looks where they send the build.
TEST_F(FirstStartTest, LooksWhereTheSeededPathPageSendsTheBuild) {
    // The tools lie in palm and no bin directory is made, so the search path alone would find
    // nothing.
    WriteStandInChain(dir / "palm", StandInChain::PrcTools050);
    fs::create_directories(dir / "data");
    test::WriteFile(dir / "data" / "quillane.ini", "[Path]\nPILRC=" + (dir / "palm").string() +
                                                       "\nGCC=" + (dir / "palm").string() +
                                                       "\nUSE=1\n");
    ASSERT_TRUE(prepare().toolChain);
    EXPECT_EQ(compilerSection(), "prcTools20=0 prcTools050=1 prcTools22=0 ");
}

} // namespace
} // namespace quillane
