#include "core/resedit/StringEditor.h"

#include "StringTestSupport.h"
#include "core/designer/PainterTestSupport.h"
#include "core/resedit/StringTips.h"
#include "support/TestNames.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quillane::test {
namespace {

using painter_test::SamePixels;
using painter_test::TestDisplay;

class StringEditorTest : public painter_test::PainterTest {
protected:
    StringEditorTest() {
        // IDs are typed by hand here, which the default settings refuse.
        OptionsSettings options;
        options.resourceId = false;
        inspector.sheet.setOptions(options);
    }

    StringEditor& open(ProjectNode& string, int zoom = 2) {
        editor = std::make_unique<StringEditor>(test.project, string, host);
        editor->setInspector(&inspector);
        editor->setDisplay(TestDisplay(zoom));
        editor->open();
        return *editor;
    }

    StringProject test;
    RecordingReporter messages;
    SheetInspector inspector{test.project};
    RecordingPictureHost host;
    std::unique_ptr<StringEditor> editor;
};

struct ViewCase {
    std::string name;
    StringNodeShape node;
    // Empty: the node reads whole and opens without a message.
    std::vector<std::string> named;
};

class StringViewing : public StringEditorTest, public ::testing::WithParamInterface<ViewCase> {};

// Viewing is not editing: opening, repainting at every zoom and closing leave the tree byte
// for byte as it was and the project unchanged; what could not be read is named in one
// message, and a sound string opens without any.
TEST_P(StringViewing, OpeningRepaintingAndClosingChangeNothing) {
    const ViewCase& c = GetParam();
    ProjectNode& string = test.add(c.node);
    const std::string before = test.text();
    StringEditor& e = open(string);
    EXPECT_EQ(host.captions, std::vector<std::string>{c.node.name});
    EXPECT_EQ(inspector.sheet.elementKind(), ElementString);
    EXPECT_EQ(inspector.sheet.rowCount(), 3u);
    for (const int zoom : {1, 3, 2})
        e.setDisplay(TestDisplay(zoom));
    EXPECT_EQ(e.picture().width(), 340);
    e.close();
    EXPECT_FALSE(inspector.sheet.hasElement());
    editor.reset();

    EXPECT_EQ(test.text(), before);
    EXPECT_FALSE(test.project.resourcesChanged);
    EXPECT_FALSE(test.project.idsChanged);
    EXPECT_EQ(host.replaced, 0);
    if (c.named.empty()) {
        EXPECT_TRUE(messages.silent());
        return;
    }
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].kind, MessageError);
    const std::string& text = messages.messages[0].text;
    EXPECT_NE(text.find("String " + c.node.name), std::string::npos) << text;
    for (const std::string& part : c.named)
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, StringViewing,
    ::testing::Values(
        ViewCase{"Sound", {}, {}},
        ViewCase{"PlainLinesOfANewString",
                 {.name = "String1002", .children = {{"1002"}, {">>>", "String", "text"}}},
                 {}},
        ViewCase{"NoLines", {.children = {{"1023"}, {">>>"}}}, {}},
        ViewCase{"NoChildren", {.children = {}}, {"the ID is missing", "the lines are missing"}},
        ViewCase{"IdNotANumber",
                 {.children = {{"0x10"}, {">>>", "<a>"}}},
                 {"the ID \"0x10\" is not a number"}},
        ViewCase{"LinesNotAList",
                 {.children = {{"1"}, {"<a>", "<b>"}}},
                 {"the lines are not a list (\"<a>\")"}},
        ViewCase{"ExtraChildrenKept", {.children = {{"1"}, {">>>", "<a>"}, {"stray"}}}, {}}),
    CaseName);

// The sample project's string, read from its file, views without a change.
TEST_F(StringEditorTest, SampleStringViewsWithoutAChange) {
    std::ifstream in(std::filesystem::path(QUILLANE_DATA_DIR).parent_path() / "examples" / "Hello" /
                         "Hello.ppp",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ProjectTree& tree = test.project.tree;
    tree.clear();
    ASSERT_FALSE(ReadProjectLines(SplitProjectLines(text.str()), tree));
    ProjectNode& strings = tree.section(SectionStrings);
    ASSERT_GT(strings.childCount(), 0u);
    const std::string before = test.text();
    open(strings.child(0)).setDisplay(TestDisplay(3));
    EXPECT_EQ(
        inspector.cell("Label Text").find("\"Hello is the sample project of Quillane.\",,\"Type"),
        0u)
        << inspector.cell("Label Text");
    editor.reset();
    EXPECT_EQ(test.text(), before);
    EXPECT_FALSE(test.project.resourcesChanged);
    EXPECT_TRUE(messages.silent());
}

// The inspector shows the string's rows; each edit reaches the node at once, the caption
// follows the name and the picture is the one the render draws of the node as it now is.
TEST_F(StringEditorTest, InspectorEditsAreWrittenBack) {
    ProjectNode& string = test.add({});
    StringEditor& e = open(string, 1);
    EXPECT_EQ(inspector.cell("Object Identifier"), "String1023");
    EXPECT_EQ(inspector.cell("ID"), "1023");
    EXPECT_EQ(inspector.cell("Label Text"), "Hello,,there");
    const Canvas opened = e.picture();

    ASSERT_EQ(inspector.type("Label Text", "One,,\"Two words\""), CommitResult::Stored);
    const ProjectNode& list = string.child(StringLinesChild);
    ASSERT_EQ(list.childCount(), 3u);
    EXPECT_EQ(list.child(1).text(), "<>");
    EXPECT_EQ(list.child(2).text(), "<Two words>");
    EXPECT_TRUE(test.project.resourcesChanged);
    EXPECT_FALSE(test.project.idsChanged);
    EXPECT_EQ(host.replaced, 1);
    EXPECT_FALSE(SamePixels(e.picture(), opened));
    EXPECT_TRUE(SamePixels(e.picture(), RenderString(string, TestDisplay(1), 1)));

    ASSERT_EQ(inspector.type("Object Identifier", "Help Text"), CommitResult::Stored);
    EXPECT_EQ(string.text(), "HelpText");
    EXPECT_EQ(host.captions.back(), "HelpText");
    EXPECT_TRUE(test.project.idsChanged);
    ASSERT_EQ(inspector.type("ID", "1300"), CommitResult::Stored);
    EXPECT_EQ(string.child(StringIdChild).text(), "1300");
    EXPECT_EQ(host.replaced, 1) << "only new lines replace child nodes";

    // Twelve lines: the dialog shows the arrows, the node keeps every line.
    ASSERT_EQ(inspector.type("Label Text", "1,2,3,4,5,6,7,8,9,10,11,12"), CommitResult::Stored);
    EXPECT_EQ(list.childCount(), 12u);
    EXPECT_TRUE(SamePixels(e.picture(), RenderString(string, TestDisplay(1), 1)));
}

// An edit of one value leaves what could not be read as stored.
TEST_F(StringEditorTest, EditOfABrokenStringWritesOnlyTheEditedValue) {
    ProjectNode& string = test.add({.children = {{"x1"}, {"junk", "<a>"}}});
    open(string);
    ASSERT_EQ(messages.messages.size(), 1u);
    ASSERT_EQ(inspector.type("Object Identifier", "Mended"), CommitResult::Stored);
    StringProject expected;
    expected.add({.name = "Mended", .children = {{"x1"}, {"junk", "<a>"}}});
    EXPECT_EQ(test.text(), expected.text());
    EXPECT_EQ(messages.messages.size(), 1u) << "no second message after the edit";
}

// A commit that stores nothing, a record that is not the holder and a closed editor leave
// the node alone.
TEST_F(StringEditorTest, NothingButTheHolderIsWrittenAndOnlyWhileOpen) {
    ProjectNode& string = test.add({.children = {{"007"}, {">>>", "Plain"}}});
    const std::string before = test.text();
    StringEditor& e = open(string);
    EXPECT_EQ(inspector.type("Label Text", "Plain"), CommitResult::Unchanged);
    EXPECT_EQ(inspector.type("ID", "7"), CommitResult::Unchanged);
    CONTROL stranger = StringHolder(ReadString(string).values);
    stranger.name = "Other";
    e.elementChanged(stranger);
    EXPECT_EQ(test.text(), before);

    CONTROL& holder = const_cast<CONTROL&>(e.holder());
    e.close();
    holder.name = "Other";
    e.elementChanged(holder);
    EXPECT_EQ(test.text(), before);
    EXPECT_FALSE(test.project.resourcesChanged);
    EXPECT_EQ(host.replaced, 0);
}

} // namespace
} // namespace quillane::test
