#include "core/pipeline/CleanFiles.h"

#include "BuildTestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quillane {
namespace {

using test::RecordingReporter;
using test::TempDirectory;
namespace fs = std::filesystem;

class CleanFilesTest : public testing::Test {
protected:
    void SetUp() override {
        test::MakeProject(project, dir.path(), "Hello", {"main.c", "boot.s"}, {"tools.o"});
        for (const char* name : {"Hello.prc", "Hello", "main.o", "Hello.~pp", "notes.txt",
                                 "main.~c", "boot.s", "tools.o"})
            dir.write(name, "x");
    }

    TempDirectory dir;
    Project project;
    RecordingReporter messages;
};

TEST_F(CleanFilesTest, DialogListsToolChainFilesAndChoices) {
    struct Case {
        const char* name;
        CleanChoices choices;
        std::vector<std::string> listed;
    };
    const std::vector<Case> cases = {
        {"Default", {false, true}, {"main.o", "Hello", "Hello.prc"}},
        {"WithBackups", {true, true}, {"main.o", "Hello.~pp", "main.~c", "Hello", "Hello.prc"}},
        {"WithoutProgram", {false, false}, {"main.o", "Hello"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CollectCleanFiles(project, false, c.choices), c.listed) << c.name;
    EXPECT_TRUE(dir.exists("main.o"));
}

TEST_F(CleanFilesTest, SilentCleanDeletesWhatItListsAndKeepsTheRest) {
    dir.write("Hello.code.1.sym", "x");
    dir.write("tver0001.bin", "x");
    dir.write("code0000.Hello.grc", "x");
    dir.write("Hello-sections.ld", "x");
    std::vector<std::string> listed = CollectCleanFiles(project, true, {true, false});
    EXPECT_EQ(listed, (std::vector<std::string>{"tver0001.bin", "code0000.Hello.grc", "main.o",
                                                "Hello-sections.ld", "Hello.code.1.sym", "Hello",
                                                "Hello.prc"}));
    for (const std::string& name : listed)
        EXPECT_FALSE(dir.exists(name)) << name;
    for (const char* kept : {"Hello.~pp", "main.~c", "notes.txt", "boot.s", "tools.o"})
        EXPECT_TRUE(dir.exists(kept)) << kept;
}

TEST_F(CleanFilesTest, ReadOnlyHiddenAndDirectoriesAreNeverListed) {
    dir.write("util.o", "x");
    fs::permissions(dir.file("util.o"), fs::perms::owner_write, fs::perm_options::remove);
    dir.write(".hidden.o", "x");
    fs::create_directory(dir.file("objects.o"));
    EXPECT_EQ(CollectCleanFiles(project, true),
              (std::vector<std::string>{"main.o", "Hello", "Hello.prc"}));
    EXPECT_TRUE(dir.exists("util.o"));
    EXPECT_TRUE(dir.exists(".hidden.o"));
    EXPECT_TRUE(dir.exists("objects.o"));
}

TEST_F(CleanFilesTest, ClosedProjectDoesNothing) {
    project.projectOpen = false;
    EXPECT_TRUE(CollectCleanFiles(project, true).empty());
    EXPECT_TRUE(dir.exists("main.o"));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CleanFilesTest, UnusableDirectoryIsReported) {
    project.directory = dir.file("no-such-directory");
    EXPECT_TRUE(CollectCleanFiles(project, true).empty());
    EXPECT_EQ(messages.messages, (std::vector<RecordingReporter::Message>{
                                     {MessageError, "Error Changing Directory"}}));
}

TEST_F(CleanFilesTest, DialogDeletesTheListAndShowsNames) {
    std::vector<std::string> listed = CollectCleanFiles(project, false);
    DeleteCleanFiles(project, listed);
    EXPECT_TRUE(CollectCleanFiles(project, false).empty());
    EXPECT_EQ(CleanProjectLabel(project), dir.file("Hello"));
    EXPECT_EQ(CleanDisplayName(project, "main.o", true), dir.file("main.o"));
    EXPECT_EQ(CleanDisplayName(project, "main.o", false), "main.o");
}

} // namespace
} // namespace quillane
