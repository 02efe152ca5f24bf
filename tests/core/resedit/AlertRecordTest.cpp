/*
 * Checks the way of an alert's values from project nodes to AlertValues, through the inspector's
 * CONTROL and back into the nodes. ReadAlert turns a node into values plus a list of problems, and
 * AlertHolder and AlertValuesOf must undo each other. WriteAlert compares the new values with
 * those read earlier and touches only the children that differ, so a caller has to keep the values
 * it read. Flatten turns a subtree into lines of text, so that a whole tree can be compared before
 * and after a write.
 */
#include "core/resedit/AlertRecord.h"

#include "AlertTestSupport.h"
#include "support/TestNames.h"

#include <functional>

namespace quillane::test {
namespace {

// The node's subtree, one line per node, indented by its depth below the alert.
std::vector<std::string> Flatten(const ProjectNode& node, int depth = 0) {
    // A node comes before its children and the children keep their order, so a line's index in the
    // result names one fixed node of the alert.
    std::vector<std::string> lines{std::string(static_cast<std::size_t>(depth), '\t') +
                                   node.text()};
    for (std::size_t i = 0; i < node.childCount(); ++i)
        for (std::string& line : Flatten(node.child(i), depth + 1))
            lines.push_back(std::move(line));
    return lines;
}

// What reading a freshly stored alert must give: apart from name and ID, the AlertValues defaults.
// The name stays Alert1010 whatever ID is passed.
AlertValues NewAlertValues(int id = 1010) {
    AlertValues values;
    values.name = "Alert1010";
    values.id = id;
    return values;
}

struct ReadCase {
    std::string name;
    AlertNodeShape node;
    // Turns the values of a new alert into the ones this case expects, so a case states only its
    // differences.
    std::function<void(AlertValues&)> expected;
    std::vector<std::string> problems;
};

class ReadAlertTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadAlertTest, ReadsWhatItCanAndNamesTheRest) {
    AlertProject test;
    // The node belongs to the project, which has to outlive this reference.
    const ProjectNode& alert = test.add(GetParam().node);
    AlertValues expected = NewAlertValues();
    GetParam().expected(expected);
    const AlertReading reading = ReadAlert(alert);
    EXPECT_EQ(reading.values, expected);
    // Compared as a list, so the problems must also come in the order of the alert's children.
    EXPECT_EQ(reading.problems, GetParam().problems);
}

// For cases where reading must end at the new alert's values, be it because the node holds them or
// because a bad child falls back to them.
const auto Unchanged = [](AlertValues&) {};

// A missing or unreadable child leaves the default in place, except the ID, which becomes 0.
// Reading goes on after a fault: in SeveralFaults the title and message are still taken although
// three other children are reported. A list is known by its ">>>" text; without it the children
// are ignored, while a list with no children is a valid empty one and clears the default lines.
// One pair of brackets is removed from a line, so <<Yes>> gives <Yes>, and a type such as 9 is
// accepted without a problem.
INSTANTIATE_TEST_SUITE_P(
    Nodes, ReadAlertTest,
    ::testing::Values(
        ReadCase{"StoredNewAlert", StoredNewAlert(), Unchanged, {}},
        ReadCase{"LinesWithoutBrackets",
                 WithChild(AlertMessageChild, {">>>", "Message", "text"}),
                 Unchanged,
                 {}},
        ReadCase{"BracketsOfTheirOwnKeepOnePair",
                 WithChild(AlertButtonsChild, {">>>", "<<Yes>>", "<>"}),
                 [](AlertValues& v) {
                     v.buttons = {"<Yes>", ""};
                 },
                 {}},
        ReadCase{"TypeWithoutIcon",
                 WithChild(AlertTypeChild, {"9"}),
                 [](AlertValues& v) { v.type = 9; },
                 {}},
        ReadCase{"EmptyListsAreNoLines",
                 WithChild(AlertMessageChild, {">>>"}),
                 [](AlertValues& v) { v.message.clear(); },
                 {}},
        ReadCase{"IdNotANumber",
                 WithChild(AlertIdChild, {"10x"}),
                 [](AlertValues& v) { v.id = 0; },
                 {"the ID \"10x\" is not a number"}},
        ReadCase{"EmptyDefaultButton",
                 WithChild(AlertDefaultChild, {""}),
                 Unchanged,
                 {"the default button \"\" is not a number"}},
        ReadCase{"MessageNotAList",
                 WithChild(AlertMessageChild, {"Hello", "<x>"}),
                 Unchanged,
                 {"the message lines are not a list (\"Hello\")"}},
        ReadCase{"OldAlertWithoutDefaultButton",
                 FirstChildren(6),
                 Unchanged,
                 {"the default button is missing"}},
        ReadCase{"OnlyTheId",
                 FirstChildren(1),
                 Unchanged,
                 {"the help ID is missing", "the alert type is missing", "the title is missing",
                  "the message lines are missing", "the buttons are missing",
                  "the default button is missing"}},
        ReadCase{"NoChildren",
                 FirstChildren(0),
                 [](AlertValues& v) { v.id = 0; },
                 {"the ID is missing", "the help ID is missing", "the alert type is missing",
                  "the title is missing", "the message lines are missing",
                  "the buttons are missing", "the default button is missing"}},
        ReadCase{
            "SeveralFaults",
            {"Alert1010", {{"1010"}, {"help"}, {"-"}, {"Oops"}, {">>>", "<One>"}, {"OK"}, {"0"}}},
            [](AlertValues& v) {
                v.title = "Oops";
                v.message = {"One"};
            },
            {"the help ID \"help\" is not a number", "the alert type \"-\" is not a number",
             "the buttons are not a list (\"OK\")"}}),
    [](const auto& info) { return info.param.name; });

// Message and buttons travel through the inspector as comma text and come back the same.
TEST(AlertHolderTest, CarriesEveryValueThroughCommaText) {
    // Texts that comma text could blur: no lines against one empty line, commas and quotes inside
    // a line, blanks at its ends, and brackets that belong to the text.
    const std::vector<std::vector<std::string>> lineLists = {
        {},
        {""},
        {"Good ^1, ^2!", "^3"},
        {"a", "", "b"},
        {"He said \"no\"", "  padded  ", "<kept>"},
    };
    for (const std::vector<std::string>& lines : lineLists) {
        AlertValues values = NewAlertValues();
        values.helpId = 1200;
        values.type = AlertError;
        values.title = "A, title";
        values.defaultButton = 2;
        values.message = lines;
        values.buttons = lines;
        const CONTROL holder = AlertHolder(values);
        EXPECT_EQ(holder.kind, ElementAlert);
        // The title is carried as it is, its comma included; it is a single text, not a list.
        EXPECT_EQ(holder.text, values.title);
        EXPECT_EQ(AlertValuesOf(holder), values) << holder.message;
    }
}

struct WriteCase {
    std::string name;
    // Applied to a copy of the values read from the node, as a user's change would be.
    std::function<void(AlertValues&)> edit;
    // What becomes of the lines of the alert's subtree.
    std::function<void(std::vector<std::string>&)> tree;
    // The flags WriteAlert must return; the empty one of the Nothing case means that nothing was
    // changed.
    AlertWrite expected;
};

class WriteAlertTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteAlertTest, WritesOnlyWhatDiffers) {
    AlertProject test;
    ProjectNode& alert = test.add(StoredNewAlert());
    const std::vector<std::string> before = Flatten(alert);
    // These values are the baseline of the comparison: a field that is equal in now and read is
    // not written.
    const AlertValues read = ReadAlert(alert).values;
    AlertValues now = read;
    GetParam().edit(now);

    const AlertWrite write = WriteAlert(alert, now, read);
    EXPECT_EQ(write.changed, GetParam().expected.changed);
    EXPECT_EQ(write.nodesReplaced, GetParam().expected.nodesReplaced);
    EXPECT_EQ(write.idsChanged, GetParam().expected.idsChanged);
    std::vector<std::string> expected = before;
    GetParam().tree(expected);
    EXPECT_EQ(Flatten(alert), expected);
    // Reading again must give the edited values, so brackets added by the write are removed by the
    // read.
    EXPECT_EQ(ReadAlert(alert).values, now);
}

// Subtree lines: 0 name, 1 ID, 2 help, 3 type, 4 title, 5 message list, 6-7 its lines,
// 8 button list, 9-10 its labels, 11 default button.
INSTANTIATE_TEST_SUITE_P(
    Edits, WriteAlertTest,
    ::testing::Values(WriteCase{"Nothing", [](AlertValues&) {}, [](auto&) {}, {}},
                      WriteCase{"Title",
                                [](AlertValues& v) { v.title = "Sure?"; },
                                [](auto& t) { t[4] = "\tSure?"; },
                                {true, false, false}},
                      WriteCase{"Name",
                                [](AlertValues& v) { v.name = "AskAlert"; },
                                [](auto& t) { t[0] = "AskAlert"; },
                                {true, false, true}},
                      WriteCase{"Id",
                                [](AlertValues& v) { v.id = 2000; },
                                [](auto& t) { t[1] = "\t2000"; },
                                {true, false, true}},
                      WriteCase{"TypeAndDefault",
                                [](AlertValues& v) {
                                    v.type = AlertWarning;
                                    v.defaultButton = 1;
                                },
                                [](auto& t) {
                                    // AlertWarning is stored as its number. Both values are plain
                                    // texts of existing children, so no node is replaced.
                                    t[3] = "\t2";
                                    t[11] = "\t1";
                                },
                                {true, false, false}},
                      WriteCase{"MessageKeepsBracketsOfItsOwn",
                                [](AlertValues& v) {
                                    v.message = {"A b", "<c>", ""};
                                },
                                [](auto& t) {
                                    t[6] = "\t\t<A b>";
                                    t[7] = "\t\t<<c>>";
                                    // The third line goes in before index 8, the heading of the
                                    // button list, and so becomes the last child of the message
                                    // list.
                                    t.insert(t.begin() + 8, "\t\t<>");
                                },
                                {true, true, false}},
                      WriteCase{"NoButtons",
                                [](AlertValues& v) { v.buttons.clear(); },
                                [](auto& t) { t.erase(t.begin() + 9, t.begin() + 11); },
                                {true, true, false}}),
    [](const auto& info) { return info.param.name; });

// A hand-edited node: the value the user did not touch stays as stored, even unreadable;
// a written child past the end brings the ones before it.
TEST(WriteAlertTest, LeavesUntouchedUnreadableValuesAndFillsTheGapToAWrittenOne) {
    AlertProject test;
    // Only the ID and the help ID exist, and the ID cannot be read: it comes back as 0, although
    // the node says 12z.
    ProjectNode& alert = test.add({"Short", {{"12z"}, {"0"}}});
    const AlertValues read = ReadAlert(alert).values;
    ASSERT_EQ(read.id, 0);

    AlertValues now = read;
    // The title is the fourth child, so the write has to create the type before it. The ID is 0 in
    // both now and read, which counts as untouched and leaves 12z in the node.
    now.title = "Now";
    AlertWrite write = WriteAlert(alert, now, read);
    // Adding missing children counts as replacing nodes, unlike a new text in an existing child.
    EXPECT_TRUE(write.nodesReplaced);
    EXPECT_FALSE(write.idsChanged);
    EXPECT_EQ(Flatten(alert), (std::vector<std::string>{"Short", "\t12z", "\t0", "\t0", "\tNow"}));

    AlertValues later = now;
    later.defaultButton = 1;
    // The values of the first write are the baseline now. The default button is the last child, so
    // the message and button lists before it are created from the values, here still those of a
    // new alert.
    WriteAlert(alert, later, now);
    EXPECT_EQ(Flatten(alert), (std::vector<std::string>{
                                  "Short", "\t12z", "\t0", "\t0", "\tNow", "\t>>>", "\t\t<Message>",
                                  "\t\t<text>", "\t>>>", "\t\t<OK>", "\t\t<Cancel>", "\t1"}));
}

TEST(WriteAlertTest, AListThatWasNoListBecomesOne) {
    AlertProject test;
    // The child's text is OK instead of ">>>", so its stray line is not read and the values hold
    // the default buttons.
    ProjectNode& alert = test.add(WithChild(AlertButtonsChild, {"OK", "<stray>"}));
    const AlertValues read = ReadAlert(alert).values;
    AlertValues now = read;
    now.buttons = {"Yes", "No"};
    WriteAlert(alert, now, read);
    // Looked up after the write, because changing a list replaces nodes and an earlier reference
    // might not survive it.
    const ProjectNode& buttons = alert.child(AlertButtonsChild);
    EXPECT_EQ(Flatten(buttons), (std::vector<std::string>{">>>", "\t<Yes>", "\t<No>"}));
}

} // namespace
} // namespace quillane::test
