/*
 * Drives the editor for string table, hex, data and integer resources through its whole cycle: a
 * node is added to an empty project, opened into a struct of text fields, changed in a copy and
 * committed. The tests then compare the node's stored lines, the project's two changed flags and
 * the recorded messages with what each case expects. The editor compares committed fields with the
 * opened ones, so the copy has to start from opened() for untouched fields to count as unchanged.
 * Parameterised suites cover samples, edits, refused values and damaged nodes, and single tests
 * cover splitting long lines, locked IDs and the file dialog's starting folder.
 */
#include "core/resedit/SmallResourceEditor.h"

#include "core/project/ProjectLines.h"
#include "core/project/ResourceOperations.h"
#include "core/resedit/CategoryTestSupport.h"
#include "core/resedit/PopupMemo.h"
#include "core/resedit/ResourceFieldChecks.h"
#include "core/resedit/SmallResourceTestSupport.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

using test::AddNodeLines;
using test::NodeLines;
using Lines = std::vector<std::string>;
using Kind = SmallResourceKind;

// Members are destroyed in reverse order, so the editor goes before the project it was built on,
// and the reporter outlives both. Keep the editor declared after the project.
class SmallResourceEditorTest : public ::testing::Test {
protected:
    SmallResourceEditorTest() { test::OpenEmptyProject(project); }

    // The first line becomes the node's own text and leading tabs give the depth below it:
    // "\t1001" is a child, "\t\t<Mon>" a grandchild under the child before it.
    ProjectNode& add(Kind kind, const Lines& lines) {
        return AddNodeLines(project.tree.section(SmallResourceSection(kind)), lines);
    }
    // Replaces the fixture's one editor, so a reference returned by an earlier call dangles after
    // the next one. A test that opens twice must be done with the first editor by then. Messages
    // about unreadable values are reported during this call.
    SmallResourceEditor& open(ProjectNode& node, Kind kind, bool idEditable = true) {
        editor = std::make_unique<SmallResourceEditor>(project, node, kind, idEditable);
        editor->open();
        return *editor;
    }
    // Writes out the whole project, not one node, so comparing the text before and after also
    // catches a change made in the wrong place.
    std::string treeText() const { return WriteProjectText(project.tree); }

    test::RecordingReporter messages;
    Project project;
    std::unique_ptr<SmallResourceEditor> editor;
};

// Fields a case leaves out keep their defaults, and the comparison covers the whole struct. A kind
// that filled in a field it does not use would therefore fail.
struct SampleCase {
    std::string what;
    Kind kind;
    SmallResourceFields fields;
};

// Joining the fixture with WithParamInterface gives the test body both open() and GetParam(). It
// runs once for each case, on a fresh project.
class SampleResource : public SmallResourceEditorTest,
                       public ::testing::WithParamInterface<SampleCase> {};

// The sample project's resource of each kind opens into its fields; OK without an edit
// writes nothing and leaves the project unmodified.
TEST_P(SampleResource, OpensIntoItsFieldsAndOkWithoutAnEditWritesNothing) {
    const SampleCase& c = GetParam();
    ASSERT_TRUE(test::ReadSampleProject(project));
    ProjectNode& section = project.tree.section(SmallResourceSection(c.kind));
    // child(0) below needs at least one resource in the section, so a sample without one ends the
    // test here.
    ASSERT_GT(section.childCount(), 0u);
    const std::string before = treeText();
    SmallResourceEditor& e = open(section.child(0), c.kind);
    EXPECT_EQ(e.opened(), c.fields);
    // Handing the opened values straight back is the same as pressing OK with no edit, so the
    // commit is accepted but reports no change.
    const SmallResourceCommit commit = e.commit(e.opened());
    EXPECT_TRUE(commit.accepted());
    EXPECT_FALSE(commit.changed);
    EXPECT_EQ(treeText(), before);
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_FALSE(project.idsChanged);
    EXPECT_TRUE(messages.silent());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SampleResource,
    ::testing::Values(
        SampleCase{
            "StringTable",
            Kind::StringTable,
            {.object = "StringTable1030", .id = "1030", .lines = "Morning\nAfternoon\nEvening"}},
        SampleCase{
            "Hex",
            Kind::Hex,
            {.object = "Hex1031",
             .id = "1031",
             .type = "junk",
             .lines = "0x00 0x23 \"String\" 0x00 \"String2\"\n0x00 0x01 0x02\n0x00 0x02 0x04"}},
        SampleCase{"Data",
                   Kind::Data,
                   {.object = "Data1032", .id = "1032", .type = "junk", .file = "HelloData.dat"}},
        SampleCase{
            "Integer", Kind::Integer, {.object = "Integer1033", .id = "1033", .integer = "42"}}),
    test::NameEach(&SampleCase::what));

// New resources of every kind, as the project tree adds them, view without a change.
TEST_F(SmallResourceEditorTest, NewResourcesViewWithoutAChange) {
    for (const Kind kind : {Kind::StringTable, Kind::Hex, Kind::Data, Kind::Integer}) {
        // NewResource counts sections from one lower than the section constants, hence the
        // subtraction.
        ProjectNode* node = NewResource(project, SmallResourceSection(kind) - 1);
        ASSERT_NE(node, nullptr);
        const std::string before = treeText();
        // Adding the resource may already have set these flags. Clearing them first means that a
        // flag found set later comes from the editor.
        project.resourcesChanged = project.idsChanged = false;
        SmallResourceEditor& e = open(*node, kind);
        EXPECT_FALSE(e.commit(e.opened()).changed);
        EXPECT_EQ(treeText(), before);
        EXPECT_FALSE(project.resourcesChanged);
    }
    EXPECT_TRUE(messages.silent());
}

// The captions are compared exactly, including the space at the end of "Integer ". The field lists
// are compared in order as well, so reordering fields fails here even when the set stays the same.
// A section without a small editor, such as fonts, gives nullopt and not some default kind.
TEST_F(SmallResourceEditorTest, CaptionsAndFieldsOfEachWindow) {
    using F = SmallField;
    EXPECT_EQ(SmallResourceCaption(Kind::StringTable), "String Table");
    EXPECT_EQ(SmallResourceCaption(Kind::Integer), "Integer ");
    EXPECT_EQ(SmallResourceFieldsOf(Kind::StringTable), (std::vector{F::Object, F::Id, F::Lines}));
    EXPECT_EQ(SmallResourceFieldsOf(Kind::Hex), (std::vector{F::Object, F::Id, F::Type, F::Lines}));
    EXPECT_EQ(SmallResourceFieldsOf(Kind::Data), (std::vector{F::Object, F::Id, F::Type, F::File}));
    EXPECT_EQ(SmallResourceFieldsOf(Kind::Integer), (std::vector{F::Object, F::Id, F::Integer}));
    EXPECT_EQ(SmallFieldLabel(Kind::Hex, F::Lines), "Strings:");
    EXPECT_EQ(SmallFieldLabel(Kind::StringTable, F::Lines), "String:");
    EXPECT_EQ(SmallResourceKindOfSection(SectionData), Kind::Data);
    EXPECT_EQ(SmallResourceKindOfSection(SectionFonts), std::nullopt);
}

// One edit and the complete node expected after it, so children the edit should leave alone are
// checked too. idsChanged is true just for the cases that alter the name or the ID.
struct EditCase {
    std::string what;
    Kind kind;
    Lines node;
    // Applied to the opened fields.
    std::function<void(SmallResourceFields&)> edit;
    Lines written;
    bool idsChanged;
};

class EditedResource : public SmallResourceEditorTest,
                       public ::testing::WithParamInterface<EditCase> {};

// OK writes the fields that were changed, and only those; a new name or ID also marks the ID
// header stale.
TEST_P(EditedResource, WritesTheChangedFields) {
    const EditCase& c = GetParam();
    ProjectNode& node = add(c.kind, c.node);
    SmallResourceEditor& e = open(node, c.kind);
    // A copy of the opened fields: whatever the edit leaves alone still equals the opened value
    // and is not written.
    SmallResourceFields typed = e.opened();
    c.edit(typed);
    const SmallResourceCommit commit = e.commit(typed);
    ASSERT_TRUE(commit.accepted());
    EXPECT_TRUE(commit.changed);
    EXPECT_EQ(NodeLines(node), c.written);
    EXPECT_TRUE(project.resourcesChanged);
    // The change to names or IDs is reported twice, as a flag on the project and in the commit
    // result, and the two must agree.
    EXPECT_EQ(project.idsChanged, c.idsChanged);
    EXPECT_EQ(commit.idsChanged, c.idsChanged);
    EXPECT_TRUE(messages.silent());
}

// Children by position: the ID, the list marked ">>>" with each hex line in angle brackets below
// it, then the type. The list is child 1 here but child 3 in a string table.
const Lines Hex = {"Raw", "\t1001", "\t>>>", "\t\t<0x00 0x01>", "\tjunk"};
// The list follows the ID, a "0" and an empty child. Its second item, Tue, is stored without
// brackets, so that the cases can show an unchanged item keeping its form.
const Lines Table = {"Days", "\t1001", "\t0", "\t", "\t>>>", "\t\t<Mon>", "\t\tTue"};
// The ID is stored with leading zeros so that tests can tell an ID left as it was, "0012", from
// one written again, which would become "12".
const Lines Integer = {"Limit", "\t0012", "\t42"};

// Several cases show typed text being tidied before it is stored. The name " Bytes " loses its
// outer spaces, the ID "0012" becomes 12, and the integer " +007 " becomes 7, while the unedited
// ID beside it stays "0012". Hex lines keep their inner form: a blank line is stored as "<>" and
// leading spaces stay inside the brackets. An empty memo leaves the ">>>" child in place with
// nothing below it, so the type after it keeps its position.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditedResource,
    ::testing::Values(
        EditCase{"OnlyTheName",
                 Kind::Hex,
                 Hex,
                 [](auto& f) { f.object = " Bytes "; },
                 {"Bytes", "\t1001", "\t>>>", "\t\t<0x00 0x01>", "\tjunk"},
                 true},
        EditCase{"OnlyTheType",
                 Kind::Hex,
                 Hex,
                 [](auto& f) { f.type = "tabl"; },
                 {"Raw", "\t1001", "\t>>>", "\t\t<0x00 0x01>", "\ttabl"},
                 false},
        EditCase{"TheIdFrom1001To1002",
                 Kind::Hex,
                 Hex,
                 [](auto& f) { f.id = "1002"; },
                 {"Raw", "\t1002", "\t>>>", "\t\t<0x00 0x01>", "\tjunk"},
                 true},
        EditCase{"AnIdTypedWithZeros",
                 Kind::Hex,
                 Hex,
                 [](auto& f) { f.id = "0012"; },
                 {"Raw", "\t12", "\t>>>", "\t\t<0x00 0x01>", "\tjunk"},
                 true},
        EditCase{"HexLines",
                 Kind::Hex,
                 Hex,
                 [](auto& f) { f.lines = "0x02\n\n  \"<a>\""; },
                 {"Raw", "\t1001", "\t>>>", "\t\t<0x02>", "\t\t<>", "\t\t<  \"<a>\">", "\tjunk"},
                 false},
        EditCase{"AnEmptyMemo",
                 Kind::Hex,
                 Hex,
                 [](auto& f) { f.lines = ""; },
                 {"Raw", "\t1001", "\t>>>", "\tjunk"},
                 false},
        // The untouched plain item stays as it is stored; a bracketed item keeps its brackets.
        EditCase{"TableItems",
                 Kind::StringTable,
                 Table,
                 [](auto& f) { f.lines = "Mon\nTue\n<Wed>"; },
                 {"Days", "\t1001", "\t0", "\t", "\t>>>", "\t\t<Mon>", "\t\tTue", "\t\t<<Wed>>"},
                 false},
        EditCase{"TableReservedChildEmptied",
                 Kind::StringTable,
                 {"Days", "\t1001", "\t0", "\told", "\t>>>", "\t\t<Mon>"},
                 [](auto& f) { f.lines = "Sun"; },
                 {"Days", "\t1001", "\t0", "\t", "\t>>>", "\t\t<Sun>"},
                 false},
        EditCase{"DataFileAndType",
                 Kind::Data,
                 {"Table", "\t1001", "\t", "\tjunk"},
                 [](auto& f) {
                     // The stored file name is already empty, so this assignment is no change and
                     // just the type gets written. An empty name raises no complaint about a
                     // missing file.
                     f.file = "";
                     f.type = "tabl";
                 },
                 {"Table", "\t1001", "\t", "\ttabl"},
                 false},
        EditCase{"IntegerNormalised",
                 Kind::Integer,
                 Integer,
                 [](auto& f) { f.integer = " +007 "; },
                 {"Limit", "\t0012", "\t7"},
                 false},
        EditCase{"IntegerNegative",
                 Kind::Integer,
                 Integer,
                 [](auto& f) { f.integer = "-42"; },
                 {"Limit", "\t0012", "\t-42"},
                 false}),
    test::NameEach(&EditCase::what));

// The ID shows as its value; with the option on that keeps users from editing IDs, a typed
// ID is ignored and the stored one stays, however it is written.
TEST_F(SmallResourceEditorTest, IdIsWrittenOnlyWhileUsersMayEditIt) {
    ProjectNode& node = add(Kind::Integer, Integer);
    // The last argument turns ID editing off for this editor.
    SmallResourceEditor& e = open(node, Kind::Integer, false);
    EXPECT_FALSE(e.idEditable());
    // The field shows the value of the stored "0012", without its zeros.
    EXPECT_EQ(e.opened().id, "12");
    SmallResourceFields typed = e.opened();
    // With ID editing on, such text would refuse the whole commit. That the commit is accepted
    // shows the typed ID is not even checked.
    typed.id = "not even a number";
    typed.integer = "43";
    ASSERT_TRUE(e.commit(typed).accepted());
    EXPECT_EQ(NodeLines(node), (Lines{"Limit", "\t0012", "\t43"}));
    EXPECT_FALSE(project.idsChanged);
}

TEST_F(SmallResourceEditorTest, StringTableItemOf600CharactersIsStoredAsThreeAfterTheMessage) {
    ProjectNode& node = add(Kind::StringTable, Table);
    SmallResourceEditor& e = open(node, Kind::StringTable);
    SmallResourceFields typed = e.opened();
    // The limit is 250 characters an item, so 600 are cut into 250, 250 and 100. With the
    // untouched "Mon" in front the list ends up with four children.
    typed.lines = "Mon\n" + std::string(600, 'x');
    const SmallResourceCommit commit = e.commit(typed);
    ASSERT_TRUE(commit.accepted());
    EXPECT_TRUE(commit.linesSplit);
    // The list of a string table is its fourth child, after the ID and two more.
    const ProjectNode& list = node.child(3);
    ASSERT_EQ(list.childCount(), 4u);
    EXPECT_EQ(list.child(1).text(), "<" + std::string(250, 'x') + ">");
    EXPECT_EQ(list.child(2).text(), "<" + std::string(250, 'x') + ">");
    EXPECT_EQ(list.child(3).text(), "<" + std::string(100, 'x') + ">");
    // Splitting is announced once and does not stop the commit, so the message is of the
    // information kind, not an error.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].kind, MessageInformation);
    EXPECT_EQ(messages.messages[0].text, LongLinesMessage());
    // The message carries its number in braces, which are part of the text looked for.
    EXPECT_NE(LongLinesMessage().find("{250}"), std::string::npos);
}

// A hex line is broken between its bytes, never inside one, so the data stays the same.
TEST_F(SmallResourceEditorTest, LongHexLineIsStoredInPiecesThatReadTheSame) {
    ProjectNode& node = add(Kind::Hex, Hex);
    SmallResourceEditor& e = open(node, Kind::Hex);
    SmallResourceFields typed = e.opened();
    std::string line;
    // Bytes alternate between one digit and two, "0xA 0x4F 0xA", so break points do not fall at a
    // fixed width. The length is 60 * 3 + 60 * 4 digits and prefixes plus 119 spaces, 539
    // characters, which is too long for two pieces of 250.
    for (int i = 0; i < 120; ++i)
        line += (i ? " 0x" : "0x") + std::string(i % 2 ? "4F" : "A");
    ASSERT_GT(line.size(), 500u);
    typed.lines = line;
    const SmallResourceCommit commit = e.commit(typed);
    ASSERT_TRUE(commit.accepted());
    EXPECT_TRUE(commit.linesSplit);
    const ProjectNode& list = node.child(1);
    ASSERT_EQ(list.childCount(), 3u);
    std::string joined;
    for (std::size_t i = 0; i < list.childCount(); ++i) {
        const std::string& stored = list.child(i).text();
        // 250 characters of content plus the two brackets.
        EXPECT_LE(stored.size(), 252u);
        EXPECT_EQ(stored.back() == '>' && stored.front() == '<', true);
        // Takes off the brackets and leaves the bare hex text.
        const std::string piece = stored.substr(1, stored.size() - 2);
        // A piece ending in "x" would have lost the digits of its last byte to the next piece. A
        // cut between two digits is caught by the comparison after the loop, since joining puts a
        // space there: "0x4 F".
        EXPECT_NE(piece.back(), 'x') << "cut inside a byte: " << piece;
        // The space at each break is not stored, so it is put back to rebuild the typed line.
        joined += (i ? " " : "") + piece;
    }
    EXPECT_EQ(joined, line);
    EXPECT_EQ(messages.kinds(), std::vector<int>{MessageInformation});
}

struct InvalidCase {
    std::string what;
    Kind kind;
    std::function<void(SmallResourceFields&)> edit;
    std::vector<FieldProblem> problems;
    // In the one message, beside the field names.
    std::vector<std::string> told;
};

class InvalidValue : public SmallResourceEditorTest,
                     public ::testing::WithParamInterface<InvalidCase> {};

// A faulty value is named with its field in one error message and nothing at all is stored,
// not even the fields that were right.
TEST_P(InvalidValue, IsNamedAndNothingIsStored) {
    const InvalidCase& c = GetParam();
    test::TempDir dir;
    // Relative data file names are looked up in the project directory, so the cases need a real
    // one: "none.bin" is absent from it and "folder" is a directory in it.
    project.directory = dir.path().string();
    std::filesystem::create_directory(dir / "folder");
    // Each kind starts from a node that opens without a message, so the single message counted
    // later comes from the commit.
    ProjectNode& node =
        add(c.kind, c.kind == Kind::Hex       ? Hex
                    : c.kind == Kind::Integer ? Integer
                    : c.kind == Kind::Data    ? Lines{"Table", "\t1001", "\t", "\tjunk"}
                                              : Table);
    const std::string before = treeText();
    SmallResourceEditor& e = open(node, c.kind);
    SmallResourceFields typed = e.opened();
    // A valid rename goes along with the fault, so a commit that stored the good fields and
    // skipped the bad one would show up in the tree text. It comes before the case's own edit,
    // which lets EmptyName replace it with blanks.
    typed.object = "Renamed";
    c.edit(typed);
    const SmallResourceCommit commit = e.commit(typed);
    EXPECT_EQ(commit.problems, c.problems);
    EXPECT_FALSE(commit.changed);
    EXPECT_EQ(treeText(), before);
    EXPECT_FALSE(project.resourcesChanged);
    // However many problems there are, the user gets one message that holds them all.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].kind, MessageError);
    const std::string& text = messages.messages[0].text;
    for (const FieldProblem& problem : c.problems) {
        const std::string name = SmallFieldLabel(c.kind, problem.field);
        EXPECT_NE(text.find(name.substr(0, name.find(':')) + ": " + problem.text),
                  std::string::npos)
            << text;
    }
    for (const std::string& part : c.told)
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
}

// The message names the resource by its stored name, Raw, although the typed name is "Renamed".
// Two bad hex lines give two problems, so checking goes on after the first. The overlong item
// counts its quotes: 260 letters and 2 quotes make 262, and since it has no byte boundary to break
// at, it is refused and not split. 4294967296 is 2^32, which would wrap to 0 in 32 bits, so it
// must be caught by the range check before it is narrowed.
INSTANTIATE_TEST_SUITE_P(
    Values, InvalidValue,
    ::testing::Values(
        InvalidCase{"IdWithLetters",
                    Kind::Hex,
                    [](auto& f) { f.id = "10a1"; },
                    {{SmallField::Id, "'10a1' is not a valid integer value"}},
                    {"{Raw is not stored}"}},
        InvalidCase{"EmptyName",
                    Kind::Integer,
                    [](auto& f) { f.object = "  "; },
                    {{SmallField::Object, "the name is empty"}},
                    {"Object ID: "}},
        InvalidCase{
            "HexOddDigits",
            Kind::Hex,
            [](auto& f) { f.lines = "0x00\n0x001"; },
            {{SmallField::Lines, "line 2: '0x001' has 3 hex digits: a byte has one or two", 1}},
            {"Strings: line 2"}},
        InvalidCase{"HexNonHexCharacters",
                    Kind::Hex,
                    [](auto& f) { f.lines = "0xZZ\nzz"; },
                    {{SmallField::Lines, "line 1: '0xZZ': 'Z' is not a hex digit", 0},
                     {SmallField::Lines,
                      "line 2: 'zz' is neither a byte nor a string in double quotes", 1}},
                    {}},
        InvalidCase{"HexItemTooLong",
                    Kind::Hex,
                    [](auto& f) { f.lines = "\"" + std::string(260, 'a') + "\""; },
                    {{SmallField::Lines,
                      "line 1: one item is 262 characters long, more than the "
                      "250 a line may hold: split it, a long string into "
                      "several strings",
                      0}},
                    {}},
        InvalidCase{"IntegerOutOfRange",
                    Kind::Integer,
                    [](auto& f) { f.integer = "4294967296"; },
                    {{SmallField::Integer, "'4294967296' is out of range: an integer resource "
                                           "holds -2147483648 to 2147483647"}},
                    {}},
        InvalidCase{"IntegerLetters",
                    Kind::Integer,
                    [](auto& f) { f.integer = "forty"; },
                    {{SmallField::Integer, "'forty' is not a whole number in decimal digits"}},
                    {}},
        InvalidCase{"DataFileMissing",
                    Kind::Data,
                    [](auto& f) { f.file = "none.bin"; },
                    {{SmallField::File, "'none.bin': the file does not exist"}},
                    {}},
        InvalidCase{"DataFileADirectory",
                    Kind::Data,
                    [](auto& f) { f.file = "folder"; },
                    {{SmallField::File, "'folder': the path is a directory, not a file"}},
                    {}},
        InvalidCase{"SeveralFields",
                    Kind::Integer,
                    [](auto& f) {
                        // Two faulty fields in one commit: both have to be reported, in field
                        // order. An empty ID is refused and quoted as ''.
                        f.id = "";
                        f.integer = "1e3";
                    },
                    {{SmallField::Id, "'' is not a valid integer value"},
                     {SmallField::Integer, "'1e3' is not a whole number in decimal digits"}},
                    {"ID: ", "Integer: "}}),
    test::NameEach(&InvalidCase::what));

// A data file chosen by its full path or found in the project directory is stored as typed.
TEST_F(SmallResourceEditorTest, ReadableDataFileIsStoredAsTyped) {
    test::TempDir dir;
    project.directory = dir.path().string();
    // The file has to exist before the commit, which checks a changed file name on disk.
    test::WriteFile(dir / "table.bin", "\x01");
    ProjectNode& node = add(Kind::Data, {"Table", "\t1001", "\t", "\tjunk"});
    // The second pass starts from the node the first one wrote. The full path differs from the
    // stored "table.bin", so it counts as a change although both name the same file.
    for (const std::string& file : {std::string("table.bin"), (dir / "table.bin").string()}) {
        // A new editor for each pass, so that opened() reflects what is stored now.
        SmallResourceEditor& e = open(node, Kind::Data);
        SmallResourceFields typed = e.opened();
        typed.file = file;
        ASSERT_TRUE(e.commit(typed).accepted()) << file;
        // The file name is child 1 of a data node, between the ID and the type, and it is kept
        // relative or full just as it was typed.
        EXPECT_EQ(node.child(1).text(), file);
    }
    EXPECT_TRUE(messages.silent());
}

// A field that was not changed is neither checked nor written: a stored value the checks
// refuse does not keep the user from changing another field.
TEST_F(SmallResourceEditorTest, UnchangedFieldsAreNotChecked) {
    // "gone.bin" does not exist, and typing such a name would be refused. It passes here because
    // the field still equals its opened value.
    ProjectNode& node = add(Kind::Data, {"Table", "\t1001", "\tgone.bin", "\tjunk"});
    SmallResourceEditor& e = open(node, Kind::Data);
    SmallResourceFields typed = e.opened();
    typed.type = "tabl";
    ASSERT_TRUE(e.commit(typed).accepted());
    EXPECT_EQ(NodeLines(node), (Lines{"Table", "\t1001", "\tgone.bin", "\ttabl"}));
}

// "named" lists parts the opening message must contain, "fields" what the editor shows in spite of
// the damage, and "edited" the node after one valid change.
struct BrokenCase {
    std::string what;
    Kind kind;
    Lines node;
    std::vector<std::string> named;
    SmallResourceFields fields;
    // After the ID is edited to 7.
    Lines edited;
};

class BrokenResource : public SmallResourceEditorTest,
                       public ::testing::WithParamInterface<BrokenCase> {};

// A hand-edited node opens with defaults for what is missing, names every unreadable part in
// one message, stays as it was through OK without an edit, and an edit fills in what the
// node lacks.
TEST_P(BrokenResource, OpensWithDefaultsAndOneMessage) {
    const BrokenCase& c = GetParam();
    ProjectNode& node = add(c.kind, c.node);
    const std::string before = treeText();
    SmallResourceEditor& e = open(node, c.kind);
    // This message comes from opening alone, since nothing has been committed yet. It is a
    // warning, as the resource can still be edited.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].kind, MessageWarning);
    const std::string& text = messages.messages[0].text;
    EXPECT_NE(text.find(c.node[0] + " has values that cannot be read"), std::string::npos) << text;
    for (const std::string& part : c.named)
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    EXPECT_EQ(e.opened(), c.fields);
    // The defaults shown for missing parts count as unchanged, so OK does not write them into the
    // node, and unreadable text is not checked again.
    EXPECT_TRUE(e.commit(e.opened()).accepted());
    EXPECT_EQ(treeText(), before);
    EXPECT_FALSE(project.resourcesChanged);

    SmallResourceFields typed = e.opened();
    // The ID is the first child, so writing it needs no child before it. Missing children after it
    // stay missing: the hex node "Raw" becomes "Raw" and "\t7", with no list and no type.
    typed.id = "7";
    ASSERT_TRUE(e.commit(typed).accepted());
    EXPECT_EQ(NodeLines(node), c.edited);
    EXPECT_TRUE(project.idsChanged);
}

// Missing parts show defaults: "0" for an ID or an integer and "junk" for a type. Unreadable parts
// show their stored text, such as "x1" or "many", so the user sees what is there. A list under a
// wrong marker is still read, and after the ID edit the marker stays "lines". In the same way the
// value "many" survives an edit of the ID, because its field did not change.
INSTANTIATE_TEST_SUITE_P(
    Nodes, BrokenResource,
    ::testing::Values(BrokenCase{"HexWithoutChildren",
                                 Kind::Hex,
                                 {"Raw"},
                                 {"the ID is missing", "the list of hex lines is missing",
                                  "the type is missing"},
                                 {.object = "Raw", .id = "0", .type = "junk"},
                                 {"Raw", "\t7"}},
                      BrokenCase{"HexIdNotANumber",
                                 Kind::Hex,
                                 {"Raw", "\tx1", "\t>>>", "\tjunk"},
                                 {"the ID \"x1\" is not a number"},
                                 {.object = "Raw", .id = "x1", .type = "junk"},
                                 {"Raw", "\t7", "\t>>>", "\tjunk"}},
                      BrokenCase{"HexListUnmarked",
                                 Kind::Hex,
                                 {"Raw", "\t1", "\tlines", "\t\t<0x01>", "\tjunk"},
                                 {"the list of hex lines is marked \"lines\" instead of \">>>\""},
                                 {.object = "Raw", .id = "1", .type = "junk", .lines = "0x01"},
                                 {"Raw", "\t7", "\tlines", "\t\t<0x01>", "\tjunk"}},
                      BrokenCase{"StringTableShort",
                                 Kind::StringTable,
                                 {"Days", "\t1"},
                                 {"the list of strings is missing"},
                                 {.object = "Days", .id = "1"},
                                 {"Days", "\t7"}},
                      BrokenCase{"DataWithoutType",
                                 Kind::Data,
                                 {"Table", "\t1", "\tt.bin"},
                                 {"the type is missing"},
                                 {.object = "Table", .id = "1", .type = "junk", .file = "t.bin"},
                                 {"Table", "\t7", "\tt.bin"}},
                      BrokenCase{"IntegerValueBroken",
                                 Kind::Integer,
                                 {"Limit", "\t1", "\tmany"},
                                 {"the value \"many\" is not a valid integer"},
                                 {.object = "Limit", .id = "1", .integer = "many"},
                                 {"Limit", "\t7", "\tmany"}},
                      BrokenCase{"IntegerWithoutValue",
                                 Kind::Integer,
                                 {"Limit", "\t1"},
                                 {"the value is missing"},
                                 {.object = "Limit", .id = "1", .integer = "0"},
                                 {"Limit", "\t7"}}),
    test::NameEach(&BrokenCase::what));

// A node that lacks the children before the one an edit writes gets them with the values a
// new resource has.
TEST_F(SmallResourceEditorTest, EditOfAShortNodeAddsTheMissingChildren) {
    // The list is the fourth child and this node has none, so three are created ahead of it: "0"
    // for the ID, another "0" and an empty one.
    ProjectNode& table = add(Kind::StringTable, {"Days"});
    SmallResourceEditor& e = open(table, Kind::StringTable);
    SmallResourceFields typed = e.opened();
    typed.lines = "Mon";
    ASSERT_TRUE(e.commit(typed).accepted());
    EXPECT_EQ(NodeLines(table), (Lines{"Days", "\t0", "\t0", "\t", "\t>>>", "\t\t<Mon>"}));

    // Here the ID exists and the type is the third child, so an empty ">>>" list is put in
    // between. Without it the type would sit where the list is expected.
    ProjectNode& hex = add(Kind::Hex, {"Raw", "\t5"});
    SmallResourceEditor& h = open(hex, Kind::Hex);
    // The fields are read again from the second editor. The first was destroyed when this one was
    // opened, so "e" must not be used from here on.
    typed = h.opened();
    typed.type = "tabl";
    ASSERT_TRUE(h.commit(typed).accepted());
    EXPECT_EQ(NodeLines(hex), (Lines{"Raw", "\t5", "\t>>>", "\ttabl"}));
}

// The "..." button's dialog opens in the folder of the named file when there is one, else
// in the project directory.
TEST(DataFileRequestTest, OpensWhereTheFileIs) {
    // The project directory holds just an empty "sub" folder. None of the named files exist, which
    // shows that the folder decides where the dialog opens, not the file.
    test::TempDir dir;
    std::filesystem::create_directory(dir / "sub");
    const std::string project = dir.path().string();
    struct Case {
        std::string file;
        std::string start;
        std::string name;
    };
    // A relative name is resolved against the project directory, so "sub/x.bin" starts in its
    // "sub" folder, and a full path starts in its own. When the folder is missing, as for
    // "gone/x.bin", the start falls back to the project directory and the file name is dropped
    // too.
    const std::vector<Case> cases = {
        {"", project, ""},
        {"sub/x.bin", (dir / "sub").string(), "x.bin"},
        {(dir / "sub" / "y.bin").string(), (dir / "sub").string(), "y.bin"},
        {"gone/x.bin", project, ""},
    };
    for (const Case& c : cases) {
        const FileDialogRequest request = DataFileRequest(c.file, project);
        EXPECT_EQ(request.startDirectory, c.start) << c.file;
        EXPECT_EQ(request.fileName, c.name) << c.file;
        EXPECT_EQ(request.filter, "All files|*");
    }
}

} // namespace
} // namespace quillane
