/*
 * Builds category nodes from shapes with parts left out or damaged, reads them into a CONTROL with
 * ReadCategory, and checks the values read and the problems named. A second group edits that
 * CONTROL and hands it to WriteCategoryBack with the same node, then compares the node line by
 * line with the expected text. The node passed back has to be the one that was read, because
 * stored parts that still read the same keep their old spelling. The last test stores ten names
 * and reads them back through StoredCategoryNames.
 */
#include "core/resedit/CategoryRecord.h"

#include "core/project/TextHelpers.h"
#include "core/resedit/CategoryTestSupport.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

namespace quillane::test {
namespace {

using Lines = std::vector<std::string>;

// The shape says what the node holds; id, names and problems say what reading it must give. An
// empty problems list means that the node reads without complaint, so a case with defaults has to
// list the reason for each one.
struct ReadCase {
    std::string what;
    CategoryShape shape;
    int id;
    Lines names;
    Lines problems;
};

class ReadCategoryCases : public ::testing::TestWithParam<ReadCase> {};

// Hand-edited nodes read with defaults for what is missing and name every part they could
// not read; one bracket pair comes off each name.
TEST_P(ReadCategoryCases, HolderAndProblems) {
    const ReadCase& c = GetParam();
    ProjectNode section("Categories");
    const CategoryReading reading = ReadCategory(AddCategory(section, c.shape));
    EXPECT_EQ(reading.holder.kind, ElementCategory);
    EXPECT_EQ(reading.holder.name, c.shape.name);
    EXPECT_EQ(reading.holder.id, c.id);
    // The holder keeps its names as one comma text. Decoding it before the comparison leaves the
    // quoting out of the test and still proves that a name with quotes and a comma, such as Say
    // "x", y, comes through as one name.
    EXPECT_EQ(DecodeCommaText(reading.holder.items), c.names);
    EXPECT_EQ(reading.problems, c.problems);
}

// In NoChildren the shape leaves out just the ID, yet two problems are expected: AddCategory
// returns before it adds the list, since the list is the second child and can't stand without the
// first. A number too large for an int is reported like text that is no number, and both read as
// 0, while "007" reads as 7 and "-1" as -1 without a problem.
INSTANTIATE_TEST_SUITE_P(
    Nodes, ReadCategoryCases,
    ::testing::Values(
        ReadCase{"WellFormed",
                 {.names = {"<Unfiled>", "<Say \"x\", y>"}},
                 1100,
                 {"Unfiled", "Say \"x\", y"},
                 {}},
        ReadCase{
            "PlainNamesReadAsTheyAre", {.names = {"Item1", "Item2"}}, 1100, {"Item1", "Item2"}, {}},
        ReadCase{"OnlyOnePairComesOff", {.names = {"<<x>>"}}, 1100, {"<x>"}, {}},
        ReadCase{"EmptyList", {.names = {}}, 1100, {}, {}},
        ReadCase{"OneEmptyName", {.names = {"<>"}}, 1100, {""}, {}},
        ReadCase{"PalmCharacters", {.names = {"<Caf\xE9 \xA9>"}}, 1100, {"Caf\xE9 \xA9"}, {}},
        ReadCase{"LeadingZeros", {.id = "007"}, 7, {"Unfiled", "Business"}, {}},
        ReadCase{"NegativeId", {.id = "-1"}, -1, {"Unfiled", "Business"}, {}},
        ReadCase{"NoChildren",
                 {.id = std::nullopt},
                 0,
                 {},
                 {"the ID is missing", "the list of names is missing"}},
        ReadCase{"IdNotANumber",
                 {.id = "12a"},
                 0,
                 {"Unfiled", "Business"},
                 {"the ID \"12a\" is not a number"}},
        ReadCase{"IdTooLarge",
                 {.id = "99999999999"},
                 0,
                 {"Unfiled", "Business"},
                 {"the ID \"99999999999\" is not a number"}},
        ReadCase{
            "ListMissing", {.marker = std::nullopt}, 1100, {}, {"the list of names is missing"}},
        ReadCase{"ListUnmarked",
                 {.marker = "Unfiled", .names = {}},
                 1100,
                 {},
                 {"the list of names is marked \"Unfiled\" instead of \">>>\""}}),
    NameEach(&ReadCase::what));

// The node lists the expected text of the whole category, one tab per level. The two flags are
// separate because a new ID or category name sets idsChanged, while a change to the listed names
// sets changed alone.
struct WriteCase {
    std::string what;
    CategoryShape shape;
    void (*edit)(CONTROL& holder);
    Lines node;
    bool changed;
    bool idsChanged;
};

class WriteCategoryCases : public ::testing::TestWithParam<WriteCase> {};

// The spelling is deliberately uneven: an ID with leading zeros and a first name without brackets.
// Both would change to "7" and "<Unfiled>" if an untouched part were written again, so the
// expected lines reveal any needless rewrite.
const CategoryShape Stored = {.id = "007", .names = {"Unfiled", "<Family>", "<Work>"}};

// Only the parts that read differently are rewritten; what is rewritten is complete.
TEST_P(WriteCategoryCases, NodeAfterTheEdit) {
    const WriteCase& c = GetParam();
    ProjectNode section("Categories");
    ProjectNode& category = AddCategory(section, c.shape);
    // The edit works on a CONTROL filled by the reader, so whatever the edit leaves alone still
    // equals what the node reads as.
    CONTROL holder = ReadCategory(category).holder;
    c.edit(holder);
    const CategoryWrite write = WriteCategoryBack(holder, category);
    EXPECT_EQ(NodeLines(category), c.node);
    EXPECT_EQ(write.changed, c.changed);
    EXPECT_EQ(write.idsChanged, c.idsChanged);
    // The holder must end up with the name that was stored. After "  Kinds \t" it holds "Kinds",
    // and after a blank name it is back to "Cats".
    EXPECT_EQ(holder.name, category.text());
}

// Names are compared by position and as they read: with "Unfiled,Home,Work" the first and third
// match, so the bare Unfiled stays bare and the second alone becomes "<Home>". A name typed as
// "<b>" is stored as "<<b>>", because reading takes one pair off again. One edit is enough to
// complete a damaged node: an unreadable "12a" becomes "0" although the edit touched just the
// names, and that counts as an ID change.
INSTANTIATE_TEST_SUITE_P(
    Edits, WriteCategoryCases,
    ::testing::Values(
        WriteCase{"NothingEditedKeepsEveryText",
                  Stored,
                  [](CONTROL&) {},
                  {"Cats", "\t007", "\t>>>", "\t\tUnfiled", "\t\t<Family>", "\t\t<Work>"},
                  false,
                  false},
        WriteCase{"NameIsTrimmed",
                  Stored,
                  [](CONTROL& h) { h.name = "  Kinds \t"; },
                  {"Kinds", "\t007", "\t>>>", "\t\tUnfiled", "\t\t<Family>", "\t\t<Work>"},
                  true,
                  true},
        WriteCase{"BlankNameKeepsTheNodes",
                  Stored,
                  [](CONTROL& h) { h.name = "   "; },
                  {"Cats", "\t007", "\t>>>", "\t\tUnfiled", "\t\t<Family>", "\t\t<Work>"},
                  false,
                  false},
        WriteCase{"NewId",
                  Stored,
                  [](CONTROL& h) { h.id = 1200; },
                  {"Cats", "\t1200", "\t>>>", "\t\tUnfiled", "\t\t<Family>", "\t\t<Work>"},
                  true,
                  true},
        WriteCase{"RenamedNameAloneIsRewritten",
                  Stored,
                  [](CONTROL& h) { h.items = "Unfiled,Home,Work"; },
                  {"Cats", "\t007", "\t>>>", "\t\tUnfiled", "\t\t<Home>", "\t\t<Work>"},
                  true,
                  false},
        WriteCase{"NamesAddedAndBracketed",
                  Stored,
                  [](CONTROL& h) { h.items = "Unfiled,Family,Work,\" Blank \",\"<b>\""; },
                  {"Cats", "\t007", "\t>>>", "\t\tUnfiled", "\t\t<Family>", "\t\t<Work>",
                   "\t\t< Blank >", "\t\t<<b>>"},
                  true,
                  false},
        WriteCase{"LastNamesRemoved",
                  Stored,
                  [](CONTROL& h) { h.items = "Unfiled"; },
                  {"Cats", "\t007", "\t>>>", "\t\tUnfiled"},
                  true,
                  false},
        WriteCase{"AllNamesRemoved",
                  Stored,
                  [](CONTROL& h) { h.items = ""; },
                  {"Cats", "\t007", "\t>>>"},
                  true,
                  false},
        WriteCase{"MissingPartsAreCompletedByAnEdit",
                  {.id = std::nullopt},
                  [](CONTROL& h) { h.name = "Kinds"; },
                  {"Kinds", "\t0", "\t>>>"},
                  true,
                  true},
        WriteCase{"UnreadableIdIsWrittenWithTheShownDefault",
                  {.id = "12a", .names = {"<Unfiled>"}},
                  [](CONTROL& h) { h.items = "Unfiled,Work"; },
                  {"Cats", "\t0", "\t>>>", "\t\t<Unfiled>", "\t\t<Work>"},
                  true,
                  true},
        WriteCase{"UnmarkedListIsMarked",
                  {.marker = "list", .names = {"<Unfiled>"}},
                  [](CONTROL& h) { h.items = "Unfiled"; },
                  {"Cats", "\t1100", "\t>>>", "\t\t<Unfiled>"},
                  true,
                  false}),
    NameEach(&WriteCase::what));

// The ten names of a list longer than the dialog shows are all stored.
TEST(WriteCategory, EveryNameIsStoredHoweverManyAreShown) {
    ProjectNode section("Categories");
    ProjectNode& category = AddCategory(section, {.names = {}});
    CONTROL holder = ReadCategory(category).holder;
    Lines names;
    for (int i = 1; i <= 10; ++i)
        names.push_back("Name " + std::to_string(i));
    // Each name has a blank in it, so the list goes through EncodeCommaText instead of being
    // joined by hand.
    holder.items = EncodeCommaText(names);
    ASSERT_TRUE(WriteCategoryBack(holder, category).changed);
    EXPECT_EQ(StoredCategoryNames(category), names);
    // Child 1 is the list, after the ID at child 0, and its child 9 is the tenth name. The node
    // text carries the brackets that StoredCategoryNames takes off.
    EXPECT_EQ(category.child(1).child(9).text(), "<Name 10>");
}

} // namespace
} // namespace quillane::test
