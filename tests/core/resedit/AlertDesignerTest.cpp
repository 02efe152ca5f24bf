/*
 * Drives the alert designer without a window: a test project holds the alert, a sheet stands in
 * for the inspector, and a recording host notes captions, pictures and replaced nodes. Opening
 * reads the node, shows its values in the inspector and draws the picture; an edit typed into a
 * row travels back through the designer into the node, marks the project and redraws. The tests
 * hold the designer to two rules: viewing never changes the tree, and an edit changes only the
 * value edited. Broken nodes, as hand-edited files may hold them, are part of both.
 */
#include "core/resedit/AlertDesigner.h"

#include "AlertTestSupport.h"
#include "core/designer/PainterTestSupport.h"
#include "core/resedit/AlertRender.h"
#include "support/TestNames.h"

namespace quillane::test {
namespace {

using painter_test::SamePixels;
using painter_test::TestDisplay;

class AlertDesignerTest : public painter_test::PainterTest {
protected:
    AlertDesignerTest() {
        // IDs are typed by hand here, which the default settings refuse.
        OptionsSettings options;
        options.resourceId = false;
        inspector.sheet.setOptions(options);
    }

    // The inspector and display are set before open(), which shows the values and draws the first
    // picture. A second call replaces the designer of the first.
    AlertDesigner& open(ProjectNode& alert) {
        designer = std::make_unique<AlertDesigner>(test.project, alert, host);
        designer->setInspector(&inspector);
        designer->setDisplay(TestDisplay(2));
        designer->open();
        return *designer;
    }

    AlertProject test;
    RecordingReporter messages;
    SheetInspector inspector{test.project};
    RecordingPictureHost host;
    // Declared last so that it is destroyed first: it is given the project, the host and the
    // inspector above, which must outlive it.
    std::unique_ptr<AlertDesigner> designer;
};

// Nodes as hand-edited files hold them, and what the designer must name of each.
struct BrokenCase {
    std::string name;
    AlertNodeShape node;
    // Words that must all appear in the one error message; empty when the alert must open in
    // silence.
    std::vector<std::string> named;
};

class AlertViewingTest : public AlertDesignerTest,
                         public ::testing::WithParamInterface<BrokenCase> {};

// Viewing is not editing: opening, repainting at every zoom and closing leave the tree
// byte for byte as it was and the project unchanged; what could not be read is named in
// one message, and a sound alert opens without any.
TEST_P(AlertViewingTest, OpeningRepaintingAndClosingChangeNothing) {
    // This reference is used after a second alert has been added, so the tree must not move its
    // nodes when a section grows.
    ProjectNode& alert = test.add(GetParam().node);
    // Lines stored without brackets, as a new alert gets them, stay without.
    test.add(
        {"Plain",
         {{"1011"}, {"0"}, {"1"}, {"Sure?"}, {">>>", "Message", "text"}, {">>>", "OK"}, {"0"}}});
    const std::string before = WriteProjectText(test.project.tree);

    open(alert);
    // The designer opens at zoom 2, so 1, 3 and 2 are each a real change of scale.
    for (int z : {1, 3, 2})
        designer->setDisplay(TestDisplay(z));
    designer->close();
    designer.reset();
    // The second alert's designer is destroyed without close(), which must leave the tree alone
    // just the same.
    open(test.project.tree.section(SectionAlerts).child(1));
    designer.reset();

    EXPECT_EQ(WriteProjectText(test.project.tree), before);
    EXPECT_FALSE(test.project.resourcesChanged);
    EXPECT_FALSE(test.project.idsChanged);
    EXPECT_EQ(host.replaced, 0);
    if (GetParam().named.empty()) {
        EXPECT_TRUE(messages.silent());
        return;
    }
    // One message even when several things are broken, so that opening a bad alert does not bring
    // up a row of errors.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].kind, MessageError);
    const std::string& text = messages.messages[0].text;
    EXPECT_NE(text.find(alert.text()), std::string::npos) << text;
    for (const std::string& named : GetParam().named)
        EXPECT_NE(text.find(named), std::string::npos) << named << " in " << text;
}

// A node is named for what cannot be read: missing children, text that is not a whole number, and
// a plain value where a list belongs. FirstChildren(6) stops just short of the seventh child, the
// default button. A type of 7 is still a number, so TypeWithoutIcon opens without a message.
INSTANTIATE_TEST_SUITE_P(
    Nodes, AlertViewingTest,
    ::testing::Values(
        BrokenCase{"Sound", StoredNewAlert(), {}},
        BrokenCase{"TypeWithoutIcon", WithChild(AlertTypeChild, {"7"}), {}},
        BrokenCase{
            "NoChildren", FirstChildren(0), {"the ID is missing", "the default button is missing"}},
        BrokenCase{"OldWithoutDefaultButton", FirstChildren(6), {"the default button is missing"}},
        BrokenCase{"IdNotANumber", WithChild(AlertIdChild, {"x1"}), {"\"x1\""}},
        BrokenCase{"HelpNotANumber", WithChild(AlertHelpChild, {"1.5"}), {"\"1.5\""}},
        BrokenCase{"ButtonsNotAList",
                   WithChild(AlertButtonsChild, {"OK", "<OK>"}),
                   {"the buttons are not a list"}},
        BrokenCase{"MessageAndTypeBroken",
                   [] {
                       // WithChild changes one child only, so the second fault is set by hand;
                       // both must be named in the same message.
                       AlertNodeShape shape = WithChild(AlertMessageChild, {"text"});
                       shape.children[AlertTypeChild] = {"warning"};
                       return shape;
                   }(),
                   {"the message lines are not a list", "\"warning\""}}),
    [](const auto& info) { return info.param.name; });

TEST_F(AlertDesignerTest, OpensWithTheNodesValuesInTheInspectorAndItsNameAsCaption) {
    ProjectNode& alert = test.add(StoredNewAlert());
    open(alert);
    EXPECT_EQ(inspector.shown, 1);
    EXPECT_EQ(inspector.sheet.elementKind(), ElementAlert);
    EXPECT_EQ(AlertValuesOf(designer->holder()), ReadAlert(alert).values);
    // Exactly one caption: opening sets it once, from the node's name.
    EXPECT_EQ(host.captions, std::vector<std::string>{"Alert1010"});
    // The picture must equal a direct rendering of the node at the same zoom, so the designer adds
    // nothing of its own.
    EXPECT_TRUE(SamePixels(designer->picture(), RenderAlert(alert, TestDisplay(2), 2)));
    EXPECT_EQ(designer->picture().width(), AlertClientSide(2));
    designer->close();
    EXPECT_EQ(inspector.cleared, 1);
    EXPECT_FALSE(inspector.sheet.hasElement());
}

struct EditCase {
    std::string name;
    // The label of the inspector row to type into.
    std::string caption;
    std::string typed;
    // The alert's children after the edit, each as text or as the texts of its list.
    std::vector<std::vector<std::string>> children;
    // True only for an edit that changes the alert's ID; the other values leave the project's IDs
    // alone.
    bool idsChanged;
    // True for the two lists, message and buttons, whose child nodes are built anew; a single
    // value is written into the node it already has.
    bool nodesReplaced;
};

class AlertEditTest : public AlertDesignerTest, public ::testing::WithParamInterface<EditCase> {};

// Puts each child's own text first and the texts of its children after it, so a list of two
// buttons becomes three entries, starting with the list mark.
std::vector<std::vector<std::string>> ChildrenOf(const ProjectNode& alert) {
    std::vector<std::vector<std::string>> children;
    for (std::size_t i = 0; i < alert.childCount(); ++i) {
        std::vector<std::string> child{alert.child(i).text()};
        for (std::size_t k = 0; k < alert.child(i).childCount(); ++k)
            child.push_back(alert.child(i).child(k).text());
        children.push_back(child);
    }
    return children;
}

// An edit in the inspector writes that one value into its node, marks the project and
// redraws; the other children stay exactly as they were stored.
TEST_P(AlertEditTest, WritesTheEditedValueOnly) {
    // Gives the project a string named HelpText with ID 1200, so that the help row can be filled
    // by name and must store the number.
    test.project.tree.section(SectionStrings).addChild("HelpText").addChild("1200");
    ProjectNode& alert = test.add(StoredNewAlert());
    open(alert);
    // Opening has already drawn, so the edit is measured from this count and must add exactly one
    // picture.
    const int pictures = host.pictures;

    ASSERT_EQ(inspector.type(GetParam().caption, GetParam().typed), CommitResult::Stored);
    EXPECT_EQ(ChildrenOf(alert), GetParam().children);
    EXPECT_TRUE(test.project.resourcesChanged);
    EXPECT_EQ(test.project.idsChanged, GetParam().idsChanged);
    EXPECT_EQ(host.replaced, GetParam().nodesReplaced ? 1 : 0);
    EXPECT_EQ(host.pictures, pictures + 1);
    EXPECT_EQ(host.captions.back(), alert.text());
    EXPECT_TRUE(SamePixels(designer->picture(), RenderAlert(alert, TestDisplay(2), 2)))
        << "the picture shows what is stored";
    EXPECT_TRUE(messages.silent());
}

const std::vector<std::vector<std::string>> Stored = StoredNewAlert().children;

// Changes one child in a copy of the stored alert and leaves the rest as it was; an index past the
// last child throws.
std::vector<std::vector<std::string>> StoredWith(std::size_t child, std::vector<std::string> v) {
    std::vector<std::vector<std::string>> children = Stored;
    children.at(child) = std::move(v);
    return children;
}

// In the message row commas separate lines, quotes protect the comma inside the first line, and
// the trailing comma adds no empty line, so two lines are stored. Each list entry is stored in
// angle brackets, which is why a line that already has them ends up with two pairs. Buttons are
// separated by spaces. Error is stored as its number, 3.
INSTANTIATE_TEST_SUITE_P(
    Rows, AlertEditTest,
    ::testing::Values(
        EditCase{"Id", "ID", "2000", StoredWith(AlertIdChild, {"2000"}), true, false},
        EditCase{"HelpId", "Help ID", "HelpText", StoredWith(AlertHelpChild, {"1200"}), false,
                 false},
        EditCase{"Type", "Message Type", "Error", StoredWith(AlertTypeChild, {"3"}), false, false},
        EditCase{"Title", "Title", "Delete?", StoredWith(AlertTitleChild, {"Delete?"}), false,
                 false},
        EditCase{"Message", "Message Text", "\"Really, delete?\",<b>,",
                 StoredWith(AlertMessageChild, {">>>", "<Really, delete?>", "<<b>>"}), false, true},
        EditCase{"Buttons", "Buttons", "Yes No Maybe Help",
                 StoredWith(AlertButtonsChild, {">>>", "<Yes>", "<No>", "<Maybe>", "<Help>"}),
                 false, true},
        EditCase{"DefaultButton", "Default Button ID", "3", StoredWith(AlertDefaultChild, {"3"}),
                 false, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(AlertDesignerTest, RenamingChangesTheNodeTheCaptionAndTheIds) {
    ProjectNode& alert = test.add(StoredNewAlert());
    open(alert);
    ASSERT_EQ(inspector.type("Object Identifier", "Ask Twice"), CommitResult::Stored);
    // The space is dropped, since the name has to serve as an identifier.
    EXPECT_EQ(alert.text(), "AskTwice");
    EXPECT_EQ(host.captions.back(), "AskTwice");
    EXPECT_TRUE(test.project.idsChanged);
    EXPECT_EQ(ChildrenOf(alert), Stored);
}

// A broken node keeps what the user does not edit; what is edited is written, with the
// children before it when the node stops short.
TEST_F(AlertDesignerTest, EditingABrokenNodeWritesOnlyTheEdit) {
    // The node ends after the type, its third child, so the title becomes the fourth; nothing
    // after it is filled in, and the unreadable x1 is not replaced by a number.
    ProjectNode& alert = test.add({"Alert1010", {{"x1"}, {"0"}, {"0"}}});
    open(alert);
    ASSERT_EQ(messages.messages.size(), 1u);
    ASSERT_EQ(inspector.type("Title", "Careful"), CommitResult::Stored);
    EXPECT_EQ(ChildrenOf(alert),
              (std::vector<std::vector<std::string>>{{"x1"}, {"0"}, {"0"}, {"Careful"}}));
    EXPECT_TRUE(test.project.resourcesChanged);
    EXPECT_FALSE(test.project.idsChanged);
    EXPECT_EQ(messages.messages.size(), 1u) << "reported once, at opening";
}

TEST_F(AlertDesignerTest, AfterClosingTheInspectorNoLongerReachesTheNode) {
    ProjectNode& alert = test.add(StoredNewAlert());
    open(alert);
    // Closed but not destroyed, so the designer can still be called below.
    designer->close();
    const std::string before = WriteProjectText(test.project.tree);
    EXPECT_EQ(inspector.sheet.rowCount(), 0u);
    CONTROL stray = designer->holder();
    stray.text = "Stray";
    // Stands for a change that arrives late: it carries a new name, and a designer that still held
    // the node would write it.
    designer->elementChanged(stray);
    EXPECT_EQ(WriteProjectText(test.project.tree), before);
}

} // namespace
} // namespace quillane::test
