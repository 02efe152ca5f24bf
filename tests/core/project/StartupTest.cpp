/*
 * Tests two things that matter when the program starts: the lists of recently opened files, and
 * the plan made from the command line and the last project. Paths go into a RecentList, are stored
 * in and read from an INI file, and become menu entries. PlanStartup takes two arguments and the
 * last project and returns what to open, whether to show the usage text and whether to store the
 * window position. Its tests need real files, because the plan depends on what exists on disk.
 */
#include "ProjectFixtures.h"
#include "core/project/CommandLine.h"
#include "core/project/RecentLists.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

TEST(RecentListTest, MostRecentFirstWithoutDuplicatesCutAtTen) {
    RecentList list;
    // Adding A again moves it to the front instead of storing it twice.
    for (const char* path : {"A", "B", "A"})
        AddToRecentList(list, path);
    EXPECT_EQ(list, (RecentList{"A", "B"}));
    // Twelve more paths push out A and B and then P0 and P1, which leaves P11 to P2.
    for (int i = 0; i < 12; ++i)
        AddToRecentList(list, "P" + std::to_string(i));
    ASSERT_EQ(list.size(), RecentListSize);
    EXPECT_EQ(list.front(), "P11");
    EXPECT_EQ(list.back(), "P2");
    AddToRecentList(list, "P5");
    EXPECT_EQ(list.front(), "P5");
    EXPECT_EQ(list.size(), RecentListSize);
    // Entries are compared with regard to case: p5 is a new entry and pushes P5 to the second
    // place.
    AddToRecentList(list, "p5");
    EXPECT_EQ(list[1], "P5");
}

TEST(RecentListTest, LoadsAndSavesTheLastOpenKeys) {
    test::TempDir dir;
    // The keys have a gap at 1 and a repeated path at 3. Loading passes over the gap and keeps the
    // path at its first place; saving then numbers the entries without gaps.
    test::WriteFile(dir / "read.ini", "[LastOpen]\nProject_0=/a.ppp\nProject_2=/b.ppp\n"
                                      "Project_3=/a.ppp\nFile_9=/main.c\n");
    const RecentLists lists = LoadRecentLists(IniFile(dir / "read.ini"));
    EXPECT_EQ(lists.projects, (RecentList{"/a.ppp", "/b.ppp"}));
    EXPECT_EQ(lists.files, (RecentList{"/main.c"}));

    IniFile saved(dir / "saved.ini");
    SaveRecentLists(saved, lists);
    // Read while the IniFile is still alive, so the save itself must have put the text on disk.
    EXPECT_EQ(test::ReadFile(dir / "saved.ini"),
              "[LastOpen]\nProject_0=/a.ppp\nProject_1=/b.ppp\nFile_0=/main.c\n");
}

TEST(RecentListTest, ReopenMenuSeparatesProjectsFromFiles) {
    // The empty text is the separator. It appears only between two lists that both have entries,
    // so a menu never starts or ends with one.
    EXPECT_EQ(ReopenMenuEntries({{"/a.ppp", "/b.ppp"}, {"/main.c"}}),
              (std::vector<std::string>{"/a.ppp", "/b.ppp", "", "/main.c"}));
    EXPECT_EQ(ReopenMenuEntries({{}, {"/main.c"}}), std::vector<std::string>{"/main.c"});
    EXPECT_TRUE(ReopenMenuEntries({}).empty());
}

TEST(RecentListTest, ProjectEntriesByExtensionInAnyCase) {
    EXPECT_TRUE(IsProjectEntry("/x/Game.ppp"));
    EXPECT_TRUE(IsProjectEntry("/x/Game.PpP"));
    EXPECT_FALSE(IsProjectEntry("/x/main.c"));
    // The dot is part of the extension, so a bare "ppp" does not count.
    EXPECT_FALSE(IsProjectEntry("ppp"));
}

// An empty argument or last path stands for one that was not given.
struct StartupCase {
    std::string name;
    std::string argument1;
    std::string argument2;
    std::string last;
    std::string opens; // the project path planned, empty for none
    bool usage;
    bool storePosition;
};

TEST(PlanStartupTest, ArgumentsAndTheLastProject) {
    test::TempDir dir;
    const std::string game = (dir / "Game.ppp").string();
    // Only Game.ppp is created; Missing.ppp never exists, which is what tells the two apart for
    // the plan.
    test::WriteFile(game, "x");
    const std::string missing = (dir / "Missing.ppp").string();
    const std::string folder = dir.path().string();
    // The last project is used only when there is no argument at all: neither "-g" alone nor a
    // missing project falls back to it. The position is not stored when a switch follows a
    // project, while "-?" or "-g" as the first argument still stores it.
    const std::vector<StartupCase> cases = {
        {"no arguments, last project", "", "", game, game, false, true},
        {"no arguments, last gone", "", "", missing, "", false, true},
        {"project given", game, "", missing, game, false, true},
        {"generate", game, "-g", "", game, false, false},
        {"usage alone", "-?", "", game, "", true, true},
        {"usage as switch", game, "-?", "", game, true, false},
        {"generate without project", "-g", "", game, "", false, true},
        {"missing project with generate", missing, "-g", game, "", false, false},
        // A folder given by the user is opened, so that the user learns it is no project
        // file; a last project that became a folder is passed over quietly.
        {"directory given", folder, "", "", folder, false, true},
        {"last project now a directory", "", "", folder, "", false, true},
    };
    for (const StartupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const StartupPlan plan = PlanStartup(c.argument1, c.argument2, c.last);
        EXPECT_EQ(plan.projectPath, c.opens);
        EXPECT_EQ(plan.showUsage, c.usage);
        EXPECT_EQ(plan.storeWindowPosition, c.storePosition);
    }
}

TEST(PlanStartupTest, RelativeProjectBecomesAFullPath) {
    test::TempDir dir;
    test::WriteFile(dir / "Rel.ppp", "x");
    // The current directory belongs to the whole process. It is set back before the check and
    // before the temporary directory is removed, so later tests do not run from a deleted folder.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const StartupPlan plan = PlanStartup("Rel.ppp", "", "");
    std::filesystem::current_path(previous);
    EXPECT_EQ(plan.projectPath, (dir / "Rel.ppp").string());
}

} // namespace
} // namespace quillane
