/*
 * Tests how template files are listed, described and renamed, and how the user's template
 * directory is first filled. Each fixture test gets its own temporary directory, so it can rename
 * and overwrite files freely. Kind and picture follow from the file extension, while the
 * description is read from the file's second line and written back there. Operations that can be
 * refused return an optional problem or error, so an empty result means success.
 */
#include "core/project/TemplateList.h"

#include "core/project/TemplateDirectory.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

namespace fs = std::filesystem;

// The smallest text that counts as a template: tabs give the depth, and the description sits one
// level below Header. Tests compare whole files with it to show that nothing but the description
// changed.
std::string Template(const std::string& description) {
    return "Header\r\n\t" + description + "\r\n\t\t1\r\nAlert\r\n\tA\r\n";
}

// Keeps the order of the entries, so the comparisons check sorting too.
std::vector<std::string> Names(const std::vector<TemplateEntry>& entries) {
    std::vector<std::string> names;
    for (const TemplateEntry& entry : entries)
        names.push_back(entry.fileName);
    return names;
}

class TemplateListTest : public ::testing::Test {
protected:
    TemplateListTest() {
        // Includes an extension in capitals, an unlisted kind (.qlz) and a file that is no
        // template. The folder named like an alert template must not appear in a list.
        for (const char* name : {"b.qla", "a.qla", "Form.qlf", "Menu.qlm", "Up.QLA", "Odd.qlz",
                                 "Notes.txt", "s.qls", "p.qlb", "c.qlc"})
            test::WriteFile(dir / name, Template(std::string("About ") + name));
        fs::create_directory(dir / "Folder.qla");
    }
    test::TempDir dir;
};

TEST_F(TemplateListTest, EachTypeListsItsFilesSortedByName) {
    struct Case {
        int type;
        std::vector<std::string> names;
    };
    // Sorting goes by character code, so capitals come first and Up.QLA precedes a.qla. The full
    // list takes Odd.qlz, although no single type does, and leaves out Notes.txt.
    const Case cases[] = {
        {TemplateAll,
         {"Form.qlf", "Menu.qlm", "Odd.qlz", "Up.QLA", "a.qla", "b.qla", "c.qlc", "p.qlb",
          "s.qls"}},
        {TemplateAlerts, {"Up.QLA", "a.qla", "b.qla"}},
        {TemplateForms, {"Form.qlf"}},
        {TemplateMenus, {"Menu.qlm"}},
        {TemplateStrings, {"s.qls"}},
        {TemplateBitmaps, {"p.qlb"}},
        {TemplateCategories, {"c.qlc"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(ListTemplates(dir.path(), c.type)), c.names)
            << TemplateTypeNames[static_cast<std::size_t>(c.type)];
}

TEST_F(TemplateListTest, ItemsShowTheirPictureAndTheDescriptionOfLineOne) {
    const std::vector<TemplateEntry> alerts = ListTemplates(dir.path(), TemplateAlerts);
    // Fatal, because the next check reads the first entry.
    ASSERT_EQ(alerts.size(), 3u);
    EXPECT_EQ(alerts[0], (TemplateEntry{"Up.QLA", 2, "About Up.QLA"}));
    // The extension counts in any case. An unknown one gives -1, and so does "qlf" without a dot.
    const std::pair<const char*, int> pictures[] = {
        {"x.qlf", 0}, {"x.QLM", 1}, {"x.qla", 2},  {"x.qls", 3},
        {"x.qlb", 4}, {"x.qlc", 5}, {"x.qlz", -1}, {"qlf", -1},
    };
    for (const auto& [name, picture] : pictures)
        EXPECT_EQ(TemplatePicture(name), picture) << name;
    // A file that does not begin with Header has no description, even though its second line is
    // indented like one; it reads the same as a file that does not exist.
    test::WriteFile(dir / "Plain.qla", "Not an export\r\n\tat all\r\n");
    EXPECT_EQ(ReadTemplateDescription(dir / "Plain.qla"), "");
    EXPECT_EQ(ReadTemplateDescription(dir / "Missing.qla"), "");
}

TEST(TemplateNameProblem, RefusesWhatNoSystemTakesAsAFileName) {
    // Besides separators and reserved characters, this covers names that are empty or blank,
    // control characters and a dot at the end.
    for (const char* bad : {"", "  ", ".", "..", "a/b.qla", "a\\b.qla", "a:b", "a*", "a?", "a\"",
                            "a<", "a>", "a|", "tab\there", "dot."})
        EXPECT_NE(TemplateNameProblem(bad), std::nullopt) << bad;
    // Dots and blanks inside a name and letters beyond ASCII are accepted.
    for (const char* good : {"About.qlf", "My template.qla", "v1.2 dialog.qlf", "Ünïcode.qlm"})
        EXPECT_EQ(TemplateNameProblem(good), std::nullopt) << good;
}

TEST_F(TemplateListTest, RenamingKeepsTheKindAndNeverReplacesAFile) {
    struct Case {
        const char* to;
        const char* result;
        bool refused;
    };
    // The rows build on each other. The file a.qla becomes Warning.qla and then Caution.qla,
    // accepts its own name again, and keeps it through the three refusals.
    const Case cases[] = {
        {"Warning.qla", "Warning.qla", false},
        {"Caution", "Caution.qla", false}, // no extension: the file's own
        {"Caution.qla", "Caution.qla", false},
        {"b.qla", "Caution.qla", true},        // an existing file
        {"Caution.qlf", "Caution.qla", true},  // another kind
        {"bad/name.qla", "Caution.qla", true}, // no file name
    };
    std::string name = "a.qla";
    for (const Case& c : cases) {
        const TemplateRename renamed = RenameTemplate(dir.path(), name, c.to);
        EXPECT_EQ(renamed.fileName, c.result) << c.to;
        EXPECT_EQ(renamed.problem.has_value(), c.refused) << c.to;
        // The returned name must lead to a file after a refusal too, so a caller can go on using
        // it.
        EXPECT_TRUE(fs::exists(dir / renamed.fileName)) << c.to;
        name = renamed.fileName;
    }
    // The refused rename left the other file's content alone, and the renamed file still has its
    // own.
    EXPECT_EQ(test::ReadFile(dir / "b.qla"), Template("About b.qla"));
    EXPECT_EQ(test::ReadFile(dir / name), Template("About a.qla"));
}

TEST_F(TemplateListTest, TheDescriptionIsWrittenBackOnOneLine) {
    const fs::path path = dir / "a.qla";
    // The line break becomes a blank, and the blanks and the tab at the ends are cut. A break left
    // in the text would add a line to the file and shift its structure.
    EXPECT_EQ(WriteTemplateDescription(path, "  A two\nline note\t"), std::nullopt);
    EXPECT_EQ(test::ReadFile(path), Template("A two line note"));
    EXPECT_EQ(ReadTemplateDescription(path), "A two line note");
    test::WriteFile(dir / "Plain.qla", "Plain text\r\n");
    // Without a Header line there is no place for a description, so the write is refused and the
    // file keeps its bytes.
    EXPECT_NE(WriteTemplateDescription(dir / "Plain.qla", "x"), std::nullopt);
    EXPECT_EQ(test::ReadFile(dir / "Plain.qla"), "Plain text\r\n");
}

class TemplateDirectoryTest : public ::testing::Test {
protected:
    // Only the shipped folder is made here; the tests decide whether anything exists at the
    // target.
    TemplateDirectoryTest() {
        fs::create_directories(dir / "shipped");
        test::WriteFile(dir / "shipped" / "About.qlf", "shipped about");
        test::WriteFile(dir / "shipped" / "Edit.qlm", "shipped edit");
    }
    test::TempDir dir;
};

TEST_F(TemplateDirectoryTest, LiesBesideTheSettingsFile) {
    // Worked out from the path alone: the file name is replaced by Template.
    EXPECT_EQ(TemplateDirectoryFor("/home/u/.config/quillane/quillane.ini"),
              fs::path("/home/u/.config/quillane/Template"));
}

// Seeded once, when it is made: the user's changes and deletions survive every later use.
TEST_F(TemplateDirectoryTest, IsSeededWhenItIsMadeAndLeftToTheUserAfter) {
    // The parent folder "config" does not exist either, so preparing has to create both levels.
    const fs::path templates = dir / "config" / "Template";
    // False means that no error came back, not that nothing was done.
    EXPECT_FALSE(PrepareTemplateDirectory(templates, dir / "shipped"));
    EXPECT_EQ(test::ReadFile(templates / "About.qlf"), "shipped about");
    EXPECT_EQ(test::ReadFile(templates / "Edit.qlm"), "shipped edit");
    test::WriteFile(templates / "About.qlf", "mine");
    fs::remove(templates / "Edit.qlm");
    // The second call finds the directory in place and copies nothing, so the edited file stays
    // and the deleted one does not return.
    EXPECT_FALSE(PrepareTemplateDirectory(templates, dir / "shipped"));
    EXPECT_EQ(test::ReadFile(templates / "About.qlf"), "mine");
    EXPECT_FALSE(fs::exists(templates / "Edit.qlm"));
}

TEST_F(TemplateDirectoryTest, AFolderThatCannotBeMadeIsAnError) {
    // A regular file takes the name of the parent folder, so no directory can be created below it.
    test::WriteFile(dir / "config", "a file where the folder would go");
    EXPECT_TRUE(PrepareTemplateDirectory(dir / "config" / "Template", dir / "shipped"));
}

} // namespace
} // namespace quillane
