/*
 * Follows a menu from sketch to layout to pixels. A MenuSketch of titles, lines, open popup and
 * selected item goes through LayOutMenu, whose boxes are in unzoomed pixels; the zoom comes in
 * when PaintMenu draws or when MenuTitleAt and MenuItemAt look up a point. Popups and items count
 * from 1, so 0 means none. The layout tests pin the boxes by arithmetic and the paint tests read
 * single pixels. The last test holds RenderMenu against the designer's picture and against a
 * direct PaintMenu.
 */
#include "core/resedit/MenuPicture.h"

#include "core/resedit/MenuNodes.h"
#include "core/resedit/MenuRender.h"
#include "core/resedit/MenuTestSupport.h"

namespace quillane::menu_test {
namespace {

using painter_test::ExpectText;
using painter_test::SamePixels;
using painter_test::WindowFace;

struct PopupLeftCase {
    int titleLeft;
    int lineWidth;
    int left;
};

// The limit for staying put and the place a moved popup goes to differ by two pixels. 100 + 58 =
// 158 stays, but 100 + 59 = 159 moves the popup to 156 - 59 = 97, so that it ends at 156. The
// result stops at 0, as 156 - 200 would be negative.
TEST(MenuPopupLeft, StaysUnderItsTitleUnlessItWouldPassTheRightEdge) {
    const PopupLeftCase cases[] = {
        {5, 40, 5},     // room to spare
        {100, 58, 100}, // ends at 158: still fits
        {100, 59, 97},  // one more pixel moves it
        {120, 60, 96},  // the title far right
        {5, 156, 0},    // as wide as the screen allows
        {5, 200, 0},    // wider than the screen: from its left edge, cut on the right
    };
    for (const PopupLeftCase& c : cases)
        EXPECT_EQ(MenuPopupLeft(c.titleLeft, c.lineWidth), c.left)
            << c.titleLeft << " " << c.lineWidth;
}

class MenuLayoutTest : public MenuTest {};

MenuLine Line(const std::string& text, const std::string& shortcut = {}) {
    return {text, shortcut, false};
}
MenuLine Separator() {
    return {{}, {}, true};
}

// A title's box is its text plus 8 and the next box begins at plus 9, which leaves one free pixel
// between neighbours. The boxes do not depend on a popup, so the sketch leaves it closed.
TEST_F(MenuLayoutTest, TitlesAdvanceByTheirWidthInBoldPlusNine) {
    MenuSketch sketch;
    sketch.titles = {"File", "Edit", "Options"};
    const MenuLayout layout = LayOutMenu(sketch);
    ASSERT_EQ(layout.titleBoxes.size(), 3u);
    int x = 9;
    for (std::size_t k = 0; k < 3; ++k) {
        const int tw = TextWidth(sketch.titles[k], 1, 1);
        EXPECT_EQ(layout.titleBoxes[k], (Rect{x, 5, x + tw + 8, 18})) << sketch.titles[k];
        x += tw + 9;
    }
    EXPECT_TRUE(layout.itemBoxes.empty()) << "no popup is open";
}

// The tops are those of the item boxes, separators included, in the order of the lines.
struct HeightCase {
    const char* what;
    std::vector<MenuLine> lines;
    int height;
    std::vector<int> tops;
};

// An item takes 11 pixels and a separator 5, and the popup adds 2 for the whole. With an item, a
// separator and an item the tops run 18, 18 + 11 = 29 and 29 + 5 = 34. The first top is five below
// the popup's own: 4 for the window face around the screen and 1 for the popup's edge.
TEST_F(MenuLayoutTest, PopupHeightAndLineTops) {
    const HeightCase cases[] = {
        {"one item", {Line("A")}, 13, {18}},
        {"separator between two items",
         {Line("A"), Separator(), Line("B")},
         11 + 5 + 11 + 2,
         {18, 29, 34}},
        {"two separators", {Separator(), Line("A"), Separator()}, 5 + 11 + 5 + 2, {18, 23, 34}},
    };
    for (const HeightCase& c : cases) {
        // The sketch's last two values are the open popup and the selected item, both counted from
        // 1.
        MenuSketch sketch{{"File"}, c.lines, 1, 1};
        const MenuLayout layout = LayOutMenu(sketch);
        EXPECT_EQ(layout.popupBox.top, 13) << c.what;
        EXPECT_EQ(layout.popupBox.height(), c.height) << c.what;
        std::vector<int> tops;
        for (const Rect& box : layout.itemBoxes)
            tops.push_back(box.top);
        EXPECT_EQ(tops, c.tops) << c.what;
    }
}

// Without shortcuts a line is its caption plus 6; once any line has one, it is caption plus
// shortcut plus 22. The widest caption and the widest shortcut may come from different lines: in
// the third case "Much longer caption" carries the narrow I, yet the width is reckoned with the W
// of "Save". Hence the layout can settle the width only after it has seen all the lines.
TEST_F(MenuLayoutTest, LineWidthLeavesRoomForTheWidestShortcutOfThePopup) {
    const int save = TextWidth("Save", 1, 1);
    const int longer = TextWidth("Much longer caption", 1, 1);
    const int w = TextWidth("W", 1, 1);
    const int i = TextWidth("I", 1, 1);
    struct Case {
        const char* what;
        std::vector<MenuLine> lines;
        int lineWidth;
        int shortcutWidth;
    };
    const Case cases[] = {
        {"no shortcut", {Line("Save")}, save + 6, 0},
        {"a shortcut", {Line("Save", "W")}, save + w + 22, w},
        {"the widest shortcut comes later",
         {Line("Much longer caption", "I"), Line("Save", "W")},
         longer + w + 22,
         w},
        {"a separator adds only its margin", {Separator(), Line("Save", "I")}, save + i + 22, i},
    };
    for (const Case& c : cases) {
        const MenuLayout layout = LayOutMenu({{"File"}, c.lines, 1, 1});
        EXPECT_EQ(layout.lineWidth, c.lineWidth) << c.what;
        EXPECT_EQ(layout.shortcutWidth, c.shortcutWidth) << c.what;
        EXPECT_EQ(layout.popupBox.width(), c.lineWidth + 4) << c.what;
        // Every box gets the common width, however short its own caption, so a whole row answers
        // to the mouse.
        for (const Rect& box : layout.itemBoxes)
            EXPECT_EQ(box.width(), c.lineWidth) << c.what;
    }
}

// Twenty titles and twenty lines put exactly one of each past the last hit box. The twentieth
// still gets a layout box, so drawing and hit testing differ there.
TEST_F(MenuLayoutTest, HitBoxesScaleWithTheZoomAndStopAfterNineteen) {
    MenuSketch sketch;
    for (int k = 0; k < 20; ++k) {
        sketch.titles.push_back("T");
        sketch.lines.push_back(Line("Item"));
    }
    sketch.popup = 1;
    const MenuLayout layout = LayOutMenu(sketch);
    const Rect first = layout.titleBoxes[0];
    // The layout is made once and serves each zoom, because the lookups scale the boxes
    // themselves. The points are therefore given in zoomed pixels.
    for (int z : {1, 2, 3}) {
        // Titles hold a point strictly inside.
        EXPECT_EQ(MenuTitleAt(layout, first.left * z, 10 * z, z), 0) << z;
        EXPECT_EQ(MenuTitleAt(layout, first.left * z + 1, 10 * z, z), 1) << z;
        EXPECT_EQ(MenuTitleAt(layout, first.right * z, 10 * z, z), 0) << z;
        // Unlike titles, items include their top and left edges. The third item's top is 18 + 2 *
        // 11 = 40, so at zoom 3 the row 120 belongs to item 3 and the row 119 to item 2, with no
        // gap between them.
        const Rect item = layout.itemBoxes[2];
        EXPECT_EQ(MenuItemAt(layout, item.left * z, item.top * z, z), 3) << z;
        EXPECT_EQ(MenuItemAt(layout, item.left * z, item.top * z - 1, z), 2) << z;
    }
    // The point lies strictly inside the box, so a miss can only come from the limit of nineteen
    // and not from the open edges.
    const Rect last = layout.titleBoxes[19];
    EXPECT_EQ(MenuTitleAt(layout, last.left + 1, 10, 1), 0) << "the 20th title has no hit box";
    const Rect lastItem = layout.itemBoxes[19];
    EXPECT_EQ(MenuItemAt(layout, lastItem.left + 1, lastItem.top + 6, 1), 0);
    EXPECT_EQ(MenuItemAt(layout, 1, 1, 1), 0);
}

// The upper case reaches beyond ASCII: byte E9, a small e acute in Latin-1, becomes C9. Characters
// without a capital, such as a digit or a slash, pass unchanged.
TEST(MenuShortcut, OnlyTheFirstCharacterShowsInUpperCase) {
    const std::pair<std::string, std::string> cases[] = {
        {"h", "H"}, {"Hello", "H"}, {"", ""}, {"\xE9", "\xC9"}, {"1", "1"}, {"/", "/"}};
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(ShownShortcut(stored), shown) << stored;
}

class MenuPaintTest : public MenuTest {
protected:
    // Lays the sketch out anew for each picture; the layout knows no zoom, so z goes to the
    // display and to PaintMenu.
    Canvas Paint(const MenuSketch& sketch, int z) {
        Canvas surface;
        PaintMenu(surface, TestDisplay(z), sketch, LayOutMenu(sketch), z);
        return surface;
    }
};

// The 160-pixel screen sits in a window face 4 pixels wide on each side, which gives 168. The
// bar's frame runs from 4 to 162 across and 4 to 17 down, with the shadow in column 163 and row
// 18, so that the shadow still lies on the screen.
TEST_F(MenuPaintTest, BarHasOpenCornersAndAShadow) {
    for (int z : {1, 2}) {
        const Canvas c = Paint({{"File"}, {}, 0, 0}, z);
        ASSERT_EQ(c.width(), 168 * z);
        // Takes unzoomed coordinates and reads the top left pixel of the zoomed block, so one set
        // of expectations serves both zooms.
        const auto at = [&](int x, int y) { return c.pixel(x * z, y * z); };
        EXPECT_EQ(at(4, 4), Screen) << "corner open";
        EXPECT_EQ(at(5, 4), Black) << "top edge";
        EXPECT_EQ(at(4, 5), Black) << "left edge";
        EXPECT_EQ(at(4, 17), Screen) << "bottom-left corner open";
        EXPECT_EQ(at(5, 17), Black) << "bottom edge";
        EXPECT_EQ(at(162, 10), Black) << "right edge";
        EXPECT_EQ(at(163, 10), Black) << "right shadow";
        EXPECT_EQ(at(163, 5), Screen) << "the shadow starts two pixels down";
        EXPECT_EQ(at(10, 18), Black) << "bottom shadow";
        EXPECT_EQ(at(5, 18), Screen) << "the shadow starts two pixels in";
        EXPECT_EQ(at(6, 18), Black);
        EXPECT_EQ(at(50, 30), Screen) << "below the bar the screen";
        EXPECT_EQ(at(2, 2), WindowFace);
    }
}

// Popup 1 and item 2 select "File" and "Save"; "Edit" and "Open" are checked beside them to show
// that the inversion stops at the selected boxes.
TEST_F(MenuPaintTest, SelectedTitleAndItemAreInvertedInFrameInk) {
    const MenuSketch sketch{{"File", "Edit"}, {Line("Open", "O"), Line("Save")}, 1, 2};
    const MenuLayout layout = LayOutMenu(sketch);
    for (int z : {1, 3}) {
        const Canvas c = Paint(sketch, z);
        const Rect file = layout.titleBoxes[0];
        EXPECT_EQ(c.pixel(file.left * z, file.top * z), Navy);
        // Row top + 11 is still filled, one row more than the 11 an item takes.
        EXPECT_EQ(c.pixel(file.left * z, (file.top + 11) * z), Navy);
        ExpectText(c, (file.left + 4) * z, file.top * z, "File", 1, z, Screen, Navy);
        const Rect edit = layout.titleBoxes[1];
        ExpectText(c, (edit.left + 4) * z, edit.top * z, "Edit", 1, z, Black, Screen);

        const Rect open = layout.itemBoxes[0];
        ExpectText(c, (open.left + 3) * z, open.top * z, "Open", 1, z, Black, Screen);
        // The mark and the letter end at the popup's right, the widest shortcut from it.
        const int s = open.left + layout.lineWidth - layout.shortcutWidth - 11;
        ExpectText(c, s * z, open.top * z, "\x9D", 1, z, Black, Screen);
        ExpectText(c, (s + 10) * z, open.top * z, "O", 1, z, Black, Screen);
        const Rect save = layout.itemBoxes[1];
        EXPECT_EQ(c.pixel(save.left * z, save.top * z), Navy);
        // The filled bar includes the column left + lineWidth, one past the item box, whose right
        // edge is exclusive.
        EXPECT_EQ(c.pixel((save.left + layout.lineWidth) * z, (save.top + 10) * z), Navy);
        ExpectText(c, (save.left + 3) * z, save.top * z, "Save", 1, z, Screen, Navy);
    }
}

// The rule lies in the middle row of the separator's five. Its dots are counted from the line's
// left edge, not from the picture's, so the first pixel is black wherever the popup stands. Like
// the selection bar it reaches the column left + lineWidth.
TEST_F(MenuPaintTest, SeparatorIsADottedRuleAcrossThePopup) {
    const MenuSketch sketch{{"Edit"}, {Line("Undo"), Separator(), Line("Copy")}, 1, 1};
    const MenuLayout layout = LayOutMenu(sketch);
    const Canvas c = Paint(sketch, 1);
    const Rect rule = layout.itemBoxes[1];
    for (int x = rule.left; x <= rule.left + layout.lineWidth; ++x) {
        EXPECT_EQ(c.pixel(x, rule.top + 2), (x - rule.left) % 2 == 0 ? Black : Screen) << x;
        EXPECT_EQ(c.pixel(x, rule.top + 1), Screen) << x;
        EXPECT_EQ(c.pixel(x, rule.top + 3), Screen) << x;
    }
}

// Twelve long titles overrun the bar and forty W's overrun the popup, so both have to be cut at
// the screen. The four columns of window face on either side must come through untouched in every
// row.
TEST_F(MenuPaintTest, NothingIsDrawnBeyondTheScreen) {
    MenuSketch sketch;
    for (int k = 0; k < 12; ++k)
        sketch.titles.push_back("Options");
    sketch.lines = {Line(std::string(40, 'W'))};
    sketch.popup = 1;
    sketch.item = 1;
    const Canvas c = Paint(sketch, 1);
    for (int y = 0; y < 168; ++y)
        for (int x : {0, 1, 2, 3, 164, 165, 166, 167})
            ASSERT_EQ(c.pixel(x, y), WindowFace) << x << "," << y;
    // The popup wider than the screen starts at its left edge.
    EXPECT_EQ(c.pixel(4, 20), Black);
    // The text starts after 4 pixels of window face, 1 of popup edge and 3 of indent. Two letters
    // are enough, as the rest of the caption is cut somewhere on the right.
    ExpectText(c, 4 + 1 + 3, 18, "WW", 1, 1, Screen, Navy);
}

TEST_F(MenuPaintTest, RenderIsTheDesignerPictureWithTheFirstPopupOpen) {
    StandardMenu();
    for (int z : {1, 2, 3}) {
        // The display passed in is the one for zoom 2 on each round, while the designer below gets
        // the display of z. The pictures must agree all the same, so the rendered size has to
        // follow the z argument.
        const Canvas rendered = RenderMenu(*menu, TestDisplay(2), z);
        // The picture is wider than the painted menu by 4 pixels at every zoom; they are not
        // scaled, and the check after the loops finds window face in them.
        ASSERT_EQ(rendered.width(), 168 * z + 4);
        const MenuDesigner& shown = Open(z);
        EXPECT_TRUE(SamePixels(rendered, shown.picture())) << z;
        const MenuSketch sketch = SketchMenu(*menu, 1, 1);
        Canvas screen;
        PaintMenu(screen, TestDisplay(z), sketch, LayOutMenu(sketch), z);
        // The steps 7 and 5 share no factor with the zooms 2 and 3, so the samples reach every
        // position within a zoomed pixel without comparing them all.
        for (int y = 0; y < 168 * z; y += 7)
            for (int x = 0; x < 168 * z; x += 5)
                ASSERT_EQ(rendered.pixel(x, y), screen.pixel(x, y)) << x << "," << y;
        EXPECT_EQ(rendered.pixel(168 * z + 1, 10), WindowFace);
    }
    EXPECT_EQ(FindMenuNode(test.project.tree, "Menu1100"), menu);
    // A node is found by its whole name; the beginning of one is not enough.
    EXPECT_EQ(FindMenuNode(test.project.tree, "Menu1"), nullptr);
}

} // namespace
} // namespace quillane::menu_test
