#include "core/resedit/ResourcePreview.h"

#include "core/designer/PainterTestSupport.h"
#include "core/designer/Symbols.h"
#include "core/project/ProjectLines.h"
#include "core/project/ProjectPaths.h"
#include "core/resedit/AlertIcons.h"
#include "core/resedit/AlertLayout.h"
#include "core/resedit/AlertRecord.h"
#include "core/resedit/MenuNodes.h"
#include "core/resedit/MenuPicture.h"
#include "core/resedit/StringTips.h"
#include "core/shell/Format.h"
#include "support/TestNames.h"

#include <array>
#include <functional>
#include <map>

namespace quillane::painter_test {
namespace {

// Window pixel of Palm screen pixel `palm`: the surface at (2, 2), the screen 4 further in.
int At(int palm) {
    return 6 + palm;
}

// A template as its file holds it: the header, the kind, then the resource node and its
// subtree, each line already carrying its level in TABs.
class Template {
public:
    Template(const std::string& kind, const std::vector<std::string>& lines) {
        std::string text = "Header\r\n\tQuillane\r\n\t\t1\r\n" + kind + "\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        const auto error = ReadProjectLines(SplitProjectLines(text), tree_);
        EXPECT_EQ(error, std::nullopt) << text;
    }
    const ProjectNode& resource() const { return tree_.topLevel(1).child(0); }
    std::string text() const { return WriteProjectText(tree_); }

private:
    ProjectTree tree_;
};

// Pictures by path; records every path asked for.
class PictureStore : public PictureLoader {
public:
    std::optional<Canvas> load(const std::string& path) override {
        requested.push_back(path);
        const auto found = pictures.find(path);
        if (found == pictures.end())
            return std::nullopt;
        return found->second;
    }
    std::map<std::string, Canvas> pictures;
    std::vector<std::string> requested;
};

class ResourcePreviewTest : public PainterTest {
protected:
    ResourcePreview Preview(const Template& shown) {
        PreviewRequest request;
        request.display = TestDisplay(2);
        request.display.grid = true;
        request.loader = &store;
        request.placeholder = &placeholder;
        request.templateDirectory = "/templates";
        request.projectDirectory = "/project";
        return RenderResourcePreview(shown.resource(), request);
    }

    PictureStore store;
    Canvas placeholder{3, 3, Black};
};

constexpr const char* FormRecord = "\t\t1000,Form1000,0,0,0,160,160,1,0,0,0,0,0,0,Title,";

// A form whose title tab is frame ink across its whole width: a title of blanks. Every
// control's view is opaque, so it cuts its own rectangle out of the tab.
std::string BlankTitledForm() {
    return "\t\t1000,Form1000,0,0,0,160,160,1,0,0,0,0,0,0," + std::string(30, ' ') + ",";
}

struct GrowthCase {
    std::string name;
    std::string record;
    int steps;
};

class PreviewGrowth : public ResourcePreviewTest,
                      public ::testing::WithParamInterface<GrowthCase> {};

// The view of each control at (10, 3) 20 x 6 stands `steps` Palm pixels out from that
// rectangle on every side: inside it nothing is frame ink, just outside it everything is.
TEST_P(PreviewGrowth, ControlViewIsLargerThanItsRectangle) {
    const GrowthCase& c = GetParam();
    const ResourcePreview preview =
        Preview(Template("Form", {"\tForm1000", BlankTitledForm(), "\t\t1001," + c.record}));
    const Canvas& s = preview.picture;
    ASSERT_EQ(s.width(), PreviewSide);
    EXPECT_TRUE(preview.problems.empty());
    const int left = At(10 - c.steps);
    const int right = At(30 + c.steps) - 1;
    const int top = At(3 - c.steps);
    const int bottom = At(9 + c.steps) - 1;
    const int middleX = (left + right) / 2;
    const int middleY = (top + bottom) / 2;
    EXPECT_NE(s.pixel(left, middleY), Navy);
    EXPECT_EQ(s.pixel(left - 1, middleY), Navy);
    EXPECT_NE(s.pixel(right, middleY), Navy);
    EXPECT_EQ(s.pixel(right + 1, middleY), Navy);
    EXPECT_NE(s.pixel(middleX, top), Navy);
    EXPECT_EQ(s.pixel(middleX, top - 1), Navy);
    EXPECT_NE(s.pixel(middleX, bottom), Navy);
    EXPECT_EQ(s.pixel(middleX, bottom + 1), Navy);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PreviewGrowth,
    ::testing::Values(
        GrowthCase{"ButtonWithoutFrame", "Button1001,1,10,3,20,6,1,1,0,0,0,0,0,0,0,,", 1},
        GrowthCase{"ButtonWithPlainFrame", "Button1001,1,10,3,20,6,1,1,0,1,1,0,0,0,0,,", 1},
        GrowthCase{"ButtonWithBoldFrame", "Button1001,1,10,3,20,6,1,1,0,1,0,0,0,0,0,,", 2},
        GrowthCase{"RepeatButtonWithoutFrame", "Repeat1001,11,10,3,20,6,1,1,0,0,0,0,0,0,0,,", 1},
        GrowthCase{"GraphicalButtonDrawnPlain", "Button1001,1,10,3,20,6,1,1,0,0,0,0,1,7,8,,", 1},
        GrowthCase{"PushButton", "Push1001,10,10,3,20,6,1,1,0,0,0,0,0,0,,", 1},
        GrowthCase{"SelectorTrigger", "Selector1001,12,10,3,20,6,1,1,0,0,0,0,0,,", 1},
        GrowthCase{"Gadget", "Gadget1001,6,10,3,20,6,1,", 0}),
    test::CaseName);

TEST_F(ResourcePreviewTest, FormBitmapShowsThePlaceholderWithoutReadingAnyPicture) {
    placeholder.setPixel(0, 2, White);
    const ResourcePreview preview = Preview(
        Template("Form", {"\tForm1000", FormRecord, "\t\t1001,Bitmap1001,5,100,100,1025,1,"}));
    const Canvas& s = preview.picture;
    EXPECT_EQ(s.pixel(At(100), At(100)), Black);
    EXPECT_EQ(s.pixel(At(102), At(102)), Black);
    EXPECT_EQ(s.pixel(At(100), At(102)), Screen) << "the placeholder is transparent";
    EXPECT_EQ(s.pixel(At(103), At(100)), Screen);
    EXPECT_TRUE(store.requested.empty());
    EXPECT_TRUE(preview.problems.empty());
}

TEST_F(ResourcePreviewTest, GraphicalButtonIsDrawnAsAPlainOneWithItsLabel) {
    const auto form = [](const std::string& graphical) {
        return Template("Form",
                        {"\tForm1000", FormRecord,
                         "\t\t1002,Button1002,1,10,40,60,14,1,1,0,1,1,0," + graphical + ",Go,"});
    };
    const Canvas plain = Preview(form("0,0,0")).picture;
    EXPECT_TRUE(SamePixels(Preview(form("1,1025,1026")).picture, plain));
    EXPECT_TRUE(store.requested.empty());
}

TEST_F(ResourcePreviewTest, UnreadableRecordIsLeftOutAndNamed) {
    const ResourcePreview preview =
        Preview(Template("Form", {"\tForm1000", FormRecord, "\t\t1001,Gadget1001,6,x,3,20,6,1,",
                                  "\t\t1002,Gadget1002,6,50,60,10,10,1,"}));
    ASSERT_EQ(preview.problems.size(), 1u);
    EXPECT_NE(preview.problems[0].find("Gadget1001"), std::string::npos) << preview.problems[0];
    EXPECT_EQ(preview.picture.pixel(At(50), At(60)), Black) << "the readable gadget is drawn";
}

TEST_F(ResourcePreviewTest, FormWhoseOwnRecordIsUnreadableShowsTheWindowFace) {
    const ResourcePreview preview =
        Preview(Template("Form", {"\tForm1000", "\t\t1001,Gadget1001,6,50,60,10,10,1,"}));
    EXPECT_EQ(preview.picture.width(), PreviewSide);
    EXPECT_EQ(CountPixels(preview.picture, WindowFace), PreviewSide * PreviewSide);
    EXPECT_FALSE(preview.problems.empty());
}

std::vector<std::string> BracketedLines(const std::vector<std::string>& texts) {
    std::vector<std::string> lines = {"\t\t>>>"};
    for (const std::string& text : texts)
        lines.push_back("\t\t\t<" + text + ">");
    return lines;
}

Template CategoryTemplate(const std::vector<std::string>& names) {
    std::vector<std::string> lines = {"\tFruit", "\t\t1300"};
    for (const std::string& line : BracketedLines(names))
        lines.push_back(line);
    return Template("Category", lines);
}

Template StringTemplate(int count) {
    std::vector<std::string> texts;
    for (int i = 1; i <= count; ++i)
        texts.push_back("Line " + std::to_string(i));
    std::vector<std::string> lines = {"\tString1200", "\t\t1200"};
    for (const std::string& line : BracketedLines(texts))
        lines.push_back(line);
    return Template("String", lines);
}

// The names stand in alphabetical order, small and capital letters together, below the
// dialog's own title rather than the resource's name.
TEST_F(ResourcePreviewTest, CategoryNamesAreShownSorted) {
    const ResourcePreview preview =
        Preview(CategoryTemplate({"Zucchini", "mango", "Banana", "apple"}));
    const Canvas& s = preview.picture;
    const std::vector<std::string> sorted = {"apple", "Banana", "mango", "Zucchini"};
    for (std::size_t i = 0; i < sorted.size(); ++i)
        ExpectText(s, 2 + 13, 2 + 30 + 11 * static_cast<int>(i), sorted[i], 0, 1, Black, Screen);
    ExpectText(s, At(2) + (156 - TextWidth("Category", 1, 1)) / 2, At(2), "Category", 1, 1, Screen,
               Navy, {At(3), At(3), At(158), At(14)});
    // The list's outline from (10, 29) to (158, 130) of the picture.
    EXPECT_EQ(s.pixel(2 + 10, 2 + 80), Black);
    EXPECT_EQ(s.pixel(2 + 157, 2 + 80), Black);
    EXPECT_EQ(s.pixel(2 + 80, 2 + 29), Black);
    EXPECT_EQ(s.pixel(2 + 80, 2 + 129), Black);
    EXPECT_EQ(s.pixel(2 + 80, 2 + 128), Screen);
}

TEST_F(ResourcePreviewTest, CategoryShowsNineNamesAndTheArrowWhenThereAreMore) {
    const std::string arrow(1, static_cast<char>(ScrollArrowGlyph));
    std::vector<std::string> ten;
    for (char c = 'J'; c >= 'A'; --c)
        ten.push_back(std::string(1, c) + "name");
    const Canvas withTen = Preview(CategoryTemplate(ten)).picture;
    ExpectText(withTen, 2 + 13, 2 + 30 + 11 * 8, "Iname", 0, 1, Black, Screen);
    // The list's outline at column 157 is drawn over the arrow.
    const Rect insideList{2 + 11, 2 + 30, 2 + 157, 2 + 129};
    ExpectText(withTen, 2 + 147, 2 + 119, arrow, SymbolFont, 1, Black, Screen, insideList);
    ten.pop_back();
    const Canvas withNine = Preview(CategoryTemplate(ten)).picture;
    ExpectText(withNine, 2 + 13, 2 + 30 + 11 * 8, "Jname", 0, 1, Black, Screen);
    const int w = SymbolWidth(SymbolFont, ScrollArrowGlyph, 1);
    const int h = SymbolHeight(SymbolFont, 1);
    ASSERT_GT(w * h, 0);
    for (int y = 2 + 119; y < 2 + 119 + h; ++y)
        for (int x = 2 + 147; x < 2 + 147 + w; ++x)
            if (insideList.contains(x, y)) {
                EXPECT_EQ(withNine.pixel(x, y), Screen) << "no arrow at " << x << "," << y;
            }
}

// Twelve lines show the first eleven, exactly as eleven would, and the scroll arrows.
TEST_F(ResourcePreviewTest, StringOfTwelveLinesShowsElevenAndTheArrows) {
    const Canvas twelve = Preview(StringTemplate(12)).picture;
    const Canvas eleven = Preview(StringTemplate(11)).picture;
    for (int i = 0; i < 11; ++i)
        ExpectText(twelve, 2 + 11, 2 + 22 + 11 * i, "Line " + std::to_string(i + 1), 1, 1, Black,
                   Screen);
    // The arrows' 11 x 16 picture, within the dialog: below it lies the frame.
    const Rect arrows{2 + 150, 2 + 147, 2 + 161, At(158)};
    ExpectText(twelve, arrows.left, arrows.top, "\x03", 5, 1, Black, Screen, arrows);
    ExpectText(twelve, arrows.left, arrows.top + 8, "\x02", 5, 1, Black, Screen, arrows);
    for (int y = 0; y < PreviewSide; ++y)
        for (int x = 0; x < PreviewSide; ++x) {
            if (arrows.contains(x, y))
                EXPECT_EQ(eleven.pixel(x, y), Screen) << x << "," << y;
            else
                ASSERT_EQ(twelve.pixel(x, y), eleven.pixel(x, y)) << x << "," << y;
        }
    ExpectText(eleven, 2 + 10 + (38 - TextWidth("Done", 0, 1)) / 2, 2 + 146 + (14 - 11) / 2, "Done",
               0, 1, Black, Screen);
}

Template BitmapTemplate(const std::array<std::string, 4>& files, const std::string& type) {
    return Template("Bitmap", {"\tBitmap1400", "\t\t1400", "\t\t0", "\t\t>>>", "\t\t\t" + files[0],
                               "\t\t\t" + files[1], "\t\t\t" + files[2], "\t\t\t\t(None)",
                               "\t\t\t" + files[3], "\t\t\t\t0", "\t\t" + type});
}

constexpr std::array<Colour, 4> DepthColours = {Rgb(10, 10, 10), Rgb(80, 80, 80),
                                                Rgb(160, 160, 160), Rgb(200, 40, 40)};

struct DepthCase {
    std::string name;
    std::string type;
    std::size_t shown;
};

class BitmapPreviewDepth : public ResourcePreviewTest,
                           public ::testing::WithParamInterface<DepthCase> {};

// The picture of the bitmap's type, at its own size with its top-left corner on the
// screen's, the rest of the screen empty; a family shows its black and white picture.
TEST_P(BitmapPreviewDepth, ShowsThePictureOfTheChosenDepth) {
    const std::array<std::string, 4> files = {"bw.bmp", "gray.bmp", "gray16.bmp", "color.bmp"};
    for (std::size_t d = 0; d < files.size(); ++d)
        store.pictures[ResolveProjectPath("/templates", files[d])] = Canvas(3, 2, DepthColours[d]);
    const ResourcePreview preview = Preview(BitmapTemplate(files, GetParam().type));
    EXPECT_EQ(preview.failure, std::nullopt);
    const Canvas& s = preview.picture;
    const Colour shown = DepthColours[GetParam().shown];
    EXPECT_EQ(s.pixel(At(0), At(0)), shown);
    EXPECT_EQ(s.pixel(At(2), At(1)), shown);
    EXPECT_EQ(s.pixel(At(3), At(1)), Screen);
    EXPECT_EQ(s.pixel(At(2), At(2)), Screen);
    EXPECT_EQ(s.pixel(At(159), At(159)), Screen);
    EXPECT_EQ(s.pixel(At(-1), At(0)), WindowFace);
}

INSTANTIATE_TEST_SUITE_P(Types, BitmapPreviewDepth,
                         ::testing::Values(DepthCase{"BlackAndWhite", "0", 0},
                                           DepthCase{"Gray", "1", 1}, DepthCase{"Gray16", "2", 2},
                                           DepthCase{"Color", "3", 3}, DepthCase{"Family", "4", 0}),
                         test::CaseName);

struct PlaceCase {
    std::string name;
    std::string stored;
    std::vector<std::string> available;
    // The index into `available` of the picture shown.
    std::size_t shown;
};

class BitmapPreviewPlace : public ResourcePreviewTest,
                           public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(BitmapPreviewPlace, RelativeNamesAreFoundBesideTheTemplateFirst) {
    const PlaceCase& c = GetParam();
    for (std::size_t i = 0; i < c.available.size(); ++i)
        store.pictures[c.available[i]] = Canvas(2, 2, DepthColours[i]);
    const ResourcePreview preview = Preview(BitmapTemplate({c.stored, "", "", ""}, "0"));
    EXPECT_EQ(preview.failure, std::nullopt);
    EXPECT_EQ(preview.picture.pixel(At(0), At(0)), DepthColours[c.shown]);
}

INSTANTIATE_TEST_SUITE_P(
    Names, BitmapPreviewPlace,
    ::testing::Values(
        PlaceCase{"BesideTheTemplate", "pic.bmp", {"/templates/pic.bmp", "/project/pic.bmp"}, 0},
        PlaceCase{"InTheProject", "pic.bmp", {"/elsewhere/pic.bmp", "/project/pic.bmp"}, 1},
        PlaceCase{"InASubfolderWithBackslashes", "art\\pic.bmp", {"/templates/art/pic.bmp"}, 0},
        PlaceCase{"Absolute", "/art/pic.bmp", {"/templates/art/pic.bmp", "/art/pic.bmp"}, 1}),
    test::CaseName);

// The user learns which file is missing; the screen stays empty, as with no file at all.
TEST_F(ResourcePreviewTest, BitmapWhosePictureIsMissingGivesTheMessageAndTheEmptyScreen) {
    const ResourcePreview missing = Preview(BitmapTemplate({"Missing.bmp", "", "", ""}, "0"));
    ASSERT_TRUE(missing.failure.has_value());
    EXPECT_EQ(*missing.failure,
              "{Could not load or display bitmap}\n\n\t- File:{Missing.bmp}\n\t- Bitmap file does "
              "not exist or\n\t- Bitmap file format is wrong or damaged");
    EXPECT_EQ(store.requested,
              (std::vector<std::string>{"/templates/Missing.bmp", "/project/Missing.bmp"}));
    const ResourcePreview empty = Preview(BitmapTemplate({"", "", "", ""}, "0"));
    EXPECT_EQ(empty.failure, std::nullopt);
    EXPECT_TRUE(SamePixels(missing.picture, empty.picture));
    EXPECT_EQ(CountPixels(empty.picture, Screen), 160 * 160);
}

Template MenuTemplate(const std::vector<std::pair<std::string, std::string>>& items) {
    std::vector<std::string> lines = {"\tMenu1100", "\t\t1100", "\t\tEdit"};
    int id = 1101;
    for (const auto& [caption, shortcut] : items) {
        lines.push_back("\t\t\tItem" + std::to_string(id));
        lines.push_back("\t\t\t\t" + std::to_string(id++));
        lines.push_back("\t\t\t\t" + caption);
        lines.push_back("\t\t\t\t" + shortcut);
    }
    lines.push_back("\t\tHelp");
    lines.push_back("\t\t\tItem1199");
    lines.push_back("\t\t\t\t1199");
    lines.push_back("\t\t\t\tAbout");
    lines.push_back("\t\t\t\t");
    return Template("Menu", lines);
}

struct MenuCase {
    std::string name;
    std::vector<std::pair<std::string, std::string>> items;
    // The first caption is made so wide that the popup must move left to stay on the screen.
    bool moved;
};

// A caption whose line is just too wide for the room right of the first title (153 of the
// screen's 160 pixels), yet not wider than the screen allows (156).
std::string FillingCaption(const std::string& shortcut) {
    const int extra = shortcut.empty() ? 6 : 6 + 19 + TextWidth(shortcut, 1, 1);
    std::string caption = "Select all";
    while (TextWidth(caption, 1, 1) + extra <= 153)
        caption += 'l';
    EXPECT_LE(TextWidth(caption, 1, 1) + extra, 156);
    return caption;
}

class MenuPreviewPopup : public ResourcePreviewTest,
                         public ::testing::WithParamInterface<MenuCase> {};

// The first popup opens below its title unless it would pass the screen's right edge, in
// which case it ends at that edge; its items lie inside its box, none selected.
TEST_P(MenuPreviewPopup, OpensBelowTheFirstTitleWithinTheScreen) {
    MenuCase c = GetParam();
    if (c.moved)
        c.items[0].first = FillingCaption(c.items[0].second);
    const Template menu = MenuTemplate(c.items);
    const MenuLayout layout = LayOutPreviewMenu(SketchMenu(menu.resource(), 1, 0));
    const Rect box = layout.popupBox;
    if (c.moved)
        EXPECT_EQ(box.right, 160);
    else
        EXPECT_EQ(box.left, layout.titleBoxes.at(0).left - 4);
    EXPECT_GT(box.right, box.left);

    const Canvas s = Preview(menu).picture;
    // The bar's first title is selected: frame ink behind it.
    EXPECT_EQ(s.pixel(2 + layout.titleBoxes[0].left + 1, 2 + layout.titleBoxes[0].top + 1), Navy);
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        const int top = 14 + 11 * static_cast<int>(i);
        ExpectText(s, At(box.left + 4), At(top), c.items[i].first, 1, 1, Black, Screen);
    }
    // The box's right edge and its shadow stand whole beside every item.
    for (int y = box.top + 2; y < box.bottom - 2; ++y) {
        EXPECT_EQ(s.pixel(At(box.right - 2), At(y)), Black) << "edge, row " << y;
        EXPECT_EQ(s.pixel(At(box.right - 1), At(y)), Black) << "shadow, row " << y;
    }
    for (int y = box.top + 1; y < box.bottom - 1; ++y)
        for (int x = box.left + 1; x < box.right - 2; ++x)
            ASSERT_NE(s.pixel(At(x), At(y)), Navy) << "nothing is selected: " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuPreviewPopup,
    ::testing::Values(MenuCase{"ShortWithoutShortcuts", {{"Undo", ""}, {"Cut", ""}}, false},
                      MenuCase{"ShortWithShortcuts", {{"Undo", "U"}, {"Copy", "C"}}, false},
                      MenuCase{"WideWithoutShortcuts", {{"", ""}, {"Cut", ""}}, true},
                      MenuCase{"WideWithShortcuts", {{"", "A"}, {"Paste", "P"}}, true}),
    test::CaseName);

// The preview measures a line as its caption + 6, 19 more with a shortcut, and gives the
// widest shortcut room once beside the widest line.
TEST_F(ResourcePreviewTest, MenuPopupWidthIsTheWidestLineAndTheWidestShortcut) {
    MenuSketch sketch;
    sketch.titles = {"Edit"};
    sketch.popup = 1;
    sketch.lines = {{"Undo", "U", false}, {{}, {}, true}, {"Select All", "", false}};
    const MenuLayout layout = LayOutPreviewMenu(sketch);
    const int widestLine =
        std::max(TextWidth("Undo", 1, 1) + 6 + 19, TextWidth("Select All", 1, 1) + 6);
    EXPECT_EQ(layout.popupBox.width(), widestLine + TextWidth("U", 1, 1) + 4);
    EXPECT_EQ(layout.popupBox.height(), 11 * 3 - 6 + 2);
}

struct AlertCase {
    std::string name;
    int lines;
    int shown;
};

class AlertPreviewLines : public ResourcePreviewTest,
                          public ::testing::WithParamInterface<AlertCase> {};

Template AlertTemplate(const std::vector<std::string>& message,
                       const std::vector<std::string>& buttons, int help = 0, int type = 2) {
    std::vector<std::string> lines = {"\tAlert1003", "\t\t1003", "\t\t" + std::to_string(help),
                                      "\t\t" + std::to_string(type), "\t\tSure?"};
    for (const std::string& line : BracketedLines(message))
        lines.push_back(line);
    for (const std::string& line : BracketedLines(buttons))
        lines.push_back(line);
    lines.push_back("\t\t0");
    return Template("Alert", lines);
}

// The dialog rests on row 158 and grows upwards by a line height per line, at most ten; the
// icon and the lines start below its title, the buttons keep their row.
TEST_P(AlertPreviewLines, DialogGrowsUpwardsWithItsLines) {
    const AlertCase& c = GetParam();
    std::vector<std::string> message;
    for (int i = 1; i <= c.lines; ++i)
        message.push_back("Line " + std::to_string(i));
    const Template alert = AlertTemplate(message, {"OK"});
    const Canvas s = Preview(alert).picture;
    // A short message keeps the room of two lines, so that the buttons leave the icon whole.
    const int top = 158 - 46 - 11 * std::max(c.shown, 2);
    // Frame ink: the title bar inside the dialog, the frame above it; nothing above that.
    EXPECT_EQ(s.pixel(At(8), At(top + 3)), Navy);
    EXPECT_EQ(s.pixel(At(8), At(top - 1)), Navy);
    EXPECT_NE(s.pixel(At(8), At(top - 3)), Navy);
    EXPECT_EQ(s.pixel(At(8), At(158) + 1), Navy) << "the frame below the dialog";
    for (int i = 0; i < c.shown; ++i)
        ExpectText(s, At(33), At(top + 19 + 11 * i), message[static_cast<std::size_t>(i)], 1, 1,
                   Black, Screen);
    for (int r = 0; r < 20; ++r)
        for (int k = 0; k < 20; ++k)
            if (AlertIconPixel(2, k, r)) {
                ASSERT_EQ(s.pixel(At(8 + k), At(top + 19 + r)), Black) << k << "," << r;
            }
    // The button's frame along its top, row 139, whatever the number of lines.
    const int buttonTop = top + 19 + 11 * std::max(c.shown, 2) + 8;
    EXPECT_EQ(s.pixel(At(6 + 30), At(buttonTop)), Black);
    EXPECT_EQ(s.pixel(At(6 + 30), At(buttonTop - 1)), Screen);
    EXPECT_EQ(buttonTop, 139);
}

INSTANTIATE_TEST_SUITE_P(Counts, AlertPreviewLines,
                         ::testing::Values(AlertCase{"None", 0, 0}, AlertCase{"One", 1, 1},
                                           AlertCase{"Three", 3, 3}, AlertCase{"Ten", 10, 10},
                                           AlertCase{"Twelve", 12, 10}),
                         test::CaseName);

TEST_F(ResourcePreviewTest, AlertButtonsAreThirtyEightWideUnlessTheirLabelIsWider) {
    AlertValues values;
    const std::string wide = "Delete everything";
    values.message = {"A line far too long to fit the dialog stays one line as stored"};
    values.buttons = {"OK", wide, "No"};
    const AlertLayout layout = LayoutPreviewAlert(values);
    ASSERT_GE(TextWidth(wide, 1, 1), 39);
    ASSERT_EQ(layout.lines, values.message);
    ASSERT_EQ(layout.buttons.size(), 3u);
    const int wideWidth = TextWidth(wide, 1, 1);
    EXPECT_EQ(layout.buttons[0].box, (Rect{6, 139, 44, 154}));
    EXPECT_EQ(layout.buttons[1].box, (Rect{48, 139, 48 + wideWidth, 154}));
    EXPECT_EQ(layout.buttons[2].box, (Rect{52 + wideWidth, 139, 90 + wideWidth, 154}));
}

// An alert with help shows the information mark in its title bar.
TEST_F(ResourcePreviewTest, AlertWithHelpShowsTheInformationMark) {
    const std::string mark(1, static_cast<char>(InformationGlyph));
    const Canvas withHelp = Preview(AlertTemplate({"Gone?"}, {"OK"}, 1200)).picture;
    const int top = 158 - 46 - 22;
    ExpectText(withHelp, At(2) + 156 - 13, At(top), mark, Symbol11Font, 1, Navy, Screen);
    const Canvas without = Preview(AlertTemplate({"Gone?"}, {"OK"})).picture;
    EXPECT_FALSE(SamePixels(withHelp, without));
}

// Viewing is not editing: a template, sound or hand-edited, reads the same afterwards.
TEST_F(ResourcePreviewTest, TemplatesAreOnlyRead) {
    const std::vector<std::function<Template()>> templates = {
        [] {
            return Template("Form", {"\tForm1000", FormRecord,
                                     "\t\t1001,Label1001,2,4,18,50,11,1,0,>>>", "\t\t\t<Name:>"});
        },
        [] {
            return MenuTemplate({{"Undo", "u"}});
        },
        [] {
            return Template("Menu", {"\tMenu1100", "\t\t1100", "\t\tEdit", "\t\t\tItem1101"});
        },
        [] {
            return BitmapTemplate({"Missing.bmp", "", "", ""}, "4");
        },
        [] {
            return Template("Bitmap", {"\tBitmap1400", "\t\t1400", "\t\t0", "\t\t>>>"});
        },
        [] { return StringTemplate(3); },
        [] { return Template("String", {"\tString1200"}); },
        [] {
            return AlertTemplate({"Sure?"}, {"OK", "Cancel"});
        },
        [] {
            return Template("Alert", {"\tAlert1003", "\t\tx"});
        },
        [] {
            return CategoryTemplate({"B", "A"});
        },
        [] { return Template("Category", {"\tFruit"}); },
    };
    for (const auto& make : templates) {
        const Template shown = make();
        const std::string before = shown.text();
        const ResourcePreview preview = Preview(shown);
        EXPECT_EQ(shown.text(), before);
        EXPECT_EQ(preview.picture.width(), PreviewSide);
        EXPECT_EQ(preview.picture.height(), PreviewSide);
    }
}

TEST_F(ResourcePreviewTest, OtherKindsShowOnlyTheWindowFace) {
    // "Forms" is a section of a project, not a kind of template.
    for (const std::string kind : {"Font", "Forms", "Hex", "Program"}) {
        const Template shown(kind, {"\tThing", "\t\t1"});
        EXPECT_EQ(PreviewSection(shown.resource()), std::nullopt) << kind;
        const Canvas s = Preview(shown).picture;
        EXPECT_EQ(CountPixels(s, WindowFace), PreviewSide * PreviewSide) << kind;
    }
}

} // namespace
} // namespace quillane::painter_test
