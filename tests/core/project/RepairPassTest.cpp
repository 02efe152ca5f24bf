/*
 * Checks the pass that brings old or damaged project text up to the current line format, first on
 * text in memory and then on files on disk. The text tests join lines with CRLF, run
 * RepairProjectText and compare the lines that come back, often cut down to one resource by
 * sectionLines. The file tests put Game.ppp into a temporary folder, run RepairProjectFile and
 * look at the rewritten file, the kept copy and the recorded message. The last tests call KeepCopy
 * directly to see which name it picks. An old format sets `converted` and a stray error sets
 * `repaired`; one text can set both.
 */
#include "core/project/RepairPass.h"

#include "OldProjectText.h"
#include "core/project/FileOps.h"
#include "core/project/ProjectLines.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quillane {
namespace {

using test::JoinCrLf;

// Copies each line into a string of its own, so the result stays valid when the RepairedText is
// gone.
std::vector<std::string> linesOf(const RepairedText& repaired) {
    return {repaired.lines.begin(), repaired.lines.end()};
}

std::vector<std::string> repairLines(const std::vector<std::string>& input) {
    const std::string text = JoinCrLf(input);
    // The copy has to be made while `text` is alive, because an unchanged line is not stored in
    // the RepairedText itself.
    return linesOf(RepairProjectText(text));
}

// The lines from the one equal to `first` up to (not including) the next one at level 0.
std::vector<std::string> sectionLines(const std::vector<std::string>& lines,
                                      const std::string& first) {
    std::vector<std::string> section;
    bool inside = false;
    for (const std::string& line : lines) {
        // The opening line is tested first, so it is taken whatever its level. Other lines at
        // level 1 do not end the section: a second form after the wanted one would be included. A
        // `first` that is not found gives an empty result.
        if (line == first)
            inside = true;
        else if (inside && LeadingTabs(line) == 0)
            break;
        if (inside)
            section.push_back(line);
    }
    return section;
}

// The flag belongs at index 26, here the end of the program node. When it is missing the text
// counts as old, so a `1` is inserted ahead of Forms and the records gain fields. Conversion alone
// must leave `repaired` false.
TEST(RepairPassTest, FileWithoutFlagGainsItAndOldRecordsGainGraphicalFields) {
    const std::string text = JoinCrLf(test::OldProjectLines());
    const RepairedText repaired = RepairProjectText(text);
    EXPECT_TRUE(repaired.converted);
    EXPECT_FALSE(repaired.repaired);
    const auto lines = linesOf(repaired);
    // Stops the test if the result is too short, since the checks below index up to 27.
    ASSERT_GT(lines.size(), 27u);
    EXPECT_EQ(lines[25], "\t\t0");
    EXPECT_EQ(lines[26], "\t\t1");
    EXPECT_EQ(lines[27], "Forms");
    // The form title and the label text hold commas of their own, so the conversion must not take
    // each comma for a field border. Label texts and list items end up on bracketed lines below a
    // record that closes with `>>>`.
    EXPECT_EQ(sectionLines(lines, "\tForm1004"),
              (std::vector<std::string>{
                  "\tForm1004",
                  "\t\t1004,Form1004,0,0,0,160,160,1,0,0,0,0,0,0,Main, Title,",
                  "\t\t1005,Button1005,1,40,40,37,12,1,1,0,1,1,0,0,0,0,OK,",
                  "\t\t1006,Trigger1006,9,50,50,50,11,1,1,0,1,0,0,0,0,Trigger,",
                  "\t\t1007,Push1007,10,40,40,37,12,1,1,0,0,0,0,0,0,Push,",
                  "\t\t1008,Repeat1008,11,40,40,13,8,1,1,0,0,1,5,0,0,0,\\001,",
                  "\t\t1009,Selector1009,12,40,40,50,12,1,1,0,0,0,0,0,Sel,",
                  "\t\t1010,Label1010,2,10,10,40,13,1,0,>>>",
                  "\t\t\t<Hello, world>",
                  "\t\t1015,List1015,8,50,50,40,40,1,1,2,0,>>>",
                  "\t\t\t<One>",
                  "\t\t\t<Two>",
              }));
    EXPECT_EQ(repaired.text(), JoinCrLf(lines));
}

TEST(RepairPassTest, ListsOfStringsAlertsCategoriesAndPictures) {
    std::vector<std::string> input = test::ProgramWithoutFlag();
    for (const std::string& line : test::OldResourceSections())
        input.push_back(line);
    // The category's single line is split at its comma and loses its quotes, so `A,"B C"` becomes
    // the two items `<A>` and `<B C>`.
    for (const char* line : {"Extern", "Categories", "\tCategory1013", "\t\t1013", "\t\tA,\"B C\""})
        input.push_back(line);
    const auto lines = repairLines(input);
    EXPECT_EQ(sectionLines(lines, "\tString1012"),
              (std::vector<std::string>{"\tString1012", "\t\t1012", "\t\t>>>", "\t\t\t<Hello>"}));
    EXPECT_EQ(sectionLines(lines, "\tAlert1011"),
              (std::vector<std::string>{"\tAlert1011", "\t\t1011", "\t\t0", "\t\t0", "\t\tTitle",
                                        "\t\t>>>", "\t\t\t<Line>", "\t\t\t<one>", "\t\t\t<Line>",
                                        "\t\t\t<two>", "\t\t>>>", "\t\t\t<OK>", "\t\t\t<Cancel>"}));
    // Picture lists are exempt from bracketing: the file name stands bare, and the empty lines at
    // level 3 stay empty instead of turning into `<>`.
    EXPECT_EQ(
        sectionLines(lines, "\tBitmap1014"),
        (std::vector<std::string>{"\tBitmap1014", "\t\t1014", "\t\t0", "\t\t>>>", "\t\t\tpic.bmp",
                                  "\t\t\t", "\t\t\t", "\t\t\t\t0", "\t\t\t", "\t\t\t\t0"}));
    EXPECT_EQ(sectionLines(lines, "\tCategory1013"),
              (std::vector<std::string>{"\tCategory1013", "\t\t1013", "\t\t>>>", "\t\t\t<A>",
                                        "\t\t\t<B C>"}));
}

// A text that needs no work must come back byte for byte. The input therefore mixes shapes the
// pass could wrongly touch: a button that already has its added zeros, an empty item, an item with
// blanks inside its brackets, and sections without entries.
TEST(RepairPassTest, CurrentFileIsLeftAlone) {
    std::vector<std::string> input = test::ProgramWithoutFlag();
    // Puts the flag at the index where it is looked for; the first two lines pushed below still
    // belong to the program node.
    input.insert(input.begin() + 26, "\t\t1");
    for (const char* line : {"\t\t1000",
                             "\t\tMy Programs",
                             "Forms",
                             "\tForm1004",
                             "\t\t1005,Button1005,1,40,40,37,12,1,1,0,1,1,0,0,0,0,OK,",
                             "\t\t1010,Label1010,2,10,10,40,13,1,0,>>>,",
                             "\t\t\t<Hello, world>",
                             "\t\t\t<>",
                             "Menus",
                             "Strings",
                             "\tS",
                             "\t\t1",
                             "\t\t>>>",
                             "\t\t\t< padded >",
                             "Alerts",
                             "Bitmaps",
                             "Units",
                             "Resource",
                             "Extern",
                             "Categories",
                             "Fonts",
                             "\tFont1100",
                             "\t\t1100",
                             "\t\t130",
                             "StringTables",
                             "\tT",
                             "\t\t1",
                             "\t\t0"})
        input.push_back(line);
    const std::string text = JoinCrLf(input);
    const RepairedText repaired = RepairProjectText(text);
    EXPECT_FALSE(repaired.changed());
    EXPECT_EQ(repaired.text(), text);
    EXPECT_TRUE(repaired.storage.empty());
}

// The two findings are independent: this text lacks the flag and also has a line with blanks at
// its end, so both must be reported.
TEST(RepairPassTest, TrailingBlanksAreErrorsEvenWithConversions) {
    std::vector<std::string> input = test::OldProjectLines();
    input.push_back("\tOld.h   ");
    const std::string text = JoinCrLf(input);
    const RepairedText repaired = RepairProjectText(text);
    EXPECT_TRUE(repaired.repaired);
    EXPECT_TRUE(repaired.converted);
    EXPECT_EQ(repaired.lines.back(), "\tOld.h");
}

// A line counts as bracketed only when it has both brackets. With just one, the bracket is part of
// the text and the line is wrapped whole, so `<open` becomes `<<open>`. The flag is set to 1 here,
// which shows that bracketing does not depend on the conversion of records.
TEST(RepairPassTest, BracketingOfLevelThreeLines) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\t\t\tplain", "\t\t\t<plain>"}, {"\t\t\t", "\t\t\t<>"},
        {"\t\t\t<open", "\t\t\t<<open>"}, {"\t\t\tclosed>", "\t\t\t<closed>>"},
        {"\t\t\t<kept>", "\t\t\t<kept>"},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        std::vector<std::string> input = test::ProgramWithoutFlag();
        input.insert(input.begin() + 26, "\t\t1");
        // The label record ends in `>>>,` and so introduces text lines at level 3. The line under
        // test goes last, where lines.back() finds it again.
        for (const std::string& more : {std::string("Forms"), std::string("\tF"),
                                        std::string("\t\t1,L,2,0,0,1,1,1,0,>>>,"), line})
            input.push_back(more);
        const auto lines = repairLines(input);
        EXPECT_EQ(lines.back(), expected);
    }
}

// Line 26 of an older shape is not the flag: it must be neither read as one nor replaced.
TEST(RepairPassTest, ShortProgramNodeKeepsLine26) {
    // Eight program fields put Forms at index 10 and the record with ID 1005+i at index 12+i.
    // Index 26 is therefore record 1019, which a pass going by position alone would take for the
    // flag.
    std::vector<std::string> input = {"Application", "\tProgram"};
    for (const char* child : {"1100", "1001", "Tiny", "1", "0.09", "1002", "Tiny", "Tiny.bmp"})
        input.push_back(std::string("\t\t") + child);
    input.push_back("Forms");
    input.push_back("\tForm1004");
    for (int i = 0; i < 20; ++i)
        input.push_back("\t\t" + std::to_string(1005 + i) + ",B,1,40,40,37,12,1,1,0,1,1,0,L" +
                        std::to_string(i) + ",");
    const auto lines = repairLines(input);
    // The version ID is the only such line.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\t\t1"), 1);
    EXPECT_EQ(lines[5], "\t\t1");
    EXPECT_EQ(lines[9], "\t\t>>>");
    EXPECT_EQ(lines[10], "\t\t\tTiny.bmp");
    // The bitmap name at index 9 grows into a picture list, which moves everything after it down
    // by six lines. Record 1005+i now stands at 18+i, so index 26 holds i = 8, ID 1013, with three
    // zeros added before its text `L8`.
    EXPECT_EQ(lines[26], "\t\t1013,B,1,40,40,37,12,1,1,0,1,1,0,0,0,0,L8,");
}

// The program line is indented by a blank instead of a tab, so the node is not recognized. The
// pass then has no place for the flag: it adds none and leaves the button record without the three
// zeros it would otherwise gain.
TEST(RepairPassTest, ProgramNodeNotFoundLeavesRecordsAlone) {
    const std::vector<std::string> input = {
        "Application", " Program", "  1001",
        "Forms",       "\tF",      "\t\t1005,B,1,40,40,37,12,1,1,0,1,1,0,OK,"};
    EXPECT_EQ(repairLines(input), input);
}

// Below a Header the flag stands at index 2. A 1 there stops the conversion of records, a 0 is
// raised to 1 and the record gains its zeros, and a missing flag is inserted before the section
// found in its place.
TEST(RepairPassTest, FlagOneSkipsTheRecordFieldsAndExportFilesUseLine2) {
    const std::string old = "\t\t1005,B,1,40,40,37,12,1,1,0,1,1,0,OK,";
    const auto current = repairLines({"Header", "\tForms", "\t\t1", "Forms", "\tF", old});
    EXPECT_EQ(current.back(), old);
    const auto converted = repairLines({"Header", "\tForms", "\t\t0", "Forms", "\tF", old});
    EXPECT_EQ(converted[2], "\t\t1");
    EXPECT_EQ(converted.back(), "\t\t1005,B,1,40,40,37,12,1,1,0,1,1,0,0,0,0,OK,");
    const auto missing = repairLines({"Header", "\tForms", "Forms"});
    EXPECT_EQ(missing, (std::vector<std::string>{"Header", "\tForms", "\t\t1", "Forms"}));
    // Even an empty text gets the flag, as its only line.
    EXPECT_EQ(repairLines({}), (std::vector<std::string>{"\t\t1"}));
}

// The text lacks the flag, so records are open to conversion, yet one that does not fit its kind
// must pass through untouched. The cases are a button, a list and a label with too few fields, a
// line without commas, and a kind that is not a number.
TEST(RepairPassTest, FewerCommasOrItemsLeaveRecordsUnchanged) {
    std::vector<std::string> input = test::ProgramWithoutFlag();
    const std::vector<std::string> records = {"\t\t1,B,1,40,40,", "\t\t2,L,8,1,2,3,4,5,6,7,",
                                              "\t\t3,La,2,1,2,3,4,5,", "\t\tnot a record",
                                              "\t\t4,X,x,1,"};
    input.push_back("Forms");
    input.push_back("\tF");
    for (const std::string& record : records)
        input.push_back(record);
    const auto lines = repairLines(input);
    // The 5 is the number of records above and has to change with them.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()), records);
}

// Gives each test a temporary folder of its own for Game.ppp and a recorder for what the repair
// reports.
class RepairFileTest : public ::testing::Test {
protected:
    std::string path() const { return (dir / "Game.ppp").string(); }
    test::TempDir dir;
    test::RecordingReporter reporter;
};

TEST_F(RepairFileTest, ConvertedFileKeepsItsOriginalAsOld) {
    const std::string original = JoinCrLf(test::OldProjectLines());
    test::WriteFile(path(), original);
    EXPECT_TRUE(RepairProjectFile(path()));
    EXPECT_EQ(test::ReadFile(dir / "Game.old"), original);
    // The file must hold exactly what the pass in memory gives for the same input.
    EXPECT_EQ(test::ReadFile(path()), RepairProjectText(original).text());
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageInformation);
    EXPECT_EQ(reporter.messages[0].text,
              "{Quillane found old project file format}\n\n\t- File {Game.ppp} was "
              "converted.\n\t- Original file was saved with extension (*.old)");
}

TEST_F(RepairFileTest, RepairedFileNamesErr) {
    std::vector<std::string> lines = test::OldProjectLines();
    // One blank at the end of a line makes this an error. The text is in the old format as well,
    // but the error decides both the extension and the message, so Game.old must not appear.
    lines[3] += " ";
    const std::string original = JoinCrLf(lines);
    test::WriteFile(path(), original);
    EXPECT_TRUE(RepairProjectFile(path()));
    EXPECT_EQ(test::ReadFile(dir / "Game.err"), original);
    EXPECT_FALSE(std::filesystem::exists(dir / "Game.old"));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text,
              "{Quillane found some errors in project or import file}\n\n\t- File {Game.ppp} "
              "was fixed.\n\t- Original file was saved with extension (*.err)");
}

TEST_F(RepairFileTest, ExistingCopyIsKeptAndTheOriginalTakesTheNextName) {
    const std::string original = JoinCrLf(test::OldProjectLines());
    test::WriteFile(path(), original);
    test::WriteFile(dir / "Game.old", "older copy");
    EXPECT_TRUE(RepairProjectFile(path()));
    EXPECT_EQ(test::ReadFile(path()), RepairProjectText(original).text());
    EXPECT_EQ(test::ReadFile(dir / "Game.old"), "older copy");
    EXPECT_EQ(test::ReadFile(dir / "Game.1.old"), original);
    // The three entries are the project, the older copy and the new one, so no temporary file may
    // stay behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageInformation);
    // The message adds the copy's name here, because `*.old` alone would lead the user to the
    // older copy.
    EXPECT_EQ(reporter.messages[0].text,
              "{Quillane found old project file format}\n\n\t- File {Game.ppp} was "
              "converted.\n\t- Original file was saved with extension (*.old) as {Game.1.old}");
}

TEST_F(RepairFileTest, CurrentFileIsNotWritten) {
    const std::string text = JoinCrLf({"Header", "\tForms", "\t\t1"});
    test::WriteFile(path(), text);
    EXPECT_TRUE(RepairProjectFile(path()));
    // The project is still the only entry, so neither a copy nor a temporary file was made.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    EXPECT_TRUE(reporter.messages.empty());
    // Comes after the message check on purpose: only the result for a missing file is tested, not
    // what is reported.
    EXPECT_FALSE(RepairProjectFile((dir / "missing.ppp").string()));
}

struct KeepCopyCase {
    std::string name;
    std::string file;
    // Names to create beforehand. A leading `@` asks for a symbolic link whose target does not
    // exist.
    std::vector<std::string> existing;
    std::string copy;
};

// The copy replaces the text after the last dot of the name, then counts up.
TEST(KeepCopyTest, TakesTheFirstFreeName) {
    // For `a.b.ppp` the first choice is `a.b.err`; with that and `a.b.1.err` taken, the count goes
    // on to `a.b.2.err`.
    const std::vector<KeepCopyCase> cases = {
        {"free", "Game.ppp", {}, "Game.err"},
        {"taken", "Game.ppp", {"Game.err"}, "Game.1.err"},
        {"taken by a dangling link", "Game.ppp", {"@Game.err"}, "Game.1.err"},
        {"dots in the name", "a.b.ppp", {"a.b.err", "a.b.1.err"}, "a.b.2.err"},
        {"no extension", "Game", {}, "Game.err"},
    };
    for (const KeepCopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        test::WriteFile(dir / c.file, "original");
        for (const std::string& name : c.existing) {
            // An existence check that follows links would call this name free, so the case needs a
            // real dangling link.
            if (name.front() == '@')
                std::filesystem::create_symlink("nowhere", dir / name.substr(1));
            else
                test::WriteFile(dir / name, "older");
        }
        const std::optional<std::string> copy = KeepCopy((dir / c.file).string(), ".err");
        ASSERT_TRUE(copy);
        EXPECT_EQ(*copy, (dir / c.copy).string());
        EXPECT_EQ(test::ReadFile(*copy), "original");
        EXPECT_EQ(test::ReadFile(dir / c.file), "original");
        for (const std::string& name : c.existing) {
            // A dangling link has no content to compare.
            if (name.front() != '@') {
                EXPECT_EQ(test::ReadFile(dir / name), "older");
            }
        }
    }
}

// The reason comes back through the error code, and no empty copy may be left in the folder.
TEST(KeepCopyTest, MissingFileGivesNoCopy) {
    test::TempDir dir;
    std::error_code error;
    EXPECT_FALSE(KeepCopy((dir / "Gone.ppp").string(), ".err", &error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
}

} // namespace
} // namespace quillane
