/*
 * Checks creating a project on disk and editing the resources in its tree. NewProjectTest lays out
 * a temporary folder with template bitmaps and a starter source, from which create() builds a
 * project; ResourceOperationsTest begins each test with such a project, named Game. Messages land
 * in a recording reporter, which also supplies the answers to questions. Resource IDs come from
 * one running counter in the project, so the expected numbers depend on the order of calls within
 * a test.
 */
#include "core/project/NewProject.h"
#include "core/project/ProjectSideFiles.h"
#include "core/project/ResourceOperations.h"
#include "core/project/Sections.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

using test::ReadFile;
using test::RecordingReporter;
using test::TempDir;
using test::WriteFile;

// Takes direct children only, so one comparison covers the number, order and text of a node's
// fields.
std::vector<std::string> childTexts(const ProjectNode& node) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < node.childCount(); ++i)
        texts.push_back(node.child(i).text());
    return texts;
}

class NewProjectTest : public ::testing::Test {
protected:
    // Writes eight bitmaps whose content is "BM" plus the suffix, so a copy can be traced to its
    // template: Quillane256.bmp holds "BM256".
    NewProjectTest() {
        std::filesystem::create_directory(templates / "");
        for (std::string infix : {"", "Small"})
            for (std::string suffix : {"", "4", "16", "256"})
                WriteFile(templates / ("Quillane" + infix + suffix + ".bmp"), "BM" + suffix);
        WriteFile(templates / "Quillane.ptr", "starter source");
    }
    // The project file lies directly in dir, so the starter files named after it are created there
    // too. autoId is the first ID handed out.
    void create(const std::string& name, int autoId = 1001) {
        CreateProjectContent(project, (dir / (name + ".ppp")).string(), templates.string(), autoId);
    }
    // The path of templates is computed from dir, and members are built in the order of
    // declaration, so dir must stay first.
    TempDir dir;
    std::filesystem::path templates = dir / "templates";
    RecordingReporter reporter;
    Project project;
};

// Counting from 1001, the program takes 1001, 1002 and 1003 for its fields 1, 5 and 9. The form
// then gets 1004 and its button 1005, which leaves the counter at 1006.
TEST_F(NewProjectTest, CounterExampleGivesTheProgramIdsThenTheFirstFormAndButton) {
    create("Game");
    const ProjectNode& program = project.tree.program();
    // Stops the test here if fields are missing, since the checks below reach them by index.
    ASSERT_EQ(program.childCount(), 15u);
    EXPECT_EQ(program.child(1).text(), "1001");
    EXPECT_EQ(program.child(5).text(), "1002");
    EXPECT_EQ(program.child(9).text(), "1003");
    EXPECT_EQ(program.child(6).text(), "Game");
    EXPECT_EQ(childTexts(program).at(12), "1");
    EXPECT_EQ(program.child(14).text(), "My Programs");
    const ProjectNode& form = project.tree.section(SectionForms).child(0);
    EXPECT_EQ(form.text(), "Form1004");
    EXPECT_EQ(form.imageIndex(), ImageForm);
    // The form's own record is the first child and its button the second, on the same level. Each
    // record starts with its ID, and the trailing comma belongs to the format.
    EXPECT_EQ(childTexts(form), (std::vector<std::string>{
                                    "1004,Form1004,0,0,0,160,160,1,0,0,0,0,0,0,Form,",
                                    "1005,Button1005,1,40,40,37,12,1,1,0,1,1,0,0,0,0,Button,"}));
    EXPECT_EQ(project.nextAutoId, 1006);
    // The starter files are already on disk by now, yet the project itself still counts as
    // unsaved.
    EXPECT_TRUE(project.unsavedNewProject);
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(NewProjectTest, CopiesStarterFilesAndListsTheIconsWithTheirChildren) {
    create("Game");
    // Fields 7 and 8 of the program hold the large and the small icons, one child node for each
    // bitmap file.
    const ProjectNode& large = project.tree.program().child(7);
    ASSERT_EQ(large.childCount(), 4u);
    EXPECT_EQ(childTexts(large),
              (std::vector<std::string>{"Game.bmp", "Game4.bmp", "Game16.bmp", "Game256.bmp"}));
    EXPECT_EQ(childTexts(project.tree.program().child(8)),
              (std::vector<std::string>{"GameSmall.bmp", "GameSmall4.bmp", "GameSmall16.bmp",
                                        "GameSmall256.bmp"}));
    EXPECT_EQ(ReadFile(dir / "Game256.bmp"), "BM256");
    EXPECT_EQ(ReadFile(dir / "GameSmall16.bmp"), "BM16");
    // What lies below an icon node depends on the file: Game16.bmp has "(None)" and Game256.bmp
    // has "0".
    EXPECT_EQ(childTexts(large.child(2)), std::vector<std::string>{"(None)"});
    EXPECT_EQ(childTexts(large.child(3)), std::vector<std::string>{"0"});
    EXPECT_EQ(ReadFile(dir / "Game.c"), "starter source");
    EXPECT_TRUE(std::filesystem::exists(dir / "Game.rcp"));
    EXPECT_EQ(childTexts(project.tree.section(SectionResource)),
              (std::vector<std::string>{"Game.rcp", "Game.h", "UserDefined.rcp", "UserDefined.h"}));
    EXPECT_EQ(ReadFile(dir / "UserDefined.h"), "//" + std::string(53, '.') + " User Defined H\r\n");
}

// Field 6 takes a short name without padding: "Ab" stays two characters, where "Game" fills four.
TEST_F(NewProjectTest, ShortNameIsTheWholeCreatorId) {
    create("Ab");
    EXPECT_EQ(project.tree.program().child(6).text(), "Ab");
}

TEST_F(NewProjectTest, ExistingSourceIsKeptOnNoAndReplacedOnYes) {
    for (int answer : {ResultNo, ResultYes}) {
        // Written again in each round so that both answers start from the same file.
        WriteFile(dir / "Game.c", "mine");
        reporter.answers = {answer};
        create("Game");
        // Just one question per round, for the source. The second round also finds the bitmaps
        // copied by the first, and these are replaced or kept without asking.
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0].kind, MessageYesNo);
        EXPECT_EQ(ReadFile(dir / "Game.c"), answer == ResultNo ? "mine" : "starter source");
        reporter.messages.clear();
    }
}

TEST_F(NewProjectTest, MissingTemplatesAreReportedOncePerFileAndTheNodesStay) {
    std::filesystem::remove_all(templates);
    create("Game");
    // Four large icons, four small ones and the starter source make nine. The messages follow that
    // order, so 0 is the first large icon, 4 the first small one and 8 the source.
    EXPECT_EQ(reporter.messages.size(), 9u);
    EXPECT_NE(reporter.messages[0].text.find("Check patern bitmap {Quillane.bmp}"),
              std::string::npos);
    EXPECT_NE(reporter.messages[4].text.find("{QuillaneSmall.bmp}"), std::string::npos);
    EXPECT_NE(reporter.messages[8].text.find("Check startup file {Quillane.ptr}"),
              std::string::npos);
    EXPECT_EQ(project.tree.program().child(8).childCount(), 4u);
}

class ResourceOperationsTest : public NewProjectTest {
protected:
    // The base constructor has already written the templates, which create() needs. The project
    // starts with IDs 1001 to 1005 used up.
    ResourceOperationsTest() { create("Game"); }
};

// From 1010, the menu takes 1010 and its five items 1011 to 1015. The popup between them takes no
// ID, so the counter ends at 1016.
TEST_F(ResourceOperationsTest, NewMenuTakesItsIdThenOneIdPerItem) {
    project.nextAutoId = 1010;
    ProjectNode* menu = NewResource(project, NewMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(), "Menu1010");
    EXPECT_EQ(menu->child(0).text(), "1010");
    const ProjectNode& popup = menu->child(1);
    EXPECT_EQ(popup.text(), "Popup1");
    ASSERT_EQ(popup.childCount(), 5u);
    EXPECT_EQ(childTexts(popup.child(0)),
              (std::vector<std::string>{"1011", "Menu Item 1", "Short Cut 1"}));
    EXPECT_EQ(popup.child(4).text(), "Item1015");
    EXPECT_EQ(popup.child(4).child(0).text(), "1015");
    EXPECT_EQ(project.nextAutoId, 1016);
}

TEST_F(ResourceOperationsTest, DefaultChildrenOfEveryOtherKind) {
    struct Case {
        int kind;
        int section;
        std::vector<std::string> children;
    };
    // Rows depend on their order: the counter stands at 1006 after create() and each row takes one
    // ID. A row added in the middle renumbers all those after it.
    const std::vector<Case> cases = {
        {NewString, SectionStrings, {"1006", ">>>"}},
        {NewAlert, SectionAlerts, {"1007", "0", "0", "Title", ">>>", ">>>", "0"}},
        {NewBitmap, SectionBitmaps, {"1008", "0", ">>>", "0"}},
        {NewCategory, SectionCategories, {"1009", ">>>"}},
        {NewFont, SectionFonts, {"1010", "", "128", "-1"}},
        {NewStringTable, SectionStringTables, {"1011", "0", "", ">>>"}},
        {NewHex, SectionHex, {"1012", ">>>", "junk"}},
        {NewData, SectionData, {"1013", "", "junk"}},
        {NewInteger, SectionInteger, {"1014", "0"}},
    };
    for (const Case& c : cases) {
        // A resource is named after its kind and its ID, the first child: the category row gives
        // "Category1009".
        const std::string expectedName =
            std::string(KindNames[static_cast<std::size_t>(c.section)]) + c.children[0];
        ProjectNode* node = NewResource(project, c.kind);
        ASSERT_NE(node, nullptr) << expectedName;
        EXPECT_EQ(node->text(), expectedName);
        EXPECT_EQ(node->parent(), &project.tree.section(c.section));
        EXPECT_EQ(childTexts(*node), c.children) << expectedName;
    }
    const ProjectNode& hex = project.tree.section(SectionHex).child(0);
    // A ">>>" field keeps its content in child nodes, so the default bytes are one level further
    // down, as are the alert's two buttons below.
    EXPECT_EQ(hex.child(1).child(0).text(), "<0x00 0x23 \"String\" 0x00 \"String2\">");
    EXPECT_EQ(childTexts(project.tree.section(SectionAlerts).child(0).child(5)),
              (std::vector<std::string>{"OK", "Cancel"}));
    // Font IDs have a counter apart from the resource IDs: the font row took 128, so 129 is next.
    EXPECT_EQ(project.nextFontId, 129);
}

TEST_F(ResourceOperationsTest, NoResourceWithoutAnOpenProject) {
    // The tree is still filled, so the refusal comes from this flag alone.
    project.projectOpen = false;
    EXPECT_EQ(NewResource(project, NewString), nullptr);
}

TEST_F(ResourceOperationsTest, UnitsMustBeNewToTheProjectAndInItsDirectory) {
    // The file does not exist beforehand; adding the unit creates it.
    EXPECT_EQ(AddFileResource(project, NewUnit, (dir / "extra.c").string()), AddFileResult::Added);
    EXPECT_TRUE(std::filesystem::exists(dir / "extra.c"));
    EXPECT_EQ(AddFileResource(project, NewUnit, (dir / "extra.c").string()),
              AddFileResult::AlreadyPresent);
    EXPECT_EQ(AddFileResource(project, NewExternModule, "/elsewhere/tool.prc"),
              AddFileResult::OutsideProjectDirectory);
    // Only the two refusals report anything, in the order of the calls; a successful add is
    // silent.
    ASSERT_EQ(reporter.messages.size(), 2u);
    EXPECT_NE(reporter.messages[0].text.find("Alredy in current project!"), std::string::npos);
    EXPECT_NE(reporter.messages[1].text.find("only in current project directory"),
              std::string::npos);
    EXPECT_EQ(childTexts(project.tree.section(SectionUnits)),
              (std::vector<std::string>{"Game.c", "extra.c"}));
    EXPECT_EQ(project.tree.section(SectionUnits).child(1).imageIndex(), ImageSource);
}

TEST_F(ResourceOperationsTest, FilesInSubfoldersAreNamedRelativeToTheProjectFolder) {
    std::filesystem::create_directory(dir / "src");
    TempDir elsewhere;
    const std::filesystem::path link = elsewhere / "link";
    // Leads from another folder into the project folder, so a path through it looks outside
    // although it is not.
    std::filesystem::create_directory_symlink(dir.path(), link);
    EXPECT_EQ(AddFileResource(project, NewUnit, (dir / "src" / "draw.c").string()),
              AddFileResult::Added);
    EXPECT_TRUE(std::filesystem::exists(dir / "src" / "draw.c"));
    EXPECT_EQ(AddFileResource(project, NewExternModule, (link / "tools.prc").string()),
              AddFileResult::Added);
    // The same file as draw.c above, reached through the link. Duplicates are found by the real
    // place of a file, not by the path as typed.
    EXPECT_EQ(AddFileResource(project, NewUnit, (link / "src" / "draw.c").string()),
              AddFileResult::AlreadyPresent);
    EXPECT_EQ(childTexts(project.tree.section(SectionUnits)),
              (std::vector<std::string>{"Game.c", "src/draw.c"}));
    EXPECT_EQ(childTexts(project.tree.section(SectionExtern)),
              std::vector<std::string>{"tools.prc"});
}

TEST_F(ResourceOperationsTest, TheMainSourceStaysFirst) {
    AddFileResource(project, NewUnit, (dir / "b.c").string());
    AddFileResource(project, NewUnit, (dir / "c.c").string());
    ProjectNode& units = project.tree.section(SectionUnits);
    // Unit 0 is Game.c, and nothing may pass it: unit 1 cannot move up and unit 2 cannot go to the
    // top, but unit 2 may still move up to place 1.
    EXPECT_FALSE(CanDeleteNode(units.child(0)));
    EXPECT_FALSE(CanMoveNode(units.child(0), MoveDirection::Down));
    EXPECT_FALSE(CanMoveNode(units.child(1), MoveDirection::Up));
    EXPECT_FALSE(CanMoveNode(units.child(2), MoveDirection::Top));
    EXPECT_TRUE(CanMoveNode(units.child(2), MoveDirection::Up));
    EXPECT_TRUE(CanDeleteNode(units.child(1)));
    EXPECT_FALSE(CanDeleteNode(project.tree.section(SectionResource).child(0)));
    EXPECT_FALSE(CanDeleteNode(project.tree.program()));
}

TEST_F(ResourceOperationsTest, MovesKeepOrderAtTheEnds) {
    for (int i = 0; i < 3; ++i)
        NewResource(project, NewString);
    ProjectNode& strings = project.tree.section(SectionStrings);
    const auto original = childTexts(strings);
    // Cleared after the resources are added, so that the refused moves can be seen to leave it
    // unset.
    project.resourcesChanged = false;
    EXPECT_FALSE(MoveNode(project, strings.child(2), MoveDirection::Down));
    EXPECT_FALSE(MoveNode(project, strings.child(0), MoveDirection::Top));
    EXPECT_EQ(childTexts(strings), original);
    EXPECT_FALSE(project.resourcesChanged);
    // Children are looked up by index again for each move, because the one before has shifted
    // them. From a, b, c the steps give c, a, b, then a, b, c again, then b, a, c.
    EXPECT_TRUE(MoveNode(project, strings.child(2), MoveDirection::Top));
    EXPECT_EQ(childTexts(strings),
              (std::vector<std::string>{original[2], original[0], original[1]}));
    EXPECT_TRUE(MoveNode(project, strings.child(0), MoveDirection::Bottom));
    EXPECT_EQ(childTexts(strings), original);
    EXPECT_TRUE(MoveNode(project, strings.child(1), MoveDirection::Up));
    EXPECT_EQ(strings.child(0).text(), original[1]);
    EXPECT_TRUE(project.resourcesChanged);
}

TEST_F(ResourceOperationsTest, DeleteAsksWithTheRightQuestionAndForgetsTheCurrentNode) {
    ProjectNode* font = NewResource(project, NewFont);
    ProjectNode* alert = NewResource(project, NewAlert);
    EXPECT_NE(DeleteNodeQuestion(*font).find("only removes the file"), std::string::npos);
    EXPECT_NE(DeleteNodeQuestion(*alert).find("To Delete {" + alert->text() + "} ?"),
              std::string::npos);
    // Points at the node about to go; left as it is, it would refer to a node no longer in the
    // tree.
    project.currentResourceNode = alert;
    project.idsChanged = false;
    // From here on alert must not be used, so the checks go through its section.
    DeleteResourceNode(project, *alert);
    EXPECT_EQ(project.currentResourceNode, nullptr);
    EXPECT_EQ(project.tree.section(SectionAlerts).childCount(), 0u);
    EXPECT_TRUE(project.idsChanged);
}

TEST_F(ResourceOperationsTest, DefFileIsWrittenOnlyWhenMissing) {
    // True means that the file is there afterwards, whether it was written now or found and left
    // alone, as with "edited" below.
    EXPECT_TRUE(WriteDefFile(project));
    EXPECT_EQ(ReadFile(dir / "Game.def"),
              "application { \"Game\" Game }\r\n\r\nmultiple code { \"section1\" }\r\n");
    WriteFile(dir / "Game.def", "edited");
    EXPECT_TRUE(WriteDefFile(project));
    EXPECT_EQ(ReadFile(dir / "Game.def"), "edited");
}

TEST(ExpandRule, SectionsAlwaysDeeperNodesOnlyWithTheSetting) {
    ProjectTree tree;
    AddSectionNodes(tree);
    ProjectNode& form = tree.section(SectionForms).addChild("Form1001");
    // A section ignores the setting; the form below it follows it.
    EXPECT_TRUE(MayExpandNode(tree.section(SectionForms), false));
    EXPECT_FALSE(MayExpandNode(form, false));
    EXPECT_TRUE(MayExpandNode(form, true));
}

} // namespace
} // namespace quillane
