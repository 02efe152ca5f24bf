/*
 * Runs the program with no display and checks what a person at a terminal gets: the usage text
 * with success, or an error that names the missing display.
 */
#include "RunProgram.h"

#include <gtest/gtest.h>

namespace quillane::test {
namespace {

TEST(CommandLine, UsageWithoutDisplayPrintsPlainTextAndSucceeds) {
    // The switch must work alone and after a project name, and the text is compared whole,
    // spelling and tabs included.
    for (const auto& args : std::vector<std::vector<std::string>>{{"-?"}, {"Game.ppp", "-?"}}) {
        ProgramResult r = RunWithoutDisplay(QUILLANE_EXE, args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, "Quillane command paramaters:\n\nQuillane ProjectFile.ppp [-?][-g]\n\n"
                         "-? \t\tThis message.\n-g \t\tGenerate resource file and resource "
                         "header.\n");
    }
}

TEST(CommandLine, OpeningTheIdeWithoutDisplaySaysSoAndFails) {
    ProgramResult r = RunWithoutDisplay(QUILLANE_EXE, {"Game.ppp"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("needs a display"), std::string::npos) << r.err;
}

} // namespace
} // namespace quillane::test
