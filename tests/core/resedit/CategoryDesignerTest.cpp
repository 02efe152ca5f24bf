/*
 * Checks that the category designer shows a category node without touching it and writes to it
 * just when an edit calls for it. A test adds a node to an empty project, opens a designer on it,
 * then repaints, types into the inspector or reports a changed record directly. The results are
 * read from the node, the project's changed flags and the recording host, which keeps captions and
 * counts of pictures and replacements. Text of the whole tree taken before and after shows any
 * unwanted write.
 */
#include "core/resedit/CategoryDesigner.h"

#include "core/designer/PainterTestSupport.h"
#include "core/project/ProjectLines.h"
#include "core/project/TextHelpers.h"
#include "core/resedit/CategoryDialog.h"
#include "core/resedit/CategoryRecord.h"
#include "core/resedit/CategoryTestSupport.h"
#include "support/RecordingReporter.h"
#include "support/TestNames.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quillane::painter_test {
namespace {

using test::AddCategory;
using test::CategoryShape;
using test::NodeLines;
using test::RecordingPictureHost;
using test::SheetInspector;

class CategoryDesignerTest : public PainterTest {
protected:
    CategoryDesignerTest() { test::OpenEmptyProject(project); }

    CategoryDesigner& open(ProjectNode& category, int zoom = 2) {
        // A second call replaces the designer, so a reference returned by an earlier call is no
        // longer valid.
        designer = std::make_unique<CategoryDesigner>(project, category, TestDisplay(zoom), host);
        // The inspector is attached before opening, so the opening itself already puts the
        // category into its sheet.
        designer->setInspector(&inspector);
        designer->open();
        return *designer;
    }
    ProjectNode& add(const CategoryShape& shape) {
        return AddCategory(project.tree.section(SectionCategories), shape);
    }
    std::string treeText() const { return WriteProjectText(project.tree); }

    RecordingReporter messages;
    Project project;
    SheetInspector inspector{project};
    RecordingPictureHost host;
    // Declared last and so destroyed first, while the project, inspector and host it works with
    // still exist.
    std::unique_ptr<CategoryDesigner> designer;
};

// Opening, repainting at every zoom and closing write nothing, also for the plain names a
// new category starts with, and leave the project unmodified.
TEST_F(CategoryDesignerTest, ViewingChangesNothing) {
    // An ID with leading zeros and names with and without brackets: the sheet shows them as 42 and
    // as bare names, and writing back those tidy forms would show in the tree's text.
    ProjectNode& category = add({.id = "0042", .names = {"Item1", "<Item2>", "Item3"}});
    const std::string before = treeText();
    CategoryDesigner& d = open(category);
    EXPECT_EQ(host.captions.back(), "Cats");
    EXPECT_EQ(inspector.sheet.elementKind(), ElementCategory);
    ASSERT_EQ(inspector.sheet.rowCount(), 3u);
    EXPECT_EQ(inspector.sheet.cellText(0), "Cats");
    EXPECT_EQ(inspector.sheet.cellText(1), "42");
    EXPECT_EQ(inspector.sheet.cellText(2), "Item1,Item2,Item3");
    for (const int zoom : {1, 3, 2})
        d.setDisplay(TestDisplay(zoom));
    // Zoom 2 came last in the loop, so the side is (8 + 160) * 2 + 4 = 340.
    EXPECT_EQ(d.picture().width(), (2 * 4 + 160) * 2 + 4);
    d.close();
    EXPECT_FALSE(inspector.sheet.hasElement());
    // The designer is destroyed before the comparison, so a write made on destruction would be
    // caught too.
    designer.reset();
    EXPECT_EQ(treeText(), before);
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_FALSE(project.idsChanged);
    EXPECT_EQ(host.replaced, 0);
    EXPECT_TRUE(messages.silent());
}

// The sample project's category, read from its file, views without a change.
TEST_F(CategoryDesignerTest, SampleCategoryViewsWithoutAChange) {
    std::ifstream in(std::filesystem::path(QUILLANE_DATA_DIR).parent_path() / "examples" / "Hello" /
                         "Hello.ppp",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ProjectTree& tree = project.tree;
    // The fixture has already filled the tree with an empty project, which must go before the
    // sample is read.
    tree.clear();
    ASSERT_FALSE(ReadProjectLines(SplitProjectLines(text.str()), tree));
    ProjectNode& categories = tree.section(SectionCategories);
    ASSERT_GT(categories.childCount(), 0u);
    const std::string before = treeText();
    open(categories.child(0)).setDisplay(TestDisplay(3));
    designer.reset();
    EXPECT_EQ(treeText(), before);
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_TRUE(messages.silent());
}

struct BrokenCase {
    std::string what;
    CategoryShape shape;
    // Pieces of text that must all occur in the one message; they are searched for separately, so
    // their order and the words between them are free.
    std::vector<std::string> named;
};

class BrokenCategory : public CategoryDesignerTest,
                       public ::testing::WithParamInterface<BrokenCase> {};

// A broken node opens with defaults, names every unreadable part in one message and stays
// as it was until the user edits.
TEST_P(BrokenCategory, OpensWithDefaultsAndOneMessage) {
    const BrokenCase& c = GetParam();
    ProjectNode& category = add(c.shape);
    const std::string before = treeText();
    CategoryDesigner& d = open(category);
    // A node with two faults must still give one message, not one for each fault.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].kind, MessageWarning);
    const std::string& text = messages.messages[0].text;
    EXPECT_NE(text.find("Category " + c.shape.name), std::string::npos) << text;
    for (const std::string& part : c.named)
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    EXPECT_EQ(d.holder().name, c.shape.name);
    EXPECT_EQ(inspector.sheet.rowCount(), 3u);
    // Repainting and closing are part of the check: the defaults shown for the broken parts must
    // not reach the node this way either.
    d.setDisplay(TestDisplay(1));
    designer.reset();
    EXPECT_EQ(treeText(), before);
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_FALSE(project.idsChanged);
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, BrokenCategory,
    ::testing::Values(
        BrokenCase{"NoChildren",
                   {.id = std::nullopt},
                   {"the ID is missing", "the list of names is missing"}},
        BrokenCase{"IdNotANumber", {.id = "x1"}, {"the ID \"x1\" is not a number"}},
        BrokenCase{"ListMissing", {.marker = std::nullopt}, {"the list of names is missing"}},
        BrokenCase{"ListUnmarked",
                   {.marker = "names"},
                   {"the list of names is marked \"names\" instead of \">>>\""}},
        BrokenCase{"IdAndListBroken",
                   {.id = "", .marker = "<Unfiled>"},
                   {"the ID \"\" is not a number", "marked \"<Unfiled>\""}}),
    test::NameEach(&BrokenCase::what));

// Edits in the inspector are stored at once; the ten names of a long list all reach the node
// while the dialog shows nine and the scroll arrow.
TEST_F(CategoryDesignerTest, InspectorEditsAreWrittenBack) {
    ProjectNode& category = add({.names = {"Item1", "Item2"}});
    CategoryDesigner& d = open(category, 1);
    const Canvas opened = d.picture();
    // Opening may already have reported pictures, so the edit is measured against the count so
    // far.
    const int pictures = host.pictures;

    std::vector<std::string> ten;
    for (int i = 1; i <= 10; ++i)
        ten.push_back("Name " + std::to_string(i));
    ASSERT_EQ(inspector.type("Categories", EncodeCommaText(ten)), CommitResult::Stored);
    EXPECT_EQ(StoredCategoryNames(category), ten);
    EXPECT_TRUE(project.resourcesChanged);
    // New names change the resource but no identifier; the rename below is what sets this flag.
    EXPECT_FALSE(project.idsChanged);
    EXPECT_EQ(host.replaced, 1);
    EXPECT_GT(host.pictures, pictures);
    EXPECT_FALSE(SamePixels(d.picture(), opened));
    // A fresh rendering from the node must match the designer's picture, which shows that screen
    // and node hold the same names.
    EXPECT_TRUE(SamePixels(d.picture(), RenderCategory(category, TestDisplay(1), 1)));

    ASSERT_EQ(inspector.type("Object Identifier", "  My Cats "), CommitResult::Stored);
    // Blanks go from inside the identifier as well as from its ends: "  My Cats " becomes
    // "MyCats".
    EXPECT_EQ(category.text(), "MyCats");
    EXPECT_EQ(host.captions.back(), "MyCats");
    EXPECT_TRUE(project.idsChanged);
    OptionsSettings typedIds;
    typedIds.resourceId = false;
    inspector.sheet.setOptions(typedIds);
    ASSERT_EQ(inspector.type("ID", "1300"), CommitResult::Stored);
    EXPECT_EQ(category.child(0).text(), "1300");
    // One replacement for each stored edit: the names, the identifier and the ID.
    EXPECT_EQ(host.replaced, 3);
}

// A commit that stores nothing, a record that is not the holder and a closed designer
// leave the node alone.
TEST_F(CategoryDesignerTest, NothingButTheHolderIsWrittenAndOnlyWhileOpen) {
    ProjectNode& category = add({.id = "007", .names = {"Plain"}});
    const std::vector<std::string> before = NodeLines(category);
    CategoryDesigner& d = open(category);
    EXPECT_EQ(inspector.type("Categories", "Plain"), CommitResult::Unchanged);
    OptionsSettings typedIds;
    typedIds.resourceId = false;
    inspector.sheet.setOptions(typedIds);
    // The ID is compared as a number: 7 equals the stored 007, so nothing is stored and the node
    // keeps its zeros.
    EXPECT_EQ(inspector.type("ID", "7"), CommitResult::Unchanged);
    // A separate copy with the same content as the designer's holder, so it can be told from the
    // holder by identity but hardly by its values.
    CONTROL stranger = ReadCategory(category).holder;
    stranger.name = "Other";
    d.elementChanged(stranger);
    EXPECT_EQ(NodeLines(category), before);
    EXPECT_EQ(host.replaced, 0);

    // The reference is taken before closing and used after it, which works because the designer
    // object itself lives on.
    CONTROL& holder = const_cast<CONTROL&>(d.holder());
    d.close();
    holder.name = "Other";
    d.elementChanged(holder);
    EXPECT_EQ(NodeLines(category), before);
}

// The holder's name is trimmed of blanks however it arrives.
TEST_F(CategoryDesignerTest, NameWithBlanksIsStoredTrimmed) {
    ProjectNode& category = add({});
    CategoryDesigner& d = open(category);
    CONTROL& holder = const_cast<CONTROL&>(d.holder());
    holder.name = "\t Kinds  ";
    // The record is changed directly, past the inspector, so the trimming has to happen in the
    // designer. It is applied to the holder too, which keeps node, holder and caption alike.
    d.elementChanged(holder);
    EXPECT_EQ(category.text(), "Kinds");
    EXPECT_EQ(d.holder().name, "Kinds");
    EXPECT_EQ(host.captions.back(), "Kinds");
}

} // namespace
} // namespace quillane::painter_test
