/*
 * Checks the script statements and header defines generated for each kind of resource other than
 * the program itself and forms. A test appends resources to a fresh project and compares one named
 * block of the output, so other blocks cannot disturb it. The cases fix where quotes are escaped,
 * when an empty resource loses its statement or its define, and which blocks end with a blank
 * line. Bitmaps run from a table, since their line depends on type, compression, transparency and
 * generator mode together.
 */
#include "core/rcpgen/GeneratedLines.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

namespace quillane::test {
namespace {

class ResourceBlocksTest : public ::testing::Test {
protected:
    TestProject test;

    // Generates the whole project anew on each call, so a change made between two calls shows up
    // in the second.
    Lines script(const std::string& block, bool pilrc2x = true) {
        return Block(Generate(test, pilrc2x).script, block);
    }
    Lines header(const std::string& block, bool pilrc2x = true) {
        return Block(Generate(test, pilrc2x).header, block);
    }
};

// The second line is indented to the column of the first quote: "STRING ID String1002 " is 21
// characters long, hence the 21 blanks. A longer or shorter name shifts the indent with it.
TEST_F(ResourceBlocksTest, DefaultStringContinuesUnderItsFirstQuote) {
    test.addString("String1002", "1002", {"String", "text"});
    EXPECT_EQ(script("Strings"), (Lines{"STRING ID String1002 \"String\\n\" \\",
                                        std::string(21, ' ') + "\"text\"", ""}));
    EXPECT_EQ(header("Strings"), (Lines{"#define String1002 1002", ""}));
}

// An empty string loses its statement but keeps its define, so code that uses the name still finds
// it in the header.
TEST_F(ResourceBlocksTest, StringsEscapeQuotesAndSkipEmptyStrings) {
    test.addString("Quote", "1100", {"He said \"hi\""});
    test.addString("Empty", "1101", {});
    EXPECT_EQ(script("Strings"), (Lines{"STRING ID Quote \"He said \\\"hi\\\"\"", ""}));
    EXPECT_EQ(header("Strings"), (Lines{"#define Quote 1100", "#define Empty 1101", ""}));
}

// The closing blank line belongs to a block with at least one string; with none, the block is
// empty in both outputs.
TEST_F(ResourceBlocksTest, NoStringsWriteNoBlankLine) {
    EXPECT_EQ(script("Strings"), Lines{});
    EXPECT_EQ(header("Strings"), Lines{});
}

// The message continuation lines up as it does for strings: eight blanks of indent and the eight
// characters of "MESSAGE " make 16.
TEST_F(ResourceBlocksTest, NewAlertInBothModes) {
    test.addAlert({});
    Lines alert = {"ALERT ID Alert1003",
                   "    DEFAULTBUTTON 0",
                   "    INFORMATION",
                   "    BEGIN",
                   "        TITLE \"Title\"",
                   "        MESSAGE \"Message\\n\" \\",
                   std::string(16, ' ') + "\"text\"",
                   "        BUTTONS \"OK\" \"Cancel\" ",
                   "    END",
                   ""};
    EXPECT_EQ(script("Alerts"), alert);
    // Index 1 is the DEFAULTBUTTON line, the one line that the mode without PilRC 2 leaves out.
    alert.erase(alert.begin() + 1);
    EXPECT_EQ(script("Alerts", false), alert);
    EXPECT_EQ(header("Alerts"), (Lines{"#define Alert1003 1003", ""}));
}

// The help ID 1200 is written as HelpText, the name of the string with that ID, while the default
// help ID "0" gives no HELPID line. Type 3 gives ERROR and the unknown type 9 gives no type line.
// An alert without message lines has no MESSAGE, but one without buttons still writes BUTTONS with
// empty quotes.
TEST_F(ResourceBlocksTest, AlertWithHelpErrorTypeAndNoButtons) {
    test.addString("HelpText", "1200", {"Help"});
    // Message and buttons are cleared explicitly because a field left out takes its default, which
    // is two message lines and two buttons.
    test.addAlert({.helpId = "1200",
                   .type = "3",
                   .title = "Oops \"x\"",
                   .message = {},
                   .buttons = {},
                   .defaultButton = "1"});
    test.addAlert({.name = "Odd", .id = "1300", .type = "9", .message = {"One"}, .buttons = {}});
    EXPECT_EQ(script("Alerts"), (Lines{
                                    "ALERT ID Alert1003",
                                    "    HELPID HelpText",
                                    "    DEFAULTBUTTON 1",
                                    "    ERROR",
                                    "    BEGIN",
                                    "        TITLE \"Oops \\\"x\\\"\"",
                                    "        BUTTONS \"\"",
                                    "    END",
                                    "",
                                    "ALERT ID Odd",
                                    "    DEFAULTBUTTON 0",
                                    "    BEGIN",
                                    "        TITLE \"Title\"",
                                    "        MESSAGE \"One\"",
                                    "        BUTTONS \"\"",
                                    "    END",
                                    "",
                                }));
}

// A caption that starts with "-" makes a separator whatever follows, and its ID 1102 gets no
// define. Only the first character of a shortcut is written, so "\"q" becomes an escaped quote,
// and a backslash is escaped too. An item without a shortcut keeps the blank after its name. A
// pulldown without items still writes its BEGIN and END.
TEST_F(ResourceBlocksTest, MenuItemsSeparatorsAndShortcuts) {
    ProjectNode& menu = test.addMenu("Menu1100", "1100");
    ProjectNode& edit = menu.addChild("Edit \"Me\"");
    TestProject::addItem(edit, "Undo", "1101", "Undo", "U");
    TestProject::addItem(edit, "Sep", "1102", "-Anything", "");
    TestProject::addItem(edit, "Copy", "1103", "Copy \"it\"", "");
    TestProject::addItem(edit, "Quote", "1104", "Quote", "\"q");
    TestProject::addItem(edit, "Slash", "1105", "Slash", "\\");
    menu.addChild("Empty");
    EXPECT_EQ(script("Menus"), (Lines{
                                   "MENU ID Menu1100",
                                   "    BEGIN",
                                   "    PULLDOWN \"Edit \\\"Me\\\"\"",
                                   "        BEGIN",
                                   "        MENUITEM \"Undo\" ID Undo \"U\"",
                                   "        MENUITEM SEPARATOR",
                                   "        MENUITEM \"Copy \\\"it\\\"\" ID Copy ",
                                   "        MENUITEM \"Quote\" ID Quote \"\\\"\"",
                                   "        MENUITEM \"Slash\" ID Slash \"\\\\\"",
                                   "        END",
                                   "    PULLDOWN \"Empty\"",
                                   "        BEGIN",
                                   "        END",
                                   "    END",
                                   "",
                               }));
    EXPECT_EQ(header("Menus"),
              (Lines{"#define Menu1100 1100", "#define Undo 1101", "#define Copy 1103",
                     "#define Quote 1104", "#define Slash 1105", ""}));
}

// Project text is Palm text, one byte a character: a high byte is no lead of a longer one.
TEST_F(ResourceBlocksTest, MenuShortcutIsItsFirstPalmCharacter) {
    ProjectNode& menu = test.addMenu("Menu1100", "1100");
    ProjectNode& file = menu.addChild("File");
    // The characters after the escapes are not hex digits, so "\x80!" is two bytes and "\xE9xy"
    // three. A letter from a to f there would be read as part of the escape.
    TestProject::addItem(file, "Euro", "1101", "Euro", "\x80!");
    TestProject::addItem(file, "Acute", "1102", "Acute", "\xE9xy");
    // Index 4 is the first item, after the MENU, BEGIN, PULLDOWN and inner BEGIN lines.
    EXPECT_EQ(script("Menus")[4], "        MENUITEM \"Euro\" ID Euro \"\x80\"");
    EXPECT_EQ(script("Menus")[5], "        MENUITEM \"Acute\" ID Acute \"\xE9\"");
}

// A bitmap with the line expected in each generator mode.
struct BitmapCase {
    const char* what;
    TestProject::Bitmap bitmap;
    std::string pilrc2x;
    std::string pilrc15;
};

class BitmapTest : public ResourceBlocksTest, public ::testing::WithParamInterface<BitmapCase> {};

// One project is generated in both modes, and the header must give the same define whichever
// picture the type selects.
TEST_P(BitmapTest, WritesTheBitmapLine) {
    const BitmapCase& c = GetParam();
    test.addBitmap(c.bitmap);
    EXPECT_EQ(script("Bitmaps"), (Lines{c.pilrc2x, ""})) << c.what;
    EXPECT_EQ(script("Bitmaps", false), (Lines{c.pilrc15, ""})) << c.what;
    EXPECT_EQ(header("Bitmaps"), (Lines{"#define " + c.bitmap.name + " " + c.bitmap.id, ""}));
}

// Types 0 to 3 each write the one picture at that position in files, and type 4 writes all four,
// with empty quotes for a missing one. Compression 1 gives COMPRESS and 2 gives FORCECOMPRESS.
// Colour table and transparency follow in that order, in the colour and family cases. The older
// mode writes none of these options, so its line ends after the file names.
INSTANTIATE_TEST_SUITE_P(
    Types, BitmapTest,
    ::testing::Values(
        BitmapCase{"black and white",
                   {},
                   "BITMAP ID Bitmap1004 \"pic.bmp\"",
                   "BITMAP ID Bitmap1004 \"pic.bmp\""},
        BitmapCase{"gray, compressed",
                   {.compression = "1", .files = {"", "g.bmp", "", ""}, .type = "1"},
                   "BITMAPGRAY ID Bitmap1004 \"g.bmp\" COMPRESS",
                   "BITMAPGRAY ID Bitmap1004 \"g.bmp\""},
        BitmapCase{"gray 16, force compressed, transparency not written below colour",
                   {.compression = "2",
                    .files = {"", "", "g16.bmp", ""},
                    .transparency = "4",
                    .type = "2"},
                   "BITMAPGRAY16 ID Bitmap1004 \"g16.bmp\" FORCECOMPRESS",
                   "BITMAPGRAY16 ID Bitmap1004 \"g16.bmp\""},
        BitmapCase{
            "colour with colour table and index",
            {.files = {"", "", "", "c.bmp"}, .transparency = "12", .colourTable = "1", .type = "3"},
            "BITMAPCOLOR ID Bitmap1004 \"c.bmp\" COLORTABLE TRANSPARENTINDEX 12",
            "BITMAPCOLOR ID Bitmap1004 \"c.bmp\""},
        BitmapCase{"family",
                   {.compression = "1",
                    .files = {"a\\bw.bmp", "", "g16.bmp", "c.bmp"},
                    .transparency = "255 0 255",
                    .colourTable = "1",
                    .type = "4"},
                   "BITMAPFAMILY ID Bitmap1004 \"a/bw.bmp\" \"\" \"g16.bmp\" \"c.bmp\" COMPRESS "
                   "COLORTABLE TRANSPARENT 255 0 255",
                   "BITMAPFAMILY ID Bitmap1004 \"a/bw.bmp\" \"\" \"g16.bmp\" \"c.bmp\""},
        BitmapCase{"a quote in a path is escaped",
                   {.files = {"my \"best\".bmp", "", "", ""}},
                   "BITMAP ID Bitmap1004 \"my \\\"best\\\".bmp\"",
                   "BITMAP ID Bitmap1004 \"my \\\"best\\\".bmp\""}),
    NameEach(&BitmapCase::what));

// Without a type the node has three children: ID, compression and picture list. Generating is what
// appends the fourth, "0" for black and white, so the script has to be requested before the node
// is examined.
TEST_F(ResourceBlocksTest, OldBitmapGetsItsPictureTypeAppended) {
    ProjectNode& bitmap = test.addBitmap({.withType = false});
    EXPECT_EQ(script("Bitmaps"), (Lines{"BITMAP ID Bitmap1004 \"pic.bmp\"", ""}));
    ASSERT_EQ(bitmap.childCount(), 4u);
    EXPECT_EQ(bitmap.child(3).text(), "0");
}

// The font ID is defined under the name with "ID" added, and the resource ID under the plain name:
// 128 as BigID and 1100 as Big. Unlike most blocks here, this one has no closing blank line.
TEST_F(ResourceBlocksTest, FontsHaveTwoDefinesAndNoBlankLines) {
    test.addFont("Big", "1100", "fonts\\big.txt", "128");
    test.addFont("Small", "1101", "small.txt", "129");
    EXPECT_EQ(script("Fonts"), (Lines{"FONT ID Big FONTID 128 \"fonts/big.txt\"",
                                      "FONT ID Small FONTID 129 \"small.txt\""}));
    EXPECT_EQ(header("Fonts"), (Lines{"#define BigID 128", "#define Big 1100",
                                      "#define SmallID 129", "#define Small 1101"}));
}

// All names go on one line. A resource without names still needs its statement, so it gets a pair
// of empty quotes.
TEST_F(ResourceBlocksTest, CategoriesEscapeNamesAndWriteEmptyQuotesForNone) {
    test.addCategory("Cats", "1100", {"Unfiled", "Say \"x\""});
    test.addCategory("None", "1101", {});
    EXPECT_EQ(script("Categories"), (Lines{"CATEGORIES ID Cats \"Unfiled\" \"Say \\\"x\\\"\"",
                                           "CATEGORIES ID None \"\"", ""}));
    EXPECT_EQ(header("Categories"), (Lines{"#define Cats 1100", "#define None 1101", ""}));
}

// The first quoted line is not one of the strings: two strings give three quoted lines, with "Mon"
// on the second.
TEST_F(ResourceBlocksTest, StringTableStartsWithAnEmptyPrefix) {
    test.addStringTable("Days", "1100", {"Mon", "Tue \"2\""});
    EXPECT_EQ(script("String Table"), (Lines{"STRINGTABLE ID Days", "    \"\"", "    \"Mon\"",
                                             "    \"Tue \\\"2\\\"\"", ""}));
    EXPECT_EQ(header("String Table"), (Lines{"#define Days 1100", ""}));
}

// Hex lines can hold quoted text of their own beside the numbers, so escaping their quotes would
// change the data. They are only indented.
TEST_F(ResourceBlocksTest, HexLinesAreNotEscaped) {
    test.addHex("Raw", "1100", {"0x00 0x01 0x02", "\"text\" 0x00"}, "junk");
    EXPECT_EQ(script("Hex"),
              (Lines{"HEX \"junk\" ID Raw", "    0x00 0x01 0x02", "    \"text\" 0x00", ""}));
    EXPECT_EQ(header("Hex"), (Lines{"#define Raw 1100", ""}));
}

// Here the define goes together with the statement, unlike an empty string, which keeps its
// define. The type text comes first in the statement, and the path has its backslash turned into a
// slash.
TEST_F(ResourceBlocksTest, DataWithoutFileGetsNeitherStatementNorDefine) {
    test.addData("Empty", "1100", "", "junk");
    test.addData("Table", "1101", "data\\table.bin", "tabl");
    EXPECT_EQ(script("Data"), (Lines{"DATA \"tabl\" ID Table \"data/table.bin\"", ""}));
    EXPECT_EQ(header("Data"), (Lines{"#define Table 1101", ""}));
}

TEST_F(ResourceBlocksTest, Integers) {
    test.addInteger("Limit", "1100", "-42");
    EXPECT_EQ(script("Integer"), (Lines{"INTEGER ID Limit -42", ""}));
    EXPECT_EQ(header("Integer"), (Lines{"#define Limit 1100", ""}));
}

// These five blocks hold one blank line even when nothing was added, in the script and in the
// header. Fonts stay entirely empty, as do strings.
TEST_F(ResourceBlocksTest, EmptyPilrcTwoBlocksStillEndWithABlankLine) {
    GeneratedLines out = Generate(test);
    for (const char* block : {"Categories", "String Table", "Hex", "Data", "Integer"}) {
        EXPECT_EQ(Block(out.script, block), Lines{""}) << block;
        EXPECT_EQ(Block(out.header, block), Lines{""}) << block;
    }
    EXPECT_EQ(Block(out.script, "Fonts"), Lines{});
}

} // namespace
} // namespace quillane::test
