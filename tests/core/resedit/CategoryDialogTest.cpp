#include "core/resedit/CategoryDialog.h"

#include "core/designer/PainterTestSupport.h"
#include "core/designer/Painters.h"
#include "core/designer/Symbols.h"
#include "core/project/TextHelpers.h"
#include "core/resedit/CategoryRecord.h"
#include "core/resedit/CategoryTestSupport.h"

namespace quillane::painter_test {
namespace {

using test::AddCategory;
using test::CategoryShape;

CONTROL Holder(std::string name, const std::vector<std::string>& names) {
    CONTROL holder;
    holder.kind = ElementCategory;
    holder.name = std::move(name);
    holder.items = EncodeCommaText(names);
    return holder;
}

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back("N" + std::to_string(i));
    return names;
}

// Window pixels of a picture position.
Rect InWindow(const Rect& picture, int z) {
    return CategoryPictureRect(picture, z, true);
}

// Every pixel where the two differ lies inside `allowed`; returns how many differ.
int DifferencesOutside(const Canvas& a, const Canvas& b, const Rect& allowed, int* inside) {
    int outside = 0;
    *inside = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++(allowed.contains(x, y) ? *inside : outside);
    return outside;
}

class CategoryDialogTest : public PainterTest {};
class CategoryDialogAtZoom : public CategoryDialogTest,
                             public ::testing::WithParamInterface<int> {};

// The client area is the designer's square with the window face round the picture at (2, 2),
// the modal frame two Palm pixels outside the dialog and the list box framed in black.
TEST_P(CategoryDialogAtZoom, ClientAreaDialogFrameAndListBox) {
    const int z = GetParam();
    const Canvas c = PaintCategoryDialog(Holder("Cats", {}), TestDisplay(z), z);
    const int side = (2 * 4 + 160) * z + 4;
    ASSERT_EQ(c.width(), side);
    ASSERT_EQ(c.height(), side);
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 1}, {side - 1, side - 1}, {2, 2}})
        EXPECT_EQ(c.pixel(x, y), WindowFace) << x << "," << y;
    // Palm (0, 0) is screen outside the dialog; the frame spans Palm 0 and 1, the dialog from 2.
    const int palm = 2 + 4 * z;
    EXPECT_EQ(c.pixel(palm, palm + 80 * z), Navy);
    EXPECT_EQ(c.pixel(palm + 2 * z - 1, palm + 80 * z), Navy);
    EXPECT_EQ(c.pixel(palm + 2 * z, palm + 80 * z), Screen);
    EXPECT_EQ(c.pixel(palm + 160 * z - 1, palm + 80 * z), Navy);
    EXPECT_EQ(c.pixel(palm + 158 * z - 1, palm + 80 * z), Screen);

    const Rect box = InWindow(CategoryListBox, z);
    const int midY = (box.top + box.bottom) / 2;
    const int midX = (box.left + box.right) / 2;
    for (int d = 0; d < z; ++d) {
        EXPECT_EQ(c.pixel(box.left + d, midY), Black);
        EXPECT_EQ(c.pixel(box.right - 1 - d, midY), Black);
        EXPECT_EQ(c.pixel(midX, box.top + d), Black);
        EXPECT_EQ(c.pixel(midX, box.bottom - 1 - d), Black);
    }
    EXPECT_EQ(c.pixel(box.left - 1, midY), Screen);
    EXPECT_EQ(c.pixel(box.right, midY), Screen);
    EXPECT_EQ(c.pixel(midX, box.bottom), Screen);
    // An empty list is a plain framed box, without the scroll arrow.
    const Rect inside = {box.left + z, box.top + z, box.right - z, box.bottom - z};
    int screen = 0;
    for (int y = inside.top; y < inside.bottom; ++y)
        for (int x = inside.left; x < inside.right; ++x)
            screen += c.pixel(x, y) == Screen;
    EXPECT_EQ(screen, inside.width() * inside.height());
}

// Each button stands at its table position and is the plain-framed button of its label.
TEST_P(CategoryDialogAtZoom, ButtonsStandAtTheirPlaces) {
    const int z = GetParam();
    const PaintDisplay display = TestDisplay(z);
    const Canvas c = PaintCategoryDialog(Holder("Cats", Numbered(3)), display, z);
    for (const CategoryButton& button : CategoryButtons) {
        Canvas alone(button.w * z, button.h * z, display.background);
        PaintButton(alone, display, button.label, z, FramePlain, 0, true);
        const Rect at = CategoryButtonRect(button, z, true);
        ASSERT_EQ(at.width(), alone.width());
        Canvas shown(at.width(), at.height());
        shown.copyScaled(c, at, 0, 0, 1, Black, Black);
        EXPECT_TRUE(SamePixels(shown, alone)) << button.view;
        EXPECT_GT(CountPixels(alone, Black), 0) << button.view;
    }
    EXPECT_EQ(CategoryButtonRect(CategoryButtons[3], z, true),
              (Rect{2 + 119 * z, 2 + 144 * z, 2 + 158 * z, 2 + 158 * z}));
}

INSTANTIATE_TEST_SUITE_P(Zooms, CategoryDialogAtZoom, ::testing::Values(1, 2, 3));

class CategoryNameRow : public CategoryDialogTest, public ::testing::WithParamInterface<int> {};

// Name i is drawn in font 0, black on the screen colour, at picture (13, 30 + 11 i).
TEST_P(CategoryNameRow, NameStandsOnItsLine) {
    const int i = GetParam();
    const int z = 2;
    std::vector<std::string> names(9, "");
    names[static_cast<std::size_t>(i)] = "Wy";
    const Canvas c = PaintCategoryDialog(Holder("Cats", names), TestDisplay(z), z);
    const Rect box = InWindow(CategoryListBox, z);
    const int x = 2 + 13 * z;
    const int y = 2 + (30 + 11 * i) * z;
    ExpectText(c, x, y, "Wy", 0, z, Black, Screen);
    // Nothing else inside the list.
    int black = 0;
    for (int py = box.top + z; py < box.bottom - z; ++py)
        for (int px = box.left + z; px < box.right - z; ++px)
            if (c.pixel(px, py) == Black) {
                ++black;
                EXPECT_TRUE(py >= y && py < y + 11 * z && px >= x) << px << "," << py;
            }
    EXPECT_GT(black, 0);
}

INSTANTIATE_TEST_SUITE_P(Lines, CategoryNameRow, ::testing::Range(0, 9));

// Ten names: nine are drawn and the scroll arrow shows; nine names show no arrow.
TEST_F(CategoryDialogTest, TenthNameBringsTheScrollArrowInsteadOfItself) {
    for (const int z : {1, 3}) {
        const PaintDisplay display = TestDisplay(z);
        const Canvas nine = PaintCategoryDialog(Holder("Cats", Numbered(9)), display, z);
        const Canvas ten = PaintCategoryDialog(Holder("Cats", Numbered(10)), display, z);
        const int ax = 2 + CategoryArrowLeft * z;
        const int ay = 2 + CategoryArrowTop * z;
        const Rect arrow = {ax, ay, ax + SymbolWidth(SymbolFont, ScrollArrowGlyph, z),
                            ay + SymbolHeight(SymbolFont, z)};
        ASSERT_FALSE(arrow.empty());
        ExpectText(ten, ax, ay, std::string(1, static_cast<char>(ScrollArrowGlyph)), SymbolFont, z,
                   Black, Screen);
        int inside = 0;
        EXPECT_EQ(DifferencesOutside(nine, ten, arrow, &inside), 0) << "zoom " << z;
        EXPECT_GT(inside, 0);
        ExpectText(nine, 2 + 13 * z, 2 + (30 + 11 * 8) * z, "N9", 0, z, Black, Screen);
    }
}

// A name wider than the list stops at its frame.
TEST_F(CategoryDialogTest, WideNameIsClippedToTheList) {
    const int z = 2;
    const Canvas c = PaintCategoryDialog(Holder("Cats", {std::string(60, 'W')}), TestDisplay(z), z);
    const Rect box = InWindow(CategoryListBox, z);
    const int top = 2 + 30 * z;
    ExpectText(c, 2 + 13 * z, top, std::string(60, 'W'), 0, z, Black, Screen,
               {box.left + z, box.top + z, box.right - z, box.bottom - z});
    for (int y = top; y < top + 11 * z; ++y) {
        for (int d = 0; d < z; ++d)
            EXPECT_EQ(c.pixel(box.right - 1 - d, y), Black);
        for (int x = box.right; x < 2 + 160 * z; ++x)
            ASSERT_EQ(c.pixel(x, y), Screen) << x << "," << y;
    }
}

// The title is the holder's name; it changes nothing but the title bar.
TEST_F(CategoryDialogTest, TitleIsTheName) {
    const int z = 2;
    const Canvas cats = PaintCategoryDialog(Holder("Cats", Numbered(2)), TestDisplay(z), z);
    const Canvas dogs = PaintCategoryDialog(Holder("Dogs", Numbered(2)), TestDisplay(z), z);
    // The modal title bar: one Palm pixel inside the frame box, 13 Palm pixels high.
    const Rect bar = {2 + 5 * z, 2 + 5 * z, 2 + 163 * z, 2 + 18 * z};
    int inside = 0;
    EXPECT_EQ(DifferencesOutside(cats, dogs, bar, &inside), 0);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(cats.pixel(bar.left, bar.top), Navy);
}

// Names and title are Palm text: escapes are shown as the device shows them.
TEST_F(CategoryDialogTest, NamesArePreparedAsPalmText) {
    const PaintDisplay display = TestDisplay(1);
    const Canvas escaped = PaintCategoryDialog(Holder("C\\101ts", {"\\101b\\n"}), display, 1);
    const Canvas plain = PaintCategoryDialog(Holder("CAts", {"Ab"}), display, 1);
    const Canvas other = PaintCategoryDialog(Holder("CAts", {"Bb"}), display, 1);
    EXPECT_TRUE(SamePixels(escaped, plain));
    EXPECT_FALSE(SamePixels(plain, other));
}

TEST_F(CategoryDialogTest, RedFrameFollowsTheSetting) {
    PaintDisplay display = TestDisplay(2);
    EXPECT_EQ(CountPixels(PaintCategoryDialog(Holder("Cats", {}), display, 2), Border), 0);
    display.redFrame = true;
    const Canvas framed = PaintCategoryDialog(Holder("Cats", {}), display, 2);
    // Two rings round the 320-pixel screen.
    EXPECT_EQ(CountPixels(framed, Border), 4 * 321 + 4 * 323);
    EXPECT_EQ(framed.pixel(2 + 8 - 1, 2 + 8 + 100), Border);
}

// The render draws the node as the designer opens it, at the zoom asked for.
TEST_F(CategoryDialogTest, RenderDrawsTheNodeAtTheZoomAskedFor) {
    ProjectNode section("Categories");
    const ProjectNode& category = AddCategory(section, {.names = {"<Unfiled>", "Plain", "<<x>>"}});
    const Canvas rendered = RenderCategory(category, TestDisplay(1), 3);
    EXPECT_TRUE(
        SamePixels(rendered, PaintCategoryDialog(Holder("Cats", {"Unfiled", "Plain", "<x>"}),
                                                 TestDisplay(3), 3)));
    const ProjectNode& broken = AddCategory(section, {.name = "Broken", .id = std::nullopt});
    EXPECT_TRUE(SamePixels(RenderCategory(broken, TestDisplay(2), 2),
                           PaintCategoryDialog(Holder("Broken", {}), TestDisplay(2), 2)));
    EXPECT_EQ(RenderCategory(category, TestDisplay(2), 7).width(), (2 * 4 + 160) * 3 + 4)
        << "the zoom is kept to 1 to 3";
}

TEST_F(CategoryDialogTest, FindsCategoriesByName) {
    Project project;
    EXPECT_EQ(FindCategoryNode(project.tree, "Cats"), nullptr);
    test::OpenEmptyProject(project);
    ProjectNode& section = project.tree.section(SectionCategories);
    AddCategory(section, {.name = "Dogs"});
    const ProjectNode& cats = AddCategory(section, {.name = "Cats"});
    AddCategory(section, {.name = "Cats", .id = "2"});
    EXPECT_EQ(FindCategoryNode(project.tree, "Cats"), &cats);
    EXPECT_EQ(FindCategoryNode(project.tree, "cats"), nullptr);
    EXPECT_EQ(FindCategoryNode(project.tree, "Form1"), nullptr);
}

} // namespace
} // namespace quillane::painter_test
