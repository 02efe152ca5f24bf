/*
 * Saves and loads the recently opened projects and files, and the last project, through an IniFile
 * on a temporary path. Each list slot has its own numbered key, such as Project_0 or File_3, so
 * slots are written and read independently.
 */
#include "core/shell/ReopenLists.h"

#include "core/shell/SettingsFixtures.h"

namespace quillane {
namespace {

class ReopenListsTest : public SettingsDirTest {};

TEST_F(ReopenListsTest, OnlyNonEmptyEntriesAreWrittenAndOthersKeepTheirKeys) {
    // Slot 3 of the files stays empty in the lists saved below. Writing it would blank this key;
    // skipping it keeps the old path, which the later load returns. New keys go after it.
    writeText("[LastOpen]\nFile_3=/old/kept.c\n");
    IniFile file(path());
    ReopenLists lists;
    lists.projects[0] = "/p/Game.ppp";
    lists.projects[1] = "/p/Tool.ppp";
    lists.files[0] = "/p/main.c";
    ASSERT_TRUE(SaveReopenLists(file, lists).ok);
    EXPECT_EQ(readText(), "[LastOpen]\nFile_3=/old/kept.c\nProject_0=/p/Game.ppp\n"
                          "Project_1=/p/Tool.ppp\nFile_0=/p/main.c\n");

    ReopenLists read = LoadReopenLists(file);
    EXPECT_EQ(read.projects[1], "/p/Tool.ppp");
    EXPECT_EQ(read.projects[2], "");
    EXPECT_EQ(read.files[0], "/p/main.c");
    EXPECT_EQ(read.files[3], "/old/kept.c");
}

TEST_F(ReopenListsTest, LastProjectRoundTrips) {
    IniFile file(path());
    EXPECT_EQ(LoadLastProject(file), "");
    ASSERT_TRUE(SaveLastProject(file, "/home/me/My Game.ppp").ok);
    EXPECT_EQ(LoadLastProject(file), "/home/me/My Game.ppp");
    EXPECT_EQ(readText(), "[Project]\nLast=/home/me/My Game.ppp\n");
}

} // namespace
} // namespace quillane
