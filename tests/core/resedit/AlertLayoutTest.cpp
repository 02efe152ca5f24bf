/*
 * Checks where an alert's message lines break and where its dialog, icon and buttons land. The
 * wrapping cases call WrapAlertMessage with a width measured on a sample text, so no glyph width
 * is written down. The other tests fill an AlertValues through WithMessage, pass it to LayoutAlert
 * and compare the returned rectangles with fixed coordinates. Where a button label needs an exact
 * width, LabelOfWidth searches for one.
 */
#include "core/resedit/AlertLayout.h"

#include "core/designer/PainterTestSupport.h"
#include "support/TestNames.h"

#include <functional>

namespace quillane::painter_test {
namespace {

using Lines = std::vector<std::string>;

int Bold(const std::string& text) {
    return TextWidth(text, AlertMessageFont, 1);
}

struct WrapCase {
    std::string name;
    Lines stored;
    // The line width, measured on a sample text in the message font.
    std::string widthOf;
    Lines shown;
};

class WrapAlertMessageTest : public PainterTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapAlertMessageTest, BreaksWhereTheDeviceDoes) {
    const WrapCase& c = GetParam();
    // The sample is measured in the message font here, so a line fits exactly when the sample is
    // its whole text.
    EXPECT_EQ(WrapAlertMessage(c.stored, Bold(c.widthOf)), c.shown);
}

// Wider than the texts that use it, so in those cases only stored lines and escaped line breaks
// start a new row.
const std::string Wide(60, 'm');

// The width is inclusive, and the blanks at a break belong to neither line, however many there
// are. A word wider than the line is cut between characters, and a line takes at least one
// character, so even width zero comes to an end: "abc" gives a, b, c. Thirty letters at two a line
// would make fifteen lines, of which ten are kept. In the escapes case \101 is octal for A, and
// the tab leaves nothing behind.
INSTANTIATE_TEST_SUITE_P(
    Messages, WrapAlertMessageTest,
    ::testing::Values(
        WrapCase{"EmptyMessage", {}, Wide, {}},
        WrapCase{"EmptyLineKeepsItsRow", {"", "x"}, Wide, {"", "x"}},
        WrapCase{"FitsExactly", {"aaaa bbbb"}, "aaaa bbbb", {"aaaa bbbb"}},
        WrapCase{
            "BreaksAtTheLastBlankThatFits", {"aaaa bbbb cc"}, "aaaa bbbb c", {"aaaa bbbb", "cc"}},
        WrapCase{"TheBlankThatDoesNotFitEndsTheLine", {"aaaa bbbb"}, "aaaa", {"aaaa", "bbbb"}},
        WrapCase{"BlanksAtTheBreakVanish", {"aaaa    bbbb"}, "aaaa  ", {"aaaa", "bbbb"}},
        WrapCase{"LeadingBlanksStay", {"  aaaa"}, Wide, {"  aaaa"}},
        WrapCase{"LongWordBreaksAtItsLastCharacterThatFits",
                 {"aaaaaaaaaa"},
                 "aaaa",
                 {"aaaa", "aaaa", "aa"}},
        WrapCase{"LongWordAfterAShortOne", {"ab aaaaaaaaaa"}, "aaaa", {"ab", "aaaa", "aaaa", "aa"}},
        WrapCase{"NarrowerThanOneCharacter", {"abc"}, "", {"a", "b", "c"}},
        WrapCase{"ExplicitLineBreaks", {"one\\ntwo\\n\\nthree"}, Wide, {"one", "two", "", "three"}},
        WrapCase{"LineBreakAtTheEnd", {"one\\n"}, Wide, {"one", ""}},
        WrapCase{"EscapedBackslashIsNoLineBreak", {"a\\\\nb"}, Wide, {"a\\nb"}},
        WrapCase{"EscapesShowAsTheDeviceShowsThem", {"\\101\\\"\\tB"}, Wide, {"A\"B"}},
        WrapCase{
            "EveryStoredLineStartsALine", {"Good ^1, ^2!", "^3"}, Wide, {"Good ^1, ^2!", "^3"}},
        WrapCase{"AtMostTenLines", Lines(12, "x"), Wide, Lines(10, "x")},
        WrapCase{"TenLinesAlsoWhenWrapped", {std::string(30, 'a')}, "aa", Lines(10, "aa")}),
    [](const auto& info) { return info.param.name; });

using AlertLayoutTest = PainterTest;

AlertValues WithMessage(Lines message, Lines buttons = {"OK"}) {
    AlertValues values;
    values.message = std::move(message);
    values.buttons = std::move(buttons);
    return values;
}

struct GeometryCase {
    std::string name;
    Lines message;
    int lines;
    int dialogTop;
};

class AlertGeometryTest : public PainterTest, public ::testing::WithParamInterface<GeometryCase> {};

// The dialog grows upward from the bottom of the screen; the icon and the first line sit
// under the title, the buttons always on the same row above the bottom.
TEST_P(AlertGeometryTest, DialogIsAnchoredToTheBottomOfTheScreen) {
    const GeometryCase& c = GetParam();
    const AlertLayout layout = LayoutAlert(WithMessage(c.message));
    EXPECT_EQ(static_cast<int>(layout.lines.size()), c.lines);
    // Only the top edge follows the message. Each line past the second lifts it by 11: three lines
    // give 90 - 11 = 79, ten give 90 - 8 * 11 = 2.
    EXPECT_EQ(layout.dialog, (Rect{2, c.dialogTop, 158, 158}));
    EXPECT_EQ(layout.messageTop, c.dialogTop + 19);
    EXPECT_EQ(layout.icon, (Rect{10, c.dialogTop + 19, 30, c.dialogTop + 39}));
    ASSERT_EQ(layout.buttons.size(), 1u);
    EXPECT_EQ(layout.buttons[0].box, (Rect{6, 139, 44, 154}));
    // The last line ends above the buttons.
    EXPECT_LE(layout.messageTop + AlertLineHeight * c.lines, 139);
}

// No line and one line take the height of two, so the top does not sink below 90. Twelve stored
// lines are cut to ten before the height is worked out.
INSTANTIATE_TEST_SUITE_P(Heights, AlertGeometryTest,
                         ::testing::Values(GeometryCase{"EmptyMessage", {}, 0, 90},
                                           GeometryCase{"OneLineTakesTheRoomOfTwo", {"a"}, 1, 90},
                                           GeometryCase{"TwoLines", {"a", "b"}, 2, 90},
                                           GeometryCase{"ThreeLines", {"a", "b", "c"}, 3, 79},
                                           GeometryCase{"TwelveLinesShowTenFullHeight",
                                                        Lines(12, "a"), 10, 2}),
                         [](const auto& info) { return info.param.name; });

// A label of exactly `width` pixels in the message font, from letters of different widths.
std::string LabelOfWidth(int width) {
    // Tries counts of the three letters from zero up, so width 0 gives the empty label at once. No
    // count needs to pass width as long as a letter is at least one pixel wide.
    for (int wide = 0; wide <= width; ++wide)
        for (int middle = 0; middle <= width; ++middle)
            for (int narrow = 0; narrow <= width; ++narrow) {
                const std::string label =
                    std::string(wide, 'm') + std::string(middle, 'c') + std::string(narrow, 'i');
                if (Bold(label) == width)
                    return label;
            }
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and the caller goes on with an empty label.
    ADD_FAILURE() << "no label " << width << " pixels wide";
    return {};
}

TEST_F(AlertLayoutTest, ButtonsAreAtLeast38WideElseTheLabelAndTwelve) {
    struct Case {
        int labelWidth;
        int buttonWidth;
    };
    // The width is the larger of 38 and the label plus 12: 26 + 12 = 38 is the last label on the
    // minimum, 27 + 12 = 39 the first above it.
    for (const Case c : {Case{0, 38}, Case{26, 38}, Case{27, 39}, Case{40, 52}}) {
        const std::string label = LabelOfWidth(c.labelWidth);
        const AlertLayout layout = LayoutAlert(WithMessage({"a"}, {label, "OK"}));
        ASSERT_EQ(layout.buttons.size(), 2u);
        EXPECT_EQ(layout.buttons[0].box.width(), c.buttonWidth) << label;
        EXPECT_EQ(layout.buttons[0].label, label);
        EXPECT_EQ(layout.buttons[1].box.left, 6 + c.buttonWidth + 4) << "4 pixels apart";
    }
}

TEST_F(AlertLayoutTest, ButtonLabelsAreMeasuredAsShown) {
    // Octal 115 is the letter M, so each four-character escape must count as one letter in the box
    // width.
    const AlertLayout escaped = LayoutAlert(WithMessage({"a"}, {"\\115\\115\\115\\115"}));
    const AlertLayout plain = LayoutAlert(WithMessage({"a"}, {"MMMM"}));
    EXPECT_EQ(escaped.buttons.at(0).box, plain.buttons.at(0).box);
}

// Four buttons of at least 38 pixels are wider than the dialog: the row keeps its
// geometry and the painter stops it at the edge of the screen.
TEST_F(AlertLayoutTest, FourButtonsAndALongMessage) {
    std::string sentence;
    for (int i = 0; i < 40; ++i)
        sentence += "word ";
    const AlertLayout layout = LayoutAlert(WithMessage({sentence}, {"Yes", "No", "Maybe", "Help"}));
    EXPECT_EQ(layout.lines.size(), 10u);
    EXPECT_EQ(layout.dialog, (Rect{2, 2, 158, 158}));
    for (const std::string& line : layout.lines) {
        EXPECT_LE(Bold(line), AlertMessageRight - AlertMessageLeft) << line;
        EXPECT_EQ(line.substr(0, 4), "word");
    }
    EXPECT_LE(layout.messageTop + AlertLineHeight * 10, 139) << "the lines end above the row";
    ASSERT_EQ(layout.buttons.size(), 4u);
    // Walks along the row: a box must begin 4 past the right edge of the one before it, whatever
    // that one's width.
    int left = 6;
    for (const AlertButtonBox& button : layout.buttons) {
        EXPECT_EQ(button.box.left, left) << button.label;
        EXPECT_EQ(button.box.top, 139);
        left = button.box.right + 4;
    }
    // Even at the minimum width the fourth button ends at 6 + 4 * 38 + 3 * 4 = 170, past the
    // dialog's 158, and the layout reports its box unclipped.
    EXPECT_LE(layout.buttons[2].box.right, layout.dialog.right);
    EXPECT_GT(layout.buttons[3].box.right, layout.dialog.right);
}

TEST_F(AlertLayoutTest, OnlyFiveButtonsAreLaidOutAndARowMayPassTheFrame) {
    // The sixth label is dropped, not squeezed in. Five buttons of minimum width already end at 6
    // + 5 * 38 + 4 * 4 = 212.
    const Lines labels = {"Continue", "Discard", "Remember", "Forget", "Postpone", "Sixth"};
    const AlertLayout layout = LayoutAlert(WithMessage({"a"}, labels));
    ASSERT_EQ(layout.buttons.size(), 5u);
    EXPECT_EQ(layout.buttons.back().label, "Postpone");
    EXPECT_GT(layout.buttons.back().box.right, layout.dialog.right);
}

} // namespace
} // namespace quillane::painter_test
