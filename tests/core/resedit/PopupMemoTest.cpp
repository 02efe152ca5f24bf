#include "core/resedit/PopupMemo.h"

#include "core/project/TextHelpers.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

using Lines = std::vector<std::string>;

// Lists as the designers hand them over, each shown in the memo and given back by OK.
const Lines RoundTripLists[] = {
    {},
    {""},
    {"a"},
    {"a", "b", "c"},
    {"", "a"},
    {"a", ""},
    {"a", "", ""},
    {"a", "", "b"},
    {"Main, Title", "c"},
    {"<x>", "a<b>c", "<open", "close>"},
    {"say \"hi\"", "\"", "\"\""},
    {"\ttab", " lead", "trail ", "two  blanks"},
    {"(None)"},
};

TEST(PopupMemoTest, AListShownAndLeftAloneComesBackUnchanged) {
    for (const Lines& items : RoundTripLists) {
        const std::string value = EncodeCommaText(items);
        const std::string shown = MemoTextOf(value);
        EXPECT_EQ(MemoLines(shown), items) << value;
        EXPECT_EQ(AcceptMemoText(value, shown), value) << value;
    }
    // A text typed into the cell keeps its own spelling when the memo only looked at it.
    EXPECT_EQ(MemoTextOf("a, b ,c"), "a\nb\nc");
    EXPECT_EQ(AcceptMemoText("a, b ,c", "a\nb\nc"), "a, b ,c");
}

// OK on edited lines gives their comma text, which the designers decode line for line.
TEST(PopupMemoTest, EditedLinesGiveTheirCommaText) {
    struct Case {
        const char* memo;
        const char* value;
        Lines lines;
    };
    const Case cases[] = {
        {"", "(None)", {"(None)"}},
        {"a\nb", "a,b", {"a", "b"}},
        {"a\nb\n", "a,b", {"a", "b"}},
        {"a\n\nb", "a,,b", {"a", "", "b"}},
        {"a\n\n", "a,\"\"", {"a", ""}},
        {"\n", "\"\"", {""}},
        {"\na", ",a", {"", "a"}},
        {"x, y", "\"x, y\"", {"x, y"}},
        {"<b>\nc>", "<b>,c>", {"<b>", "c>"}},
        {"say \"hi\"", "\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"\tindented", "\"\tindented\"", {"\tindented"}},
    };
    for (const Case& c : cases) {
        const std::string value = AcceptMemoText("old", c.memo);
        EXPECT_EQ(value, c.value) << c.memo;
        EXPECT_EQ(DecodeCommaText(value), c.lines) << c.memo;
    }
}

TEST(PopupMemoTest, LongLinesAreCutAndTheUserToldOnce) {
    test::RecordingReporter reporter;
    const std::string longLine(501, 'x');
    const std::string value = AcceptMemoText("", "a\n" + longLine + "\n" + longLine + "\n");
    const Lines lines = DecodeCommaText(value);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "a");
    EXPECT_EQ(lines[1], std::string(250, 'x'));
    EXPECT_EQ(lines[3], "x");
    EXPECT_EQ(lines[6], "x");
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageInformation);
    EXPECT_EQ(reporter.messages[0].text,
              "{Line To Large}\n\n- Some lines exceded maximal lengfh of {250} characters.\n- "
              "Line will be splited in two or more lines.");

    reporter.messages.clear();
    const std::string fits(250, 'y');
    EXPECT_EQ(AcceptMemoText("", fits), fits);
    // A long line read from the project is cut only when the user edits the lines.
    EXPECT_EQ(AcceptMemoText(longLine, MemoTextOf(longLine)), longLine);
    EXPECT_TRUE(reporter.silent());
}

// The node keeps each line in one pair of brackets; a line that is itself bracketed is
// stored as it stands, so it reads back without them.
TEST(PopupMemoTest, LinesThroughTheStoredFormReadBackAsTheMemoShowedThem) {
    struct Case {
        const char* memo;
        const char* readBack;
    };
    const Case cases[] = {
        {"a, b\n\nc", "a, b\n\nc"},
        {"a<b>c\n<open\nclose>", "a<b>c\n<open\nclose>"},
        {"<>\n\n", "\n\n"},
        {"<x>", "x"},
        {"\n", "\n"},
    };
    for (const Case& c : cases) {
        Lines stored;
        for (const std::string& line : DecodeCommaText(AcceptMemoText("", c.memo)))
            stored.push_back(AddBrackets(line));
        Lines read;
        for (const std::string& child : stored)
            read.push_back(StripBrackets(child));
        EXPECT_EQ(MemoTextOf(EncodeCommaText(read)), c.readBack) << c.memo;
    }
}

} // namespace
} // namespace quillane
