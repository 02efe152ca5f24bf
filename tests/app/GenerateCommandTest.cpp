#include "RunProgram.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quillane::test {
namespace {

namespace fs = std::filesystem;

const fs::path Sources = fs::path(QUILLANE_TEST_DATA).parent_path().parent_path();

// Removes one line, with its CR LF, from a project file.
void RemoveLine(const fs::path& file, const std::string& line) {
    std::string text = ReadFile(file);
    const std::size_t at = text.find("\r\n" + line + "\r\n");
    ASSERT_NE(at, std::string::npos) << line;
    text.erase(at, line.size() + 2);
    WriteFile(file, text);
}

// A copy of the Hello sample and a copy of the program whose settings file (beside it)
// does not exist yet.
class GenerateCommandTest : public testing::Test {
protected:
    void SetUp() override {
        fs::copy(Sources / "examples" / "Hello", project);
        fs::create_directory(dir / "bin");
        fs::copy_file(QUILLANE_EXE, program);
    }
    std::string projectFile() const { return (project / "Hello.ppp").string(); }

    TempDir dir;
    fs::path project = dir / "Hello";
    fs::path program = dir / "bin" / "quillane";
};

// A message box would wait for a person for ever: -g takes the path without windows even
// where windows could open.
TEST_F(GenerateCommandTest, NeverWaitsForAPersonWithOrWithoutADisplay) {
    fs::remove(project / "HelloFont.txt");
    for (bool display : {true, false}) {
        SCOPED_TRACE(display ? "with a display" : "without a display");
        fs::remove(project / "Hello.rcp");
        const std::vector<std::string> args{projectFile(), "-g"};
        const ProgramResult r =
            display ? RunWithDisplay(program.string(), args, dir.path().string(), 60)
                    : RunWithoutDisplay(program.string(), args, dir.path().string());
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out,
                  "--- Generate Resources...\n--- Generate Resources Header...\n--- Done ---\n");
        EXPECT_EQ(r.err, "Error opening custom font file: HelloFont.txt\n");
        EXPECT_TRUE(fs::exists(project / "Hello.rcp"));
        EXPECT_TRUE(fs::exists(project / "Hello.h"));
    }
    const ProgramResult missing = RunWithDisplay(
        program.string(), {(dir / "Missing.ppp").string(), "-g"}, dir.path().string(), 60);
    ASSERT_FALSE(missing.timedOut);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("does not exists"), std::string::npos) << missing.err;
}

// Shared IDs do not stop -g: they are warnings on standard error, beside the other messages,
// and the script is written.
TEST_F(GenerateCommandTest, SharedIdsAreWarningsOnStandardError) {
    std::string text = ReadFile(project / "Hello.ppp");
    const std::string checkBox = "\t\t1009,CheckBox1009,4,";
    ASSERT_NE(text.find(checkBox), std::string::npos);
    text.replace(text.find(checkBox), checkBox.size(), "\t\t1005,CheckBox1009,4,");
    WriteFile(project / "Hello.ppp", text);
    const ProgramResult r =
        RunWithoutDisplay(program.string(), {projectFile(), "-g"}, dir.path().string());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "--- Generate Resources...\n--- Generate Resources Header...\n--- Done ---\n");
    EXPECT_EQ(r.err, "Hello.ppp: warning: Form Form1004, Check Box CheckBox1009 shares the ID "
                     "1005 with Button Button1005\n");
    EXPECT_NE(ReadFile(project / "Hello.rcp").find("CHECKBOX \"Beep first\" ID CheckBox1009"),
              std::string::npos);
}

// What opening a project writes in the IDE, the commands without windows write too: the
// user-defined files of a converted project, the definition file and the last project.
TEST_F(GenerateCommandTest, CommandsWithoutWindowsDoTheFileWorkOfTheIde) {
    const std::string definition = ReadFile(project / "Hello.def");
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"-g"}, std::vector<std::string>{"--build", "0"}}) {
        SCOPED_TRACE(command.front());
        fs::remove_all(project);
        fs::remove(dir / "bin" / "quillane.ini");
        fs::copy(Sources / "examples" / "Hello", project);
        // A project from before the user-defined files.
        for (const char* file : {"UserDefined.rcp", "UserDefined.h", "Hello.def"})
            fs::remove(project / file);
        RemoveLine(project / "Hello.ppp", "\tUserDefined.rcp");
        RemoveLine(project / "Hello.ppp", "\tUserDefined.h");

        std::vector<std::string> args{projectFile()};
        args.insert(args.end(), command.begin(), command.end());
        const ProgramResult r = RunWithoutDisplay(program.string(), args, dir.path().string());
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(ReadFile(project / "UserDefined.rcp"),
                  "//..................................................... User Defined RCP\r\n");
        EXPECT_EQ(ReadFile(project / "UserDefined.h"),
                  "//..................................................... User Defined H\r\n");
        EXPECT_EQ(ReadFile(project / "Hello.def"), definition);
        const std::string settings = ReadFile(dir / "bin" / "quillane.ini");
        EXPECT_NE(settings.find("[Project]\nLast=" + projectFile() + "\n"), std::string::npos)
            << settings;
        EXPECT_NE(settings.find("Project_0=" + projectFile()), std::string::npos) << settings;
    }
}

} // namespace
} // namespace quillane::test
