/*
 * Runs the program's --import-rcp switch on resource scripts and checks the project it creates,
 * its messages and the last project in the settings. Each test has two temporary directories, one
 * for the program with its data and settings, the other a working directory with copied scripts
 * and an empty New directory for results. Messages are expected on standard error, and a refused
 * import must leave existing files as they were.
 */
#include "RunProgram.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quillane::test {
namespace {

namespace fs = std::filesystem;

// The sample scripts, which are copied before use so that no test writes into the source tree.
const fs::path Fixtures = fs::path(QUILLANE_TEST_DATA) / "rcpimport";

// The program with its data in a directory of its own, so that its settings file is the
// test's; the fixtures copied into the working directory.
class ImportCommand : public ::testing::Test {
protected:
    ImportCommand() {
        const fs::path built = QUILLANE_EXE;
        std::error_code error;
        // A hard link saves copying the program but fails when the two directories are on
        // different file systems. The error code keeps that failure from throwing, and a copy is
        // made instead.
        fs::create_hard_link(built, program_.path() / "quillane", error);
        if (error)
            fs::copy_file(built, program_.path() / "quillane");
        fs::copy(built.parent_path() / "data", program_.path() / "data",
                 fs::copy_options::recursive);
        fs::copy(Fixtures, work_.path() / "src", fs::copy_options::recursive);
        fs::create_directories(work_.path() / "New");
    }

    // The child runs in the working directory, so tests can give short relative paths, and
    // messages about a script repeat them as given.
    ProgramResult import(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"--import-rcp"};
        all.insert(all.end(), args.begin(), args.end());
        return RunWithoutDisplay((program_.path() / "quillane").string(), all,
                                 work_.path().string());
    }

    TempDir program_;
    TempDir work_;
};

TEST_F(ImportCommand, CreatesTheProjectAndMakesItTheLastOne) {
    // The project to create comes last; the header between the script and the project may be left
    // out, as the other tests do.
    const ProgramResult result =
        import({"src/Everything.rcp", "src/Everything.h", "New/Every.ppp"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(fs::exists(work_.path() / "New" / "Every.ppp"));
    EXPECT_NE(result.err.find("src/Everything.rcp:66: lines not compiled under #ifdef "
                              "COLOUR_ART ... #else"),
              std::string::npos)
        << result.err;
    // The created project is reported by its full path although it was given as a relative one,
    // and the settings hold the same full path.
    EXPECT_NE(result.err.find("quillane: created " + (work_.path() / "New" / "Every.ppp").string()),
              std::string::npos)
        << result.err;
    EXPECT_EQ(result.out, "");
    const std::string settings = ReadFile(program_.path() / "quillane.ini");
    EXPECT_NE(settings.find("Last=" + (work_.path() / "New" / "Every.ppp").string()),
              std::string::npos)
        << settings;
}

TEST_F(ImportCommand, ListsWhatWentToUserDefinedWithItsLines) {
    const ProgramResult result = import({"src/Copies.rcp", "New/Copies.ppp"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("  src/Copies.rcp:4-7: TRANSLATION \"FRENCH\" ("), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("  src/Copies.rcp:17-18: WIDGETRESOURCE ID 3200 ("),
              std::string::npos)
        << result.err;
}

TEST_F(ImportCommand, AFaultNamesFileLineAndTokenAndCreatesNothing) {
    // The first line is valid and the fault is on the second, so the test also shows that a partly
    // read script leaves no project behind.
    WriteFile(work_.path() / "src" / "Bad.rcp", "STRING ID 1 \"ok\"\nSTRING ID Missing \"x\"\n");
    const ProgramResult result = import({"src/Bad.rcp", "New/Bad.ppp"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("src/Bad.rcp:2: error: unknown symbol \"Missing\""),
              std::string::npos)
        << result.err;
    EXPECT_TRUE(fs::is_empty(work_.path() / "New"));
}

TEST_F(ImportCommand, RefusesAnExistingProjectAndWrongArguments) {
    WriteFile(work_.path() / "New" / "Every.ppp", "mine");
    const ProgramResult existing = import({"src/Everything.rcp", "New/Every.ppp"});
    EXPECT_EQ(existing.exitCode, 1);
    EXPECT_NE(existing.err.find("already exists"), std::string::npos) << existing.err;
    // The old contents must survive, not merely the file.
    EXPECT_EQ(ReadFile(work_.path() / "New" / "Every.ppp"), "mine");

    // A script without a project to create is answered with the usage line and exit code 1.
    const ProgramResult alone = import({"src/Everything.rcp"});
    EXPECT_EQ(alone.exitCode, 1);
    EXPECT_NE(alone.err.find("usage: quillane --import-rcp"), std::string::npos) << alone.err;
}

} // namespace
} // namespace quillane::test
