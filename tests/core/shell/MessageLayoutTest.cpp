/*
 * Checks how marked-up message text becomes positioned segments and a dialog size, and where the
 * buttons go. LayOutMessage asks a TextMeasure for pixel sizes, so a measure with fixed character
 * widths makes every coordinate computable by hand. Braces switch bold on and off, tabs and line
 * breaks move the position, and none of these characters reach a segment. The longest line then
 * sets the width, within a minimum and an optional screen limit.
 */
#include "core/shell/MessageLayout.h"

#include "support/TestNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillane {
namespace {

// Every character 6 pixels wide, 7 in bold; text 13 high, so lines are 14 apart.
class FixedMeasure : public TextMeasure {
public:
    int textWidth(std::string_view text, bool bold) const override {
        // Width counts bytes, which equals characters for the ASCII texts laid out here.
        return static_cast<int>(text.size()) * (bold ? 7 : 6);
    }
    int textHeight(std::string_view) const override { return 13; }
};

struct LayoutCase {
    const char* name;
    std::string text;
    std::vector<MessageSegment> segments;
    int width;
};

class MessageLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MessageLayoutTest, PlacesSegments) {
    const LayoutCase& c = GetParam();
    MessageLayout layout = LayOutMessage(c.text, FixedMeasure());
    EXPECT_EQ(layout.segments, c.segments);
    EXPECT_EQ(layout.width, c.width);
    EXPECT_EQ(layout.height, MessageDialogHeight);
}

// Covers all markup at once. The bold "-?" starts at 60 and is 14 wide, the blank after it spans
// 74 to 80, and two tabs of 8 pixels put the next text at 96. The empty line still takes 14
// pixels, so the text moves from y 12 to 40.
const std::string usage = "{Quillane} command paramaters:\n\nQuillane ProjectFile.ppp "
                          "[-?][-g]\n\n{-?} \t\tThis message.\n{-g} \t\tGenerate resource "
                          "file and resource header.";

// Segments start at x 60, and 20 pixels stay free on the right. In the first case 16 bold
// characters take 112 pixels, so the full stop starts at 172. The dialog is at least 500 wide: 66
// characters need 60 + 396 + 20 = 476 and leave it alone, while 80 need 560 and widen it.
INSTANTIATE_TEST_SUITE_P(
    Texts, MessageLayoutTest,
    ::testing::Values(LayoutCase{"BoldThenNormal",
                                 "{There are errors}.",
                                 {{60, 12, true, "There are errors"}, {172, 12, false, "."}},
                                 500},
                      LayoutCase{"Empty", "", {}, 500}, LayoutCase{"MarkupOnly", "{}\t\n", {}, 500},
                      LayoutCase{"BoldCarriesOverLineBreak",
                                 "{a\nb}c",
                                 {{60, 12, true, "a"}, {60, 26, true, "b"}, {67, 26, false, "c"}},
                                 500},
                      LayoutCase{"UsageText",
                                 usage,
                                 {{60, 12, true, "Quillane"},
                                  {116, 12, false, " command paramaters:"},
                                  {60, 40, false, "Quillane ProjectFile.ppp [-?][-g]"},
                                  {60, 68, true, "-?"},
                                  {74, 68, false, " "},
                                  {96, 68, false, "This message."},
                                  {60, 82, true, "-g"},
                                  {74, 82, false, " "},
                                  {96, 82, false, "Generate resource file and resource header."}},
                                 500},
                      LayoutCase{"WideLineBeforeShortOne",
                                 std::string(80, 'w') + "\nshort",
                                 {{60, 12, false, std::string(80, 'w')}, {60, 26, false, "short"}},
                                 60 + 480 + 20},
                      LayoutCase{"WidestLineWins",
                                 std::string(90, 'w') + "\n" + std::string(75, 'v'),
                                 {{60, 12, false, std::string(90, 'w')},
                                  {60, 26, false, std::string(75, 'v')}},
                                 60 + 540 + 20},
                      LayoutCase{"JustUnderTheLimitKeepsWidth",
                                 std::string(66, 'w'),
                                 {{60, 12, false, std::string(66, 'w')}},
                                 500},
                      LayoutCase{"TrailingTabCountsTowardWidth",
                                 std::string(70, 'w') + "\t",
                                 {{60, 12, false, std::string(70, 'w')}},
                                 60 + 420 + 8 + 20}),
    test::CaseName);

TEST(MessageLayout, KeepsOnlyTheFirstHundredSegments) {
    std::string text;
    for (int i = 0; i < 150; ++i)
        text += "line " + std::to_string(i) + "\n";
    text += std::string(200, 'w'); // past the cut, so it must not widen the dialog
    MessageLayout layout = LayOutMessage(text, FixedMeasure());
    ASSERT_EQ(layout.segments.size(), MessageMaxSegments);
    EXPECT_EQ(layout.segments.back().text, "line 99");
    // The last kept segment has index 99, so it lies 99 line steps of 14 below the first line at
    // 12, at y 1398.
    EXPECT_EQ(layout.segments.back().y, 12 + 99 * 14);
    EXPECT_EQ(layout.width, MessageDialogWidth);
}

TEST(MessageLayout, LimitsWidthToTheScreen) {
    const std::string wide(300, 'w');
    // The text needs 60 + 1800 + 20 = 1880 pixels. A limit of 1024 caps that, a limit of 300 gives
    // way to the minimum dialog width, and 0 means no limit.
    EXPECT_EQ(LayOutMessage(wide, FixedMeasure(), 1024).width, 1024);
    EXPECT_EQ(LayOutMessage(wide, FixedMeasure(), 300).width, MessageDialogWidth);
    EXPECT_EQ(LayOutMessage(wide, FixedMeasure(), 0).width, 60 + 1800 + 20);
}

TEST(MessageLayout, CutsTextToTheBuffer) {
    const std::string longText(20000, 'x');
    // One byte of the buffer size is never used for text, so the longest result is one byte
    // shorter than the buffer.
    EXPECT_EQ(TruncateMessageText(longText).size(), MessageBufferSize - 1);
    EXPECT_EQ(TruncateMessageText("short"), "short");

    // A two-byte character across the cut goes as a whole.
    const std::string straddling = std::string(MessageBufferSize - 2, 'x') + "\xC3\xA9tail";
    // There is room for one more byte after the x characters, but it would hold only 0xC3, half of
    // the character. Dropping that byte too leaves MessageBufferSize - 2.
    EXPECT_EQ(TruncateMessageText(straddling).size(), MessageBufferSize - 2);

    // Passing the uncut text shows that the layout applies the same limit itself, without the
    // caller truncating first.
    MessageLayout layout = LayOutMessage(longText, FixedMeasure());
    ASSERT_EQ(layout.segments.size(), 1u);
    EXPECT_EQ(layout.segments[0].text.size(), MessageBufferSize - 1);
}

TEST(MessageLayout, ButtonPlacesAreRightAligned) {
    // Place 2 is the rightmost. Its right edge must stay inside the dialog with a margin under 20
    // pixels.
    const int right = MessageButtonLeft(2, 500) + MessageButtonWidth;
    EXPECT_LT(right, 500);
    EXPECT_GT(right, 500 - 20);
    // The strict comparison demands a gap between neighbouring buttons, not just touching edges.
    EXPECT_LT(MessageButtonLeft(1, 500) + MessageButtonWidth, MessageButtonLeft(2, 500));
    EXPECT_LT(MessageButtonLeft(0, 500) + MessageButtonWidth, MessageButtonLeft(1, 500));
    // Places hang on the right edge, so a dialog 200 pixels wider moves the button by exactly 200.
    EXPECT_EQ(MessageButtonLeft(2, 700) - MessageButtonLeft(2, 500), 200);

    const int top = MessageButtonTop(200);
    EXPECT_GE(top, 200 - MessageButtonBarHeight);
    EXPECT_LE(top + MessageButtonHeight, 200);
}

} // namespace
} // namespace quillane
