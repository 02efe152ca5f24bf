/*
 * Checks the lines generated from the project's program node: the header statements, the optional
 * trap line and the two icon lines, with their defines. A test changes children of that node by
 * position and then generates, so each index must agree with the order in which TestProject
 * appends them. The icon cases run once for each table entry and compare everything after the four
 * header statements, in both generator modes.
 */
#include "core/rcpgen/GeneratedLines.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

namespace quillane::test {
namespace {

// Positions of the two picture lists among the program node's children. Seven plain values, 0 to
// 6, come before them.
enum : std::size_t { LargeIcons = 7, SmallIcons = 8 };

class ProgramBlockTest : public ::testing::Test {
protected:
    TestProject test;

    // Swaps one picture list for another in the same position. The new list can only be appended,
    // so it is moved back afterwards: for child 7, deletion leaves 14 children, the new list lands
    // at index 14 and then moves to 7. Without the move, every later child would sit one position
    // too low and be read as a different value.
    void setIcons(std::size_t child, const std::array<std::string, 4>& files,
                  const std::string& transparency, const std::string& colourTable) {
        ProjectNode& program = test.program();
        program.deleteChild(child);
        TestProject::addPictures(program, files, transparency, colourTable);
        program.moveChild(program.childCount() - 1, child);
    }
    Lines program(bool pilrc2x = true) { return Block(Generate(test, pilrc2x).script, "Program"); }
};

// The three blank lines at the end stay when there are no pictures: one before the large icon
// line, one between the two icon lines and one that closes the block.
TEST_F(ProgramBlockTest, NewProjectWritesHeaderStatementsAndNoIcons) {
    EXPECT_EQ(program(), (Lines{
                             "APPLICATIONICONNAME ID IconID \"Demo\"",
                             "VERSION ID VersionID \"0.09\"",
                             "APPLICATION ID ApplicationID \"Demo\"",
                             "LAUNCHERCATEGORY ID LauncherCategoryID \"My Programs\"",
                             "",
                             "",
                             "",
                         }));
    EXPECT_EQ(Block(Generate(test).header, "Program"),
              (Lines{"#define IconID 1001", "#define VersionID 1", "#define ApplicationID 1002",
                     "#define LauncherCategoryID 1000", ""}));
}

// Child 11 switches the trap on; its define value 1003 and number 365 are already in the node as
// children 9 and 10. Child 13 is the launcher category's ID, and "0" there removes both the ID
// part of the statement and the define. The trap line is second from the end because the closing
// blank line follows it.
TEST_F(ProgramBlockTest, TrapAndLauncherCategoryWithoutId) {
    test.program(11).setText("1");
    test.program(13).setText("0");
    Lines lines = program();
    EXPECT_EQ(lines[3], "LAUNCHERCATEGORY \"My Programs\"");
    EXPECT_EQ(lines[lines.size() - 2], "TRAP ID TrapID 365");
    EXPECT_EQ(Block(Generate(test).header, "Program"),
              (Lines{"#define IconID 1001", "#define VersionID 1", "#define ApplicationID 1002",
                     "#define TrapID 1003", ""}));
}

// With the statement gone, the first of the blank lines moves up to index 3.
TEST_F(ProgramBlockTest, EmptyLauncherCategoryNameWritesNoLine) {
    test.program(14).setText("");
    EXPECT_EQ(program()[3], "");
}

TEST_F(ProgramBlockTest, QuotedTextsAreEscaped) {
    test.program(2).setText("My \"App\"");
    test.program(4).setText("1.0\"");
    test.program(6).setText("Q\"ln");
    test.program(14).setText("\"Games\"");
    Lines lines = program();
    EXPECT_EQ(lines[0], "APPLICATIONICONNAME ID IconID \"My \\\"App\\\"\"");
    EXPECT_EQ(lines[1], "VERSION ID VersionID \"1.0\\\"\"");
    EXPECT_EQ(lines[2], "APPLICATION ID ApplicationID \"Q\\\"ln\"");
    EXPECT_EQ(lines[3], "LAUNCHERCATEGORY ID LauncherCategoryID \"\\\"Games\\\"\"");
}

// One set of pictures and options with the line it should give. An empty large text means that no
// icon line is expected.
struct IconCase {
    const char* what;
    std::array<std::string, 4> files;
    std::string transparency;
    std::string colourTable;
    std::string large; // the large icon line; the small one uses the SMALL keywords
};

// Takes the parameter interface rather than TestWithParam, which would bring in a second
// ::testing::Test base beside the one from ProgramBlockTest.
class IconTest : public ProgramBlockTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconTest, WritesTheIconLine) {
    const IconCase& c = GetParam();
    setIcons(LargeIcons, c.files, c.transparency, c.colourTable);
    setIcons(SmallIcons, c.files, c.transparency, c.colourTable);
    // Builds the expected tail in the order it is written: blank, large line, blank, small line,
    // blank. Prefixing the large line gives SMALLICON or SMALLICONFAMILY. Without pictures the
    // three blanks remain.
    Lines icons = {""};
    if (!c.large.empty())
        icons.push_back(c.large);
    icons.push_back("");
    if (!c.large.empty())
        icons.push_back("SMALL" + c.large);
    icons.push_back("");
    for (bool pilrc2x : {true, false}) {
        Lines lines = program(pilrc2x);
        // The iterator range below starts at index 4, just past the header statements, so a
        // shorter block has to stop the test first.
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(Lines(lines.begin() + 4, lines.end()), icons) << c.what;
    }
}

// A single picture gives ICON and ignores transparency; two or more give ICONFAMILY, where a
// missing picture keeps its place as "". Three numbers in the transparency text give TRANSPARENT,
// a single one gives TRANSPARENTINDEX, and index 0 counts as a value, unlike "(None)". The colour
// table flag alone writes nothing if there are no pictures.
INSTANTIATE_TEST_SUITE_P(
    Pictures, IconTest,
    ::testing::Values(
        IconCase{"one picture ignores transparency",
                 {"icon.bmp", "", "", ""},
                 "255 0 255",
                 "0",
                 "ICON \"icon.bmp\""},
        IconCase{"one colour picture with colour table",
                 {"", "", "", "art/icon-c.bmp"},
                 "(None)",
                 "1",
                 "ICON \"art/icon-c.bmp\" COLORTABLE"},
        IconCase{"family with colour table and RGB transparency",
                 {"bw.bmp", "", "", "c.bmp"},
                 "255 0 255",
                 "1",
                 "ICONFAMILY \"bw.bmp\" \"\" \"\" \"c.bmp\" COLORTABLE TRANSPARENT 255 0 255"},
        IconCase{"family with index transparency 0",
                 {"bw.bmp", "g.bmp", "g16.bmp", "c.bmp"},
                 "0",
                 "0",
                 "ICONFAMILY \"bw.bmp\" \"g.bmp\" \"g16.bmp\" \"c.bmp\" TRANSPARENTINDEX 0"},
        IconCase{"family with no transparency",
                 {"bw.bmp", "g.bmp", "", ""},
                 "(None)",
                 "0",
                 "ICONFAMILY \"bw.bmp\" \"g.bmp\" \"\" \"\""},
        IconCase{"backslashes become slashes",
                 {"art\\icons\\icon.bmp", "", "", ""},
                 "(None)",
                 "0",
                 "ICON \"art/icons/icon.bmp\""},
        IconCase{"no pictures write no line", {"", "", "", ""}, "(None)", "1", ""}),
    NameEach(&IconCase::what));

} // namespace
} // namespace quillane::test
