/*
 * Checks that the popups of an exported menu are appended to an existing one, first through
 * ImportMenuPopups on plain text and then through the designer's importFile on a file. ExportText
 * supplies the well-formed export, and the failing cases are variations of it or short texts of
 * their own. The direct tests look at the resulting nodes, IDs and flags; the designer tests add
 * undo, error messages and what happens to the file on disk.
 */
#include "core/resedit/MenuImport.h"

#include "core/resedit/MenuTestSupport.h"
#include "support/TempDir.h"

namespace quillane::menu_test {
namespace {

// An export of a menu with two popups of three items.
std::string ExportText(const std::string& kind = "Menu") {
    // Leading tabs give the level: a header block, then the menu kind at level 0, its name, its ID
    // and popups, the items, and each item's ID, caption and shortcut at level 4. A line of four
    // tabs and nothing else is an empty shortcut, as for "Sep" and "Tips", and still counts as a
    // node.
    const char* lines[] = {
        "Header",          "\tQuillane",   "\t\t1",         kind.c_str(),   "\tMenu1500",
        "\t\t1500",        "\t\tFile",     "\t\t\tNew",     "\t\t\t\t1501", "\t\t\t\tNew",
        "\t\t\t\tN",       "\t\t\tOpen",   "\t\t\t\t1502",  "\t\t\t\tOpen", "\t\t\t\to",
        "\t\t\tSep",       "\t\t\t\t1503", "\t\t\t\t-",     "\t\t\t\t",     "\t\tHelp",
        "\t\t\tAbout",     "\t\t\t\t1504", "\t\t\t\tAbout", "\t\t\t\tA",    "\t\t\tTips",
        "\t\t\t\t1505",    "\t\t\t\tTips", "\t\t\t\t",      "\t\t\tMore",   "\t\t\t\t1506",
        "\t\t\t\tMore...", "\t\t\t\tM",
    };
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

class MenuImportTest : public MenuTest {};

TEST_F(MenuImportTest, AppendsEveryPopupWithFreshIdsWhenAsked) {
    StandardMenu();
    for (bool newIds : {true, false}) {
        // Both passes start from the same tree, counter and flags, so the second is not affected
        // by IDs the first one used.
        test.section(SectionMenus).clearChildren();
        StandardMenu();
        test.project.nextAutoId = 2000;
        ClearFlags();
        const MenuImportResult result = ImportMenuPopups(test.project, *menu, ExportText(), newIds);
        EXPECT_EQ(result.problem, std::nullopt);
        EXPECT_EQ(result.popups, 2);
        EXPECT_EQ(result.items, 6);
        ASSERT_EQ(menu->childCount(), 5u) << "ID, two popups of its own, two imported";
        EXPECT_EQ(menu->child(0).text(), "1100") << "the menu keeps its ID";
        EXPECT_EQ(menu->child(3).text(), "File");
        EXPECT_EQ(menu->child(4).text(), "Help");
        const ProjectNode& file = menu->child(3);
        ASSERT_EQ(file.childCount(), 3u);
        // With new IDs the six items take 2000 to 2005 in file order, so "New" gets the first and
        // "More" the last. Otherwise 1501 to 1506 are kept and the counter does not move.
        const std::string first = newIds ? "2000" : "1501";
        EXPECT_EQ(SubtreeText(file.child(0)), "New\n\t" + first + "\n\tNew\n\tN\n");
        EXPECT_EQ(SubtreeText(file.child(1)),
                  "Open\n\t" + std::string(newIds ? "2001" : "1502") + "\n\tOpen\n\to\n");
        EXPECT_EQ(file.child(2).child(1).text(), "-");
        EXPECT_EQ(menu->child(4).child(2).child(0).text(), newIds ? "2005" : "1506");
        EXPECT_EQ(test.project.nextAutoId, newIds ? 2006 : 2000);
        // Set in both passes: imported items bring IDs into the project even when no new ones are
        // handed out.
        EXPECT_TRUE(test.project.idsChanged);
    }
}

TEST_F(MenuImportTest, ItemsShortOfChildrenAreCompleted) {
    StandardMenu();
    // "Bare" has no children and "IdOnly" has just its ID.
    const std::string text =
        "Header\r\n\tQuillane\r\n\t\t1\r\nMenu\r\n\tM\r\n\t\t1\r\n\t\tP\r\n\t\t\tBare\r\n"
        "\t\t\tIdOnly\r\n\t\t\t\t77\r\n";
    ImportMenuPopups(test.project, *menu, text, false);
    const ProjectNode& popup = menu->child(3);
    // The missing ID comes from the automatic counter even though new IDs were not asked for,
    // while 77 is kept. Caption and shortcut become empty nodes, so both items end up with the
    // usual three children.
    EXPECT_EQ(SubtreeText(popup),
              "P\n\tBare\n\t\t2000\n\t\t\n\t\t\n\tIdOnly\n\t\t77\n\t\t\n\t\t\n");
}

// One text that must be turned down, with the name used in failure messages.
struct RefusedCase {
    const char* what;
    std::string text;
};

TEST_F(MenuImportTest, FilesThatAreNoMenuExportAddNothing) {
    // The first is a complete export whose only flaw is its kind. The fourth jumps from level 0 to
    // level 3, and the last names the kind but has no node below it to take popups from.
    const RefusedCase cases[] = {
        {"an alert export", ExportText("Alert")},
        {"no header", "Menu\r\n\tM\r\n\t\t1\r\n"},
        {"empty", ""},
        {"a level skipped", "Header\r\n\t\t\tQuillane\r\n"},
        {"no menu node", "Header\r\n\tQuillane\r\n\t\t1\r\nMenu\r\n"},
    };
    StandardMenu();
    const std::string before = TreeText();
    for (const RefusedCase& c : cases) {
        const MenuImportResult result = ImportMenuPopups(test.project, *menu, c.text, true);
        // The reason is returned to the caller, and the tree must be untouched even where the text
        // was partly readable.
        EXPECT_NE(result.problem, std::nullopt) << c.what;
        EXPECT_EQ(result.popups, 0) << c.what;
        EXPECT_EQ(TreeText(), before) << c.what;
        EXPECT_FALSE(test.project.resourcesChanged) << c.what;
    }
}

TEST_F(MenuImportTest, TheDesignerImportsAFileAsOneStep) {
    test::TempDir dir;
    const auto path = (dir / "Extra.qlm").string();
    test::WriteFile(path, ExportText());
    StandardMenu();
    Open();
    const std::string before = MenuText();
    designer->importFile(path, true);
    // Imported popups go after the existing ones, and a second "File" is neither merged nor
    // renamed.
    EXPECT_EQ(designer->sketch().titles,
              (std::vector<std::string>{"File", "Edit", "File", "Help"}));
    EXPECT_TRUE(reporter.silent());
    // One undo removes both popups, which also leaves the history empty for the last check.
    designer->undo();
    EXPECT_EQ(MenuText(), before);

    designer->importFile((dir / "Missing.qlm").string(), true);
    EXPECT_EQ(MenuText(), before);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageError);
    EXPECT_NE(reporter.messages[0].text.find("Missing.qlm"), std::string::npos);
    EXPECT_FALSE(designer->canUndo()) << "a failed import is no step";
}

// A file with blanks at line ends is repaired on disk first, as every import does.
TEST_F(MenuImportTest, TheFileIsBroughtToTheCurrentFormatFirst) {
    test::TempDir dir;
    const auto path = (dir / "Old.qlm").string();
    std::string text = ExportText();
    // The search text is 8 characters long: two tabs, "File" and the line end. Two blanks are put
    // before that line end.
    text.replace(text.find("\t\tFile\r\n"), 8, "\t\tFile  \r\n");
    test::WriteFile(path, text);
    StandardMenu();
    Open();
    designer->importFile(path, false);
    EXPECT_EQ(menu->child(3).text(), "File");
    // Compared with the undamaged export, so the repair took out the blanks and left the rest of
    // the file, line ends included, as it was.
    EXPECT_EQ(test::ReadFile(path), ExportText());
    EXPECT_TRUE(std::filesystem::exists(dir / "Old.err")) << "the original is kept";
}

} // namespace
} // namespace quillane::menu_test
