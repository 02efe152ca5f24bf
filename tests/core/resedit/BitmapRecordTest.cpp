/*
 * Checks the way of a bitmap from node to values and back, without an editor or picture files.
 * Reading gives the values together with a list of problems, and a holder carries the values to
 * the property sheet and returns them trimmed. Writing takes the new values and the ones read
 * before, and puts only their differences into the node. The write tests therefore read first,
 * edit a copy and pass both. Nodes are compared line by line, where the tabs in front give the
 * depth.
 */
#include "core/resedit/BitmapRecord.h"

#include "core/resedit/BitmapTestSupport.h"
#include "core/resedit/CategoryTestSupport.h"
#include "support/TestNames.h"

#include <functional>

namespace quillane::test {
namespace {

// What reading the default shape gives. Members not set here keep the defaults of BitmapValues,
// and the broken cases start from this and change just what differs.
BitmapValues StoredValues() {
    BitmapValues values;
    values.name = "Bitmap1025";
    values.id = 1025;
    values.pictures = {"", "", "", ""};
    return values;
}

class BitmapRecordTest : public ::testing::Test {
protected:
    // The empty project supplies the bitmaps section that add puts its nodes into.
    BitmapRecordTest() { OpenEmptyProject(project); }
    ProjectNode& add(const BitmapShape& shape) {
        return AddBitmap(project.tree.section(SectionBitmaps), shape);
    }
    Project project;
};

// Each part has a value of its own, so two parts mixed up in reading or in the holder would show.
// Flag 5 reads as true, since the values hold only on or off.
TEST_F(BitmapRecordTest, ReadsEveryPartAndTheHolderCarriesThem) {
    const ProjectNode& bitmap = add({.id = "77",
                                     .compression = "2",
                                     .pictures = {"bw.bmp", "g.bmp", "g16.bmp", "c.bmp"},
                                     .transparency = "12",
                                     .colorTable = "5",
                                     .type = "4"});
    const BitmapReading reading = ReadBitmap(bitmap);
    EXPECT_TRUE(reading.problems.empty());
    BitmapValues expected{"Bitmap1025", 77,   2, {"bw.bmp", "g.bmp", "g16.bmp", "c.bmp"},
                          "12",         true, 4};
    EXPECT_EQ(reading.values, expected);
    const CONTROL holder = BitmapHolder(reading.values);
    EXPECT_EQ(holder.kind, ElementBitmap);
    // The second argument is the name to fall back on. The holder has a name, so "unused" must not
    // turn up in the result.
    EXPECT_EQ(BitmapValuesOf(holder, "unused"), expected);
}

// Names and file names lose their surrounding blanks; a name of nothing but blanks keeps
// the one the node had.
TEST_F(BitmapRecordTest, HolderValuesAreTrimmed) {
    CONTROL holder = BitmapHolder(StoredValues());
    holder.name = " Logo \t";
    // A file name of blanks becomes empty, unlike a blank resource name, because a picture may be
    // left out but the resource has to keep a name.
    holder.pictures = {"  a.bmp", "b.bmp  ", " ", ""};
    const BitmapValues values = BitmapValuesOf(holder, "Old");
    EXPECT_EQ(values.name, "Logo");
    EXPECT_EQ(values.pictures, (std::array<std::string, 4>{"a.bmp", "b.bmp", "", ""}));
    holder.name = "   ";
    EXPECT_EQ(BitmapValuesOf(holder, "Old").name, "Old");
}

// The expected function changes the default values into those the shape should give. The problems
// are compared as a whole list, so their wording, number and order matter.
struct BrokenRead {
    std::string name;
    BitmapShape shape;
    std::function<void(BitmapValues&)> expected;
    std::vector<std::string> problems;
};

class ReadBrokenBitmap : public BitmapRecordTest,
                         public ::testing::WithParamInterface<BrokenRead> {};

// A hand-edited node reads what it can; the rest keeps a new bitmap's values and is named.
TEST_P(ReadBrokenBitmap, ReadsWhatItCanAndNamesTheRest) {
    const BrokenRead& c = GetParam();
    BitmapValues expected = StoredValues();
    c.expected(expected);
    const BitmapReading reading = ReadBitmap(add(c.shape));
    EXPECT_EQ(reading.values, expected);
    EXPECT_EQ(reading.problems, c.problems);
}

// For nodes whose readable and replaced parts together give just the default values.
const auto Same = [](BitmapValues&) {};

// An unreadable or missing ID reads as 0, while a bad compression or type falls back to its
// default. A missing type is no problem, as the older format has none. When the whole list is
// missing, that is named once and not again for each picture.
INSTANTIATE_TEST_SUITE_P(
    Nodes, ReadBrokenBitmap,
    ::testing::Values(
        BrokenRead{"older format of three children", {.type = std::nullopt}, Same, {}},
        BrokenRead{
            "no children",
            {.id = std::nullopt},
            [](BitmapValues& v) { v.id = 0; },
            {"the ID is missing", "the compression is missing", "the list of pictures is missing"}},
        BrokenRead{"ID and compression not numbers",
                   {.id = "x12", .compression = "lots"},
                   [](BitmapValues& v) { v.id = 0; },
                   {"the ID \"x12\" is not a number", "the compression \"lots\" is not a number"}},
        BrokenRead{"compression and type out of range",
                   {.compression = "3", .type = "-1"},
                   Same,
                   {"the compression 3 is not 0 to 2", "the picture type -1 is not 0 to 4"}},
        BrokenRead{"list without marker and two pictures",
                   {.marker = "pics", .pictures = {"a.bmp", "b.bmp"}},
                   [](BitmapValues& v) {
                       // A wrong marker does not stop the reading: the two names present keep
                       // their places and the other two stay empty.
                       v.pictures = {"a.bmp", "b.bmp", "", ""};
                   },
                   {"the list of pictures is marked \"pics\" instead of \">>>\"",
                    "the gray 16 picture is missing", "the colour picture is missing"}},
        BrokenRead{"pictures without their children",
                   {.pictures = {"a", "b", "c", "d"},
                    .transparency = std::nullopt,
                    .colorTable = std::nullopt},
                   [](BitmapValues& v) {
                       v.pictures = {"a", "b", "c", "d"};
                   },
                   {"the transparency of the gray 16 picture is missing",
                    "the colour table flag of the colour picture is missing"}},
        BrokenRead{"colour table flag not a number",
                   {.colorTable = "yes"},
                   Same,
                   {"the colour table flag of the colour picture \"yes\" is not a number"}}),
    CaseName);

// One edit with the lines the node must have afterwards. Only the name and the ID count as a
// change of identifiers.
struct WriteCase {
    std::string name;
    std::function<void(BitmapValues&)> edit;
    std::vector<std::string> node;
    bool idsChanged;
};

class WriteOneValue : public BitmapRecordTest, public ::testing::WithParamInterface<WriteCase> {};

// Each value lands in its own child; the rest of the node stays as stored, odd texts too.
TEST_P(WriteOneValue, WritesOnlyThatValue) {
    const WriteCase& c = GetParam();
    // Texts such as 01025 and 7 would come out as 1025 and 1 if they were written again, so they
    // reveal a write that touches more than the edited value.
    ProjectNode& bitmap = add({.id = "01025",
                               .pictures = {"a.bmp", "", "c.bmp", "d.bmp"},
                               .transparency = "1 2 3",
                               .colorTable = "7"});
    const BitmapValues before = ReadBitmap(bitmap).values;
    BitmapValues now = before;
    c.edit(now);
    const BitmapWrite write = WriteBitmap(bitmap, now, before);
    EXPECT_TRUE(write.changed);
    EXPECT_EQ(write.idsChanged, c.idsChanged);
    EXPECT_EQ(NodeLines(bitmap), c.node);
}

std::vector<std::string> StoredNode(std::size_t line, std::string text) {
    std::vector<std::string> lines = {"Bitmap1025", "\t01025", "\t0",       "\t>>>",
                                      "\t\ta.bmp",  "\t\t",    "\t\tc.bmp", "\t\t\t1 2 3",
                                      "\t\td.bmp",  "\t\t\t7", "\t0"};
    lines.at(line) = std::move(text);
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Values, WriteOneValue,
    ::testing::Values(
        WriteCase{"name", [](BitmapValues& v) { v.name = "Logo"; }, StoredNode(0, "Logo"), true},
        WriteCase{"ID", [](BitmapValues& v) { v.id = 9; }, StoredNode(1, "\t9"), true},
        WriteCase{"compression", [](BitmapValues& v) { v.compression = 2; }, StoredNode(2, "\t2"),
                  false},
        WriteCase{"gray picture", [](BitmapValues& v) { v.pictures[1] = "g.bmp"; },
                  StoredNode(5, "\t\tg.bmp"), false},
        WriteCase{"transparency", [](BitmapValues& v) { v.transparency = "(None)"; },
                  StoredNode(7, "\t\t\t(None)"), false},
        WriteCase{"colour table off", [](BitmapValues& v) { v.colorTable = false; },
                  StoredNode(9, "\t\t\t0"), false},
        WriteCase{"picture type", [](BitmapValues& v) { v.pictureType = 3; }, StoredNode(10, "\t3"),
                  false}),
    CaseName);

// Values read the same way are not written: a node with odd texts and missing parts stays
// exactly as it was.
TEST_F(BitmapRecordTest, UnchangedValuesLeaveTheNodeAsItWas) {
    // These texts do not survive a round trip: 007 reads as 7, and x as the default compression.
    // Passing the same values as new and old leaves no difference to write, so even unreadable
    // text is kept.
    for (const BitmapShape& shape :
         {BitmapShape{.id = "007", .compression = "x", .colorTable = "00"},
          BitmapShape{.marker = "?", .pictures = {"a"}}, BitmapShape{.type = std::nullopt},
          BitmapShape{.id = std::nullopt}}) {
        ProjectNode& bitmap = add(shape);
        const std::vector<std::string> before = NodeLines(bitmap);
        const BitmapValues values = ReadBitmap(bitmap).values;
        EXPECT_FALSE(WriteBitmap(bitmap, values, values).changed);
        EXPECT_EQ(NodeLines(bitmap), before);
    }
}

// A part written to a node that stops short brings the parts before it, from the values.
TEST_F(BitmapRecordTest, MissingChildrenAreAddedUpToTheWrittenOne) {
    ProjectNode& bare = add({.id = std::nullopt});
    const BitmapValues before = ReadBitmap(bare).values;
    BitmapValues now = before;
    // Only the fourth picture differs, but it cannot be placed without what comes before it. ID 0,
    // compression 0, the list, three empty names and the transparency are added first, and its
    // flag follows below it. The picture type comes later in the node and is not added.
    now.pictures[3] = "c.bmp";
    EXPECT_TRUE(WriteBitmap(bare, now, before).changed);
    EXPECT_EQ(NodeLines(bare),
              (std::vector<std::string>{"Bitmap1025", "\t0", "\t0", "\t>>>", "\t\t", "\t\t", "\t\t",
                                        "\t\t\t(None)", "\t\tc.bmp", "\t\t\t0"}));

    ProjectNode& older = add({.type = std::nullopt});
    const BitmapValues read = ReadBitmap(older).values;
    now = read;
    now.id = 5;
    WriteBitmap(older, now, read);
    EXPECT_EQ(older.childCount(), 3u) << "an older node keeps its form until its type is set";
    // The values just written serve as the old ones here, so the type is the only difference and
    // the ID is not written a second time.
    BitmapValues typed = now;
    typed.pictureType = 1;
    WriteBitmap(older, typed, now);
    ASSERT_EQ(older.childCount(), 4u);
    EXPECT_EQ(older.child(BitmapTypeChild).text(), "1");

    // Writing into the list also puts its marker right. The transparency belongs below the third
    // picture, which is added with an empty name, and the fourth is left out because nothing needs
    // it.
    ProjectNode& marked = add({.marker = "pics", .pictures = {"a", "b"}});
    const BitmapValues two = ReadBitmap(marked).values;
    now = two;
    now.transparency = "4";
    WriteBitmap(marked, now, two);
    EXPECT_EQ(NodeLines(marked.child(BitmapPicturesChild)),
              (std::vector<std::string>{">>>", "\ta", "\tb", "\t", "\t\t4"}));
}

} // namespace
} // namespace quillane::test
