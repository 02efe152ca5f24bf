#include "core/resedit/StringTips.h"

#include "StringTestSupport.h"
#include "core/designer/FormPainter.h"
#include "core/designer/PainterTestSupport.h"
#include "core/designer/Painters.h"
#include "core/designer/PalmText.h"
#include "core/designer/Symbols.h"
#include "support/TestNames.h"

#include <functional>

namespace quillane::painter_test {
namespace {

using test::CaseName;

// Client pixel of the top-left corner of Palm pixel `palm` at zoom z.
int At(int palm, int z) {
    return 2 + (palm + 4) * z;
}

Rect AtRect(const Rect& palm, int z) {
    return {At(palm.left, z), At(palm.top, z), At(palm.right, z), At(palm.bottom, z)};
}

StringValues Lines(std::vector<std::string> lines) {
    return {"Help", 1100, std::move(lines)};
}

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("Line " + std::to_string(i));
    return lines;
}

// Width in Palm pixels of the bold text the dialog shows.
int Bold(const std::string& text) {
    return TextWidth(text, TipsTextFont, 1);
}

constexpr int TextWidthLimit = TipsTextRight - TipsTextLeft;

// The wrapped lines fill the dialog as the device fills it: none is wider than the text
// area, none could have taken the next word (or, inside a word too long for a line, the
// next character), and together they hold the text unchanged.
void ExpectFilledLines(const std::vector<std::string>& lines, const std::string& text) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(Bold(lines[i]), TextWidthLimit) << lines[i];
        const std::string rest = text.substr(joined.size());
        const bool broke = rest.size() > lines[i].size() && rest[lines[i].size()] == ' ';
        joined += lines[i];
        if (i + 1 == lines.size())
            break;
        const std::string& next = lines[i + 1];
        const std::string grown =
            broke ? lines[i] + " " + next.substr(0, next.find(' ')) : lines[i] + next.substr(0, 1);
        EXPECT_GT(Bold(grown), TextWidthLimit) << "line " << i << " could take more: " << grown;
        if (broke)
            joined += ' ';
    }
    EXPECT_EQ(joined, text.substr(0, joined.size()));
}

class TipsLayoutTest : public PainterTest {};

struct LinesCase {
    std::string name;
    std::vector<std::string> stored;
    std::vector<std::string> shown;
    bool scrolls;
};

class TipsLines : public TipsLayoutTest, public ::testing::WithParamInterface<LinesCase> {};

// Each stored line starts a line of its own, as does "\n" inside one; escapes show as the
// characters they stand for; more than eleven lines bring the arrows.
TEST_P(TipsLines, StoredLinesBecomeDialogLines) {
    const LinesCase& c = GetParam();
    const TipsLayout layout = LayOutTips(c.stored);
    EXPECT_EQ(layout.lines, c.shown);
    EXPECT_EQ(layout.scrolls, c.scrolls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TipsLines,
    ::testing::Values(LinesCase{"Empty", {}, {}, false},
                      LinesCase{"OneEmptyLine", {""}, {""}, false},
                      LinesCase{"ThreeLines", {"One", "", "Three"}, {"One", "", "Three"}, false},
                      LinesCase{"ExplicitBreaks", {"a\\nb", "\\n"}, {"a", "b", "", ""}, false},
                      LinesCase{
                          "Escapes", {"\\101b\\t", "say \\\"hi\\\""}, {"Ab", "say \"hi\""}, false},
                      LinesCase{"ElevenLines", Numbered(11), Numbered(11), false},
                      LinesCase{"TwelveLines", Numbered(12), Numbered(11), true},
                      LinesCase{"BreaksCountAsLines",
                                {"1\\n2\\n3\\n4\\n5\\n6\\n7\\n8\\n9\\n10\\n11\\n12"},
                                {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
                                true}),
    CaseName);

struct WrapCase {
    std::string name;
    std::string text;
};

class TipsWrap : public TipsLayoutTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TipsWrap, LongLinesFillTheDialogWidth) {
    const std::string& text = GetParam().text;
    const TipsLayout layout = LayOutTips({text, "after"});
    ASSERT_GT(layout.lines.size(), 2u);
    const std::vector<std::string> wrapped(layout.lines.begin(), layout.lines.end() - 1);
    ExpectFilledLines(wrapped, text);
    EXPECT_EQ(layout.lines.back(), "after") << "the next stored line starts a line of its own";
    EXPECT_FALSE(layout.scrolls);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TipsWrap,
    ::testing::Values(WrapCase{"Sentence",
                               "Type your name, pick the time of day and a colour, then tap Say "
                               "Hello to be greeted."},
                      WrapCase{"WordLongerThanALine", std::string(40, 'W')},
                      WrapCase{"LongWordAfterShortOnes", "a b " + std::string(30, 'm') + " c"},
                      WrapCase{"NarrowLetters", std::string(70, 'i') + " " + std::string(70, 'l')}),
    CaseName);

// A text far longer than the dialog is laid out only as far as the dialog shows it.
TEST_F(TipsLayoutTest, VeryLongTextShowsElevenFullLinesAndTheArrows) {
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += "word" + std::to_string(i) + " ";
    const TipsLayout layout = LayOutTips({text, "never shown"});
    ASSERT_EQ(layout.lines.size(), TipsVisibleLines);
    EXPECT_TRUE(layout.scrolls);
    ExpectFilledLines(layout.lines, text);
    std::vector<std::string> many(5000, "x");
    EXPECT_EQ(LayOutTips(many).lines.size(), TipsVisibleLines);
}

class TipsPicture : public PainterTest, public ::testing::WithParamInterface<int> {
protected:
    int z() const { return GetParam(); }
    Canvas paint(const StringValues& values) const {
        return PaintStringTips(values, TestDisplay(z()), z());
    }
};

// The dialog alone: the modal "Tips" form on the screen, placed as the picture places it.
Canvas BareDialog(std::string_view title, int z) {
    FormLook look;
    look.x = 2;
    look.y = 2;
    look.w = 156;
    look.h = 156;
    look.title = title;
    look.font = 1;
    look.modal = true;
    Canvas surface;
    PaintForm(surface, TestDisplay(z), look, z);
    const int side = (2 * 4 + 160) * z + 4;
    Canvas client(side, side, WindowFace);
    client.copyScaled(surface, surface.bounds(), 2, 2, 1, 0, 0);
    return client;
}

// Pixels where the two pictures differ, outside every rectangle of `allowed`.
int DifferencesOutside(const Canvas& a, const Canvas& b, const std::vector<Rect>& allowed) {
    int outside = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            bool inside = false;
            for (const Rect& r : allowed)
                inside = inside || r.contains(x, y);
            outside += !inside;
        }
    return outside;
}

const Rect TextArea = {TipsTextLeft, TipsFirstLineTop, TipsTextRight,
                       TipsFirstLineTop + 11 * TipsLineHeight};
const Rect Arrows = {TipsArrowsLeft, TipsArrowsTop, TipsArrowsLeft + 11, TipsArrowsTop + 16};

// The client area is the designer's square (340 pixels at zoom 2); outside the text, the
// button and the arrows it is the modal dialog titled "Tips", whatever the string's name.
TEST_P(TipsPicture, DialogTitledTipsInTheDesignersSquare) {
    const Canvas picture = paint(Lines({"Hello"}));
    const int side = (2 * 4 + 160) * z() + 4;
    ASSERT_EQ(picture.width(), side);
    ASSERT_EQ(picture.height(), side);
    EXPECT_EQ(StringClientSide(2), 340);
    EXPECT_EQ(DifferencesOutside(picture, BareDialog("Tips", z()),
                                 {AtRect(TextArea, z()), AtRect(TipsDoneButton, z())}),
              0);
    EXPECT_GT(DifferencesOutside(picture, BareDialog("Help", z()),
                                 {AtRect(TextArea, z()), AtRect(TipsDoneButton, z())}),
              0);
    EXPECT_EQ(picture.pixel(0, 0), WindowFace);
    EXPECT_EQ(picture.pixel(At(80, z()), At(157, z())), Screen) << "inside the bottom frame";
    EXPECT_EQ(picture.pixel(At(80, z()), At(158, z())), FrameInk(TestDisplay()));
}

// Line i stands at Palm (7, 18 + 11 i) in the bold font, black on the screen colour.
TEST_P(TipsPicture, LinesStandOnTheirRows) {
    for (const std::size_t i : {0u, 5u, 10u}) {
        std::vector<std::string> lines(11);
        lines[i] = "Wy\\101";
        const Canvas picture = paint(Lines(lines));
        const int x = At(TipsTextLeft, z());
        const int y = At(TipsFirstLineTop + TipsLineHeight * static_cast<int>(i), z());
        ExpectText(picture, x, y, "WyA", TipsTextFont, z(), Black, Screen);
        int ink = 0;
        const Rect area = AtRect(TextArea, z());
        for (int py = area.top; py < area.bottom; ++py)
            for (int px = area.left; px < area.right; ++px)
                if (picture.pixel(px, py) == Black) {
                    ++ink;
                    EXPECT_TRUE(py >= y && py < y + TipsLineHeight * z()) << px << "," << py;
                }
        EXPECT_GT(ink, 0);
    }
}

// The "Done" button is the plain-framed button of its label at Palm (6, 142), 38 by 14.
TEST_P(TipsPicture, DoneButtonStandsAtItsPlace) {
    const PaintDisplay display = TestDisplay(z());
    Canvas alone(38 * z(), 14 * z(), display.background);
    PaintButton(alone, display, "Done", z(), FramePlain, 0, true);
    const Rect at = AtRect(TipsDoneButton, z());
    ASSERT_EQ(at.width(), alone.width());
    const Canvas picture = paint(Lines({}));
    Canvas shown(at.width(), at.height());
    shown.copyScaled(picture, at, 0, 0, 1, 0, 0);
    EXPECT_TRUE(SamePixels(shown, alone));
    EXPECT_GT(CountPixels(alone, Black), 0);
}

// Twelve lines draw the first eleven as eleven do, plus the greyed up arrow over the down
// arrow of the Symbol 7 font at Palm (146, 143); the frame beside them stays whole.
TEST_P(TipsPicture, ArrowsAppearWhenTheTextIsLonger) {
    const Canvas eleven = paint(Lines(Numbered(11)));
    const Canvas twelve = paint(Lines(Numbered(12)));
    const Rect arrows = AtRect(Arrows, z());
    EXPECT_EQ(DifferencesOutside(eleven, twelve, {arrows}), 0);
    EXPECT_FALSE(SamePixels(eleven, twelve));
    ExpectText(twelve, arrows.left, arrows.top, std::string(1, char(TipsArrowUpGlyph)),
               TipsArrowFont, z(), Black, Screen);
    ExpectText(twelve, arrows.left, arrows.top + 8 * z(), std::string(1, char(TipsArrowDownGlyph)),
               TipsArrowFont, z(), Black, Screen, {0, 0, twelve.width(), At(158, z())});
    EXPECT_EQ(twelve.pixel(arrows.left, At(158, z())), FrameInk(TestDisplay()));
    ExpectText(twelve, At(TipsTextLeft, z()), At(TipsFirstLineTop + 10 * TipsLineHeight, z()),
               "Line 11", TipsTextFont, z(), Black, Screen);
}

// An empty string is the bare dialog with its button: no line, no arrow.
TEST_P(TipsPicture, EmptyStringShowsNoText) {
    const Canvas empty = paint(Lines({}));
    EXPECT_TRUE(SamePixels(empty, paint(Lines({""}))));
    EXPECT_EQ(DifferencesOutside(empty, BareDialog("Tips", z()), {AtRect(TipsDoneButton, z())}), 0);
}

INSTANTIATE_TEST_SUITE_P(Zooms, TipsPicture, ::testing::Values(1, 2, 3));

// The settings' red frame is drawn; the grid never is.
TEST_F(TipsLayoutTest, RedFrameButNeverTheGrid) {
    PaintDisplay display = TestDisplay(2);
    display.grid = true;
    const Canvas plain = PaintStringTips(Lines({"a"}), display, 2);
    EXPECT_EQ(CountPixels(plain, GridDot), 0);
    EXPECT_EQ(CountPixels(plain, Border), 0);
    display.redFrame = true;
    EXPECT_EQ(CountPixels(PaintStringTips(Lines({"a"}), display, 2), Border), 4 * 321 + 4 * 323);
}

// The render draws the node as the editor opens it, at the zoom asked for.
TEST_F(TipsLayoutTest, RenderDrawsTheNodeAtTheZoomAskedFor) {
    test::StringProject test;
    const ProjectNode& string =
        test.add({.children = {{"1023"}, {">>>", "<Hello>", "Plain", "<<x>>"}}});
    EXPECT_TRUE(SamePixels(RenderString(string, TestDisplay(1), 3),
                           PaintStringTips(Lines({"Hello", "Plain", "<x>"}), TestDisplay(3), 3)));
    const ProjectNode& broken = test.add({.name = "Broken", .children = {}});
    EXPECT_TRUE(SamePixels(RenderString(broken, TestDisplay(2), 2),
                           PaintStringTips(Lines({"String", "text"}), TestDisplay(2), 2)));
    for (const auto& [asked, shown] : {std::pair{0, 1}, {7, 3}, {-2, 1}})
        EXPECT_EQ(RenderString(string, TestDisplay(2), asked).width(), (2 * 4 + 160) * shown + 4)
            << "zoom " << asked;
}

} // namespace
} // namespace quillane::painter_test
