/*
 * Checks how a string node of the project tree becomes a set of values and how edited values get
 * back into the node. ReadString turns the node into name, ID and lines plus a list of problems;
 * StringHolder and StringValuesOf carry those values through the inspector's record; WriteString
 * compares the new values with those read earlier and writes the difference. The values must
 * therefore be read before an edit and kept, since they decide what counts as changed. The
 * parameterized tests build their nodes from shapes in a project of their own, so cases share no
 * tree.
 */
#include "core/resedit/StringRecord.h"

#include "StringTestSupport.h"
#include "core/project/TextHelpers.h"
#include "support/TestNames.h"

#include <functional>
#include <gtest/gtest.h>

namespace quillane::test {
namespace {

// The lines as the node holds them, in order.
std::vector<std::string> StoredLines(const ProjectNode& string) {
    // Takes the raw text, brackets included, without going through ReadString; a mistake made
    // alike in reading and writing would otherwise cancel out. The node must already have its
    // lines child.
    std::vector<std::string> lines;
    const ProjectNode& list = string.child(StringLinesChild);
    for (std::size_t i = 0; i < list.childCount(); ++i)
        lines.push_back(list.child(i).text());
    return lines;
}

struct LinesCase {
    std::string name;
    // The lines as typed, without brackets.
    std::vector<std::string> lines;
    // The texts expected under the list node, one per line, with the outer brackets on.
    std::vector<std::string> stored;
};

class StringLinesTravel : public ::testing::TestWithParam<LinesCase> {};

// Lines go to the inspector as comma text and come back into the node bracketed once each,
// so that reading the node again gives exactly the lines typed.
TEST_P(StringLinesTravel, ThroughTheHolderIntoTheNodeAndBack) {
    const LinesCase& c = GetParam();
    StringProject test;
    ProjectNode& string = test.add({});
    // Kept as the baseline for WriteString. No case may use the default node's own lines (Hello,
    // an empty one, there), as nothing would then differ and the write would report no change.
    const StringValues before = ReadString(string).values;
    StringValues typed = before;
    typed.lines = c.lines;
    // Compared before anything is written, so that a loss in the comma text is not mistaken for a
    // fault in WriteString.
    const StringValues travelled = StringValuesOf(StringHolder(typed));
    ASSERT_EQ(travelled, typed);

    const StringWrite write = WriteString(string, travelled, before);
    EXPECT_TRUE(write.changed);
    EXPECT_TRUE(write.nodesReplaced);
    EXPECT_FALSE(write.idsChanged);
    EXPECT_EQ(string.child(StringLinesChild).text(), ">>>");
    EXPECT_EQ(StoredLines(string), c.stored);
    const StringReading again = ReadString(string);
    EXPECT_TRUE(again.problems.empty());
    // Compares name and ID too, so writing lines must not disturb either.
    EXPECT_EQ(again.values, typed);
}

// No lines and one empty line must stay apart on the way: {} leaves the list without children,
// {""} gives one child "<>". Brackets typed by the user are ordinary text, so "<" is stored as
// "<<>" and loses just the outer pair when read. In the escape case the text holds a backslash
// followed by a letter or digits, not a tab, and is stored unconverted.
INSTANTIATE_TEST_SUITE_P(
    Lines, StringLinesTravel,
    ::testing::Values(LinesCase{"NoLines", {}, {}}, LinesCase{"OneEmptyLine", {""}, {"<>"}},
                      LinesCase{"EmptyLineBetween", {"a", "", "b"}, {"<a>", "<>", "<b>"}},
                      LinesCase{"TrailingEmptyLine", {"a", ""}, {"<a>", "<>"}},
                      LinesCase{"BlanksKept", {" two  words "}, {"< two  words >"}},
                      LinesCase{"CommasAndQuotes", {"a, \"b\"", "c,"}, {"<a, \"b\">", "<c,>"}},
                      LinesCase{"BracketsOfItsOwn", {"<tag>", "<", ">"}, {"<<tag>>", "<<>", "<>>"}},
                      LinesCase{"Escapes", {"tab\\there", "\\101"}, {"<tab\\there>", "<\\101>"}}),
    CaseName);

// Lines stored without brackets (as a new string gets them) read as they are.
TEST(StringRecordTest, PlainAndBracketedLinesReadAlike) {
    StringProject test;
    const ProjectNode& string =
        test.add({.children = {{"7"}, {">>>", "String", "<text>", "<<x>>", "<>"}}});
    const StringReading reading = ReadString(string);
    EXPECT_TRUE(reading.problems.empty());
    // One outer pair comes off at most: "<<x>>" reads as "<x>" and "<>" as an empty line.
    EXPECT_EQ(reading.values, (StringValues{"String1023", 7, {"String", "text", "<x>", ""}}));
    const CONTROL holder = StringHolder(reading.values);
    EXPECT_EQ(holder.kind, ElementString);
    // The empty last line is written as a pair of quotes, which keeps it distinct from a list that
    // ends after "<x>".
    EXPECT_EQ(holder.text, "String,text,<x>,\"\"");
}

struct BrokenCase {
    std::string name;
    StringNodeShape node;
    // The name is still the node's own; an unreadable ID shows as 0 and unreadable lines as
    // "String" and "text".
    StringValues shown;
    std::vector<std::string> problems;
};

class BrokenStringReading : public ::testing::TestWithParam<BrokenCase> {};

// What cannot be read takes the value of a new string and is named, one line each.
TEST_P(BrokenStringReading, ShowsDefaultsAndNamesEachPart) {
    const BrokenCase& c = GetParam();
    StringProject test;
    const StringReading reading = ReadString(test.add(c.node));
    EXPECT_EQ(reading.values, c.shown);
    // Compares the whole list, so wording and order count: the ID's problem comes before that of
    // the lines.
    EXPECT_EQ(reading.problems, c.problems);
}

// A list without children is sound and reads as no lines, whereas a missing list or one not headed
// ">>>" gives the default two. "12a" is refused whole rather than read as 12.
INSTANTIATE_TEST_SUITE_P(Nodes, BrokenStringReading,
                         ::testing::Values(BrokenCase{"NoChildren",
                                                      {.children = {}},
                                                      {"String1023", 0, {"String", "text"}},
                                                      {"the ID is missing",
                                                       "the lines are missing"}},
                                           BrokenCase{"NoLines",
                                                      {.children = {{"12"}}},
                                                      {"String1023", 12, {"String", "text"}},
                                                      {"the lines are missing"}},
                                           BrokenCase{"IdNotANumber",
                                                      {.children = {{"12a"}, {">>>", "<x>"}}},
                                                      {"String1023", 0, {"x"}},
                                                      {"the ID \"12a\" is not a number"}},
                                           BrokenCase{"EmptyId",
                                                      {.children = {{""}, {">>>"}}},
                                                      {"String1023", 0, {}},
                                                      {"the ID \"\" is not a number"}},
                                           BrokenCase{"LinesNotAList",
                                                      {.children = {{"12"}, {"<Hello>"}}},
                                                      {"String1023", 12, {"String", "text"}},
                                                      {"the lines are not a list (\"<Hello>\")"}},
                                           BrokenCase{"BothBroken",
                                                      {.children = {{"x"}, {"lines", "<a>"}}},
                                                      {"String1023", 0, {"String", "text"}},
                                                      {"the ID \"x\" is not a number",
                                                       "the lines are not a list (\"lines\")"}}),
                         CaseName);

struct EditCase {
    std::string name;
    StringNodeShape node;
    // Applied to the values as read.
    std::function<void(StringValues&)> edit;
    // The complete node expected afterwards, including parts that must stay unreadable.
    StringNodeShape written;
    // In order: changed, nodesReplaced, idsChanged.
    StringWrite result;
};

class StringWriteBack : public ::testing::TestWithParam<EditCase> {};

// Only what was edited is written: a part that could not be read stays as stored unless it is
// the part edited, and a missing ID before edited lines comes from the values shown.
TEST_P(StringWriteBack, WritesOnlyTheEditedValues) {
    const EditCase& c = GetParam();
    StringProject test;
    ProjectNode& string = test.add(c.node);
    const StringValues before = ReadString(string).values;
    // Starting from the values read keeps defaults equal on both sides. An ID "x9" reads as 0
    // before and after, so it is no edit and stays "x9" in the node.
    StringValues now = before;
    c.edit(now);
    const StringWrite write = WriteString(string, now, before);
    // The expected node is built in a second project and both trees are compared as text, so a
    // stray change anywhere in the tree fails the test.
    StringProject expected;
    const ProjectNode& shape = expected.add(c.written);
    EXPECT_EQ(WriteProjectText(test.project.tree), WriteProjectText(expected.project.tree))
        << string.text() << " / " << shape.text();
    EXPECT_EQ(write.changed, c.result.changed);
    EXPECT_EQ(write.nodesReplaced, c.result.nodesReplaced);
    EXPECT_EQ(write.idsChanged, c.result.idsChanged);
}

// The default shape: String1023 with ID 1023 and the lines Hello, an empty one and there.
const StringNodeShape Sound{};

// A new name sets idsChanged just as a new ID does. In an empty node, edited lines need an ID
// child in front of them, so the shown 0 is written as "0"; an edited ID adds its own child and
// leaves the lines missing, yet counts as nodesReplaced because a child was added.
INSTANTIATE_TEST_SUITE_P(
    Edits, StringWriteBack,
    ::testing::Values(
        EditCase{"Nothing", Sound, [](StringValues&) {}, Sound, {false, false, false}},
        EditCase{"Name",
                 Sound,
                 [](StringValues& v) { v.name = "Help"; },
                 {.name = "Help"},
                 {true, false, true}},
        EditCase{"Id",
                 Sound,
                 [](StringValues& v) { v.id = 2000; },
                 {.children = {{"2000"}, {">>>", "<Hello>", "<>", "<there>"}}},
                 {true, false, true}},
        EditCase{"Lines",
                 {.children = {{"1023"}, {">>>", "Plain", "<Hello>"}}},
                 [](StringValues& v) {
                     // New lines replace the whole list, so the unbracketed "Plain" goes and
                     // "<One>" and "<>" take its place.
                     v.lines = {"One", ""};
                 },
                 {.children = {{"1023"}, {">>>", "<One>", "<>"}}},
                 {true, true, false}},
        EditCase{"IdLeavesUnreadableLines",
                 {.children = {{"5"}, {"junk", "<a>"}}},
                 [](StringValues& v) { v.id = 6; },
                 {.children = {{"6"}, {"junk", "<a>"}}},
                 {true, false, true}},
        EditCase{"LinesLeaveUnreadableId",
                 {.children = {{"x9"}, {">>>", "<a>"}}},
                 [](StringValues& v) { v.lines = {"b"}; },
                 {.children = {{"x9"}, {">>>", "<b>"}}},
                 {true, true, false}},
        EditCase{"LinesIntoAnEmptyNode",
                 {.children = {}},
                 [](StringValues& v) { v.lines = {"b"}; },
                 {.children = {{"0"}, {">>>", "<b>"}}},
                 {true, true, false}},
        EditCase{"IdIntoAnEmptyNode",
                 {.children = {}},
                 [](StringValues& v) { v.id = 3; },
                 {.children = {{"3"}}},
                 {true, true, true}},
        EditCase{"LinesMendAList",
                 {.children = {{"5"}, {"junk", "<a>"}}},
                 [](StringValues& v) { v.lines = {}; },
                 {.children = {{"5"}, {">>>"}}},
                 {true, true, false}}),
    CaseName);

// One message names the string and every problem, one per line.
TEST(StringRecordTest, ProblemsMessageNamesTheStringAndEachProblem) {
    const std::string text = StringProblemsMessage("Help", {"the ID is missing", "the lines x"});
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with the heading.
    EXPECT_EQ(text.rfind("{String Help has values that cannot be read}\n", 0), 0u) << text;
    EXPECT_NE(text.find("\n- the ID is missing\n- the lines x\n"), std::string::npos) << text;
}

} // namespace
} // namespace quillane::test
