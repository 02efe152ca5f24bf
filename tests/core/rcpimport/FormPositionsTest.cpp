/*
 * Checks how the script parser turns the positional words of a form into plain numbers, how it
 * hands out automatic IDs, and how it joins a popup list to its trigger. Each test writes a small
 * script to a fresh folder, parses it and reads the form's objects in script order. That order
 * matters, because the PREV words take their values from the object before.
 */
#include "ImportSupport.h"
#include "core/designer/CFont.h"
#include "core/project/ControlRecord.h"

namespace quillane::test {
namespace {

using PositionsTest = ImportTest;

struct Box {
    long long x, y, width, height;
    bool operator==(const Box&) const = default;
};

// Lets a failed comparison print the coordinates; without it the test library shows raw bytes.
std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "(" << box.x << " " << box.y << " " << box.width << " " << box.height << ")";
}

// Measures with the fonts that ImportTest loads, so expected widths follow the font data instead
// of fixed numbers.
int textWidth(int font, const std::string& text) {
    return BuiltInFont(font)->textWidth(text);
}

const ScriptForm& formOf(const ParsedScript& script) {
    // The first statement must be a form: front() needs a statement, and std::get throws for other
    // content.
    return std::get<ScriptForm>(script.statements.front().resource->content);
}

TEST_F(PositionsTest, EveryPositionalFormResolvesAsPilrcDoes) {
    ScriptFolder folder;
    const ParsedScript script = folder.parse(R"(
FORM ID 1 AT (2 CENTER 150 100)
BEGIN
    GADGET ID 10 AT (10 20 30 40)
    GADGET ID 11 AT (PREVRIGHT PREVBOTTOM PREVWIDTH PREVHEIGHT)
    GADGET ID 12 AT (PREVLEFT+2 PREVTOP-3 PREVWIDTH/2 PREVHEIGHT*2)
    GADGET ID 13 AT (CENTER CENTER 20 10)
    GADGET ID 14 AT (CENTER@50 CENTER@30 21 9)
    GADGET ID 15 AT (RIGHT@150 BOTTOM@100 20 10)
    GADGET ID 16 AT (RIGHT@PREVLEFT - 1 PREVTOP 5 5)
    BUTTON "OK" ID 20 AT (1 1 AUTO AUTO)
    BUTTON "OK" ID 21 AT (1 1 AUTO>60 AUTO) FONT 1
    LABEL "Name" ID 30 AT (CENTER 50) FONT 1
    GADGET ID 31 AT (PREVRIGHT PREVTOP PREVWIDTH PREVHEIGHT)
    LABEL "One\rTwo" ID 32 AT (0 0)
    GADGET ID 33 AT (0 PREVBOTTOM 1 1)
    LIST "a" "bbbbbb" ID 40 AT (0 0 AUTO AUTO) VISIBLEITEMS 3 FONT 2
    FORMBITMAP AT (RIGHT@150 7) BITMAP 5
    GADGET ID 41 AT (PREVLEFT PREVTOP PREVWIDTH PREVHEIGHT)
END
)");
    const ScriptForm& form = formOf(script);
    // CENTER places the form itself on the 160-pixel screen: (160 - 100) / 2 = 30.
    EXPECT_EQ((Box{form.x, form.y, form.width, form.height}), (Box{2, 30, 150, 100}));
    const int ok0 = textWidth(0, "OK");
    const int ok1 = textWidth(1, "OK");
    const int name = textWidth(1, "Name");
    // Objects centre in the form, not on the screen: (150 - 20) / 2 = 65. CENTER@50 with width 21
    // gives 50 - 21 / 2 = 40 in whole numbers, and RIGHT@150 with width 20 gives 130.
    // RIGHT@PREVLEFT - 1 takes the 1 off first: 130 - 1 - 5 = 124. The two-line label is as wide
    // as its wider line and 2 * 11 high. The form bitmap has no size but still counts as the
    // previous object, so the last gadget lands on 150 7 with zero width and height.
    const std::vector<Box> expected = {
        {10, 20, 30, 40},
        {40, 60, 30, 40},
        {42, 57, 15, 80},
        {65, 45, 20, 10},
        {40, 26, 21, 9},
        {130, 90, 20, 10},
        {124, 90, 5, 5},
        {1, 1, ok0 + 10, 12},
        {1, 1, std::max(ok1 + 10, 60), 12},
        {(150 - name) / 2, 50, name, 11},
        {(150 - name) / 2 + name, 50, name, 11},
        {0, 0, std::max(textWidth(0, "One"), textWidth(0, "Two")), 22},
        {0, 22, 1, 1},
        {0, 0, textWidth(2, "bbbbbb") + 4, 3 * 14},
        {150, 7, 0, 0},
        {150, 7, 0, 0},
    };
    ASSERT_EQ(form.objects.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const FormObject& object = form.objects[i];
        EXPECT_EQ((Box{object.x, object.y, object.width, object.height}), expected[i])
            << "object " << i;
    }
}

TEST_F(PositionsTest, AutoIdsCountDownFromWhereResetAutoIdPutsThem) {
    ScriptFolder folder;
    const ParsedScript script = folder.parse(R"(
FORM ID 1 AT (0 0 160 160)
BEGIN
    LABEL "a" AUTOID AT (0 0)
    LABEL "b" ID AUTOID AT (0 0)
END
RESETAUTOID 500
FORM ID 2 AT (0 0 160 160)
BEGIN
    LABEL "c" AUTOID AT (0 0)
END
)");
    ASSERT_EQ(script.statements.size(), 3u);
    EXPECT_EQ(formOf(script).objects[0].id.number, 9999);
    EXPECT_EQ(formOf(script).objects[1].id.number, 9998);
    // RESETAUTOID stays in the list as a statement without a resource, so the second form is at
    // index 2.
    EXPECT_FALSE(script.statements[1].resource);
    EXPECT_EQ(std::get<ScriptForm>(script.statements[2].resource->content).objects[0].id.number,
              500);
}

TEST_F(PositionsTest, PopupListsJoinTheirTriggerWhereverTheyStand) {
    ScriptFolder folder;
    const ParsedScript script = folder.parse(R"(
FORM ID 1 AT (0 0 160 160)
BEGIN
    POPUPLIST ID 5 6
    POPUPTRIGGER "p" ID 5 AT (0 0 40 12)
    LIST "x" ID 6 AT (0 0 40 12) NONUSABLE
END
)");
    const ScriptForm& form = formOf(script);
    // The POPUPLIST line makes no object of its own; it only gives the trigger, the first object,
    // its list ID, although it stands before both.
    ASSERT_EQ(form.objects.size(), 2u);
    EXPECT_EQ(form.objects[0].listId, 6);
}

} // namespace
} // namespace quillane::test
