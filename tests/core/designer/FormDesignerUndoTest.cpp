/*
 * Checks that editing gestures in the form designer can be undone and redone through the form's
 * project records. The designer tests load records, open the form, act on it and then compare the
 * record tree, the inspector list and the undo state. The parameterised suite takes clones around
 * a gesture, so undo and redo can be compared with exact earlier states. The last test drives the
 * undo object directly on a bare tree, where a change must lie between begin and end.
 */
#include "FormDesignerFixture.h"
#include "core/designer/DesignerUndo.h"
#include "support/TestNames.h"

#include <functional>

namespace quillane::painter_test {
namespace {

// The button covers 40 to 77 by 40 to 52 and the gadget 20 to 36 by 20 to 36. They don't overlap,
// so a press at the gadget's centre (28, 28) can't land on the button.
constexpr const char* Button = "1002,Button1002,1,40,40,37,12,1,1,0,1,1,0,0,0,0,Button,";
constexpr const char* Gadget = "1003,Gadget1003,6,20,20,16,16,1,";

struct GestureCase {
    const char* name;
    std::function<void(FormDesigner&)> gesture;
};

class UndoneGestures : public FormDesignerTest,
                       public ::testing::WithParamInterface<GestureCase> {};

// Each gesture is one step: undo puts the records back exactly, redo makes them again.
TEST_P(UndoneGestures, OneStepRestoresTheRecordsExactly) {
    Record(FormRecord);
    Record(Button);
    Record(Gadget);
    Open();
    designer->selectElementById(1003);
    const auto before = form->clone();
    GetParam().gesture(*designer);
    const auto after = form->clone();
    // Without this check a gesture that did nothing would still match its old state after undo.
    ASSERT_FALSE(SameSubtree(*before, *after)) << GetParam().name;
    ASSERT_TRUE(designer->canUndo());

    designer->undo();
    EXPECT_TRUE(SameSubtree(*before, *form)) << GetParam().name;
    // One undo has to use up the whole history, which shows that the gesture was stored as a
    // single step.
    EXPECT_FALSE(designer->canUndo()) << GetParam().name;
    // The list holds one entry for each child of the form node, the form's own record included.
    EXPECT_EQ(inspector.list.size(), before->childCount());
    designer->redo();
    EXPECT_TRUE(SameSubtree(*after, *form)) << GetParam().name;
    EXPECT_EQ(inspector.list.size(), after->childCount());
    EXPECT_GT(host.recordChanges, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, UndoneGestures,
    ::testing::Values(GestureCase{"drag",
                                  [](FormDesigner& d) {
                                      // Ten moves with the button held carry the pointer 30 right
                                      // and 10 down in total. They must merge into one step that
                                      // lasts from press to release.
                                      const Rect s = d.selectionRect();
                                      const int x = (s.left + s.right) / 2;
                                      const int y = (s.top + s.bottom) / 2;
                                      d.pointerMoved(x, y, false);
                                      d.leftButtonPressed(x, y);
                                      for (int step = 1; step <= 10; ++step)
                                          d.pointerMoved(x + 3 * step, y + step, true);
                                      d.leftButtonReleased();
                                  }},
                      GestureCase{
                          "resize by keyboard",
                          [](FormDesigner& d) { d.arrowKey(ArrowKey::Right, false, true); }},
                      GestureCase{"add", [](FormDesigner& d) { d.newControl(KindList); }},
                      GestureCase{"delete", [](FormDesigner& d) { d.deleteControl(); }},
                      GestureCase{"property",
                                  [](FormDesigner& d) {
                                      // Both edits are made before the one elementChanged call, so
                                      // a single undo takes back the flag and the name together.
                                      CONTROL* gadget = d.findById(1003);
                                      gadget->usable = false;
                                      gadget->name = "Renamed";
                                      d.elementChanged(*gadget);
                                  }}),
    test::CaseName);

TEST_F(FormDesignerTest, KeyPressesAreStepsOfTheirOwnAndANewGestureDropsRedo) {
    Record(FormRecord);
    Record(Gadget);
    Open();
    designer->selectElementById(1003);
    designer->arrowKey(ArrowKey::Right, true, false);
    designer->arrowKey(ArrowKey::Right, true, false);
    // Field 3 is the x position and field 4 the y position. Two presses move x from 20 over 21 to
    // 22, and one undo must stop at 21.
    EXPECT_EQ(Field(1003, 3), "22");
    designer->undo();
    EXPECT_EQ(Field(1003, 3), "21");
    EXPECT_EQ(designer->selected()->id, 1003);
    EXPECT_TRUE(designer->canRedo());
    // Down starts a new branch from x 21, so the undone move to 22 can't be redone. The two undos
    // below then take back the Down and the first Right.
    designer->arrowKey(ArrowKey::Down, true, false);
    EXPECT_FALSE(designer->canRedo());
    designer->undo();
    designer->undo();
    EXPECT_EQ(Field(1003, 3), "20");
    EXPECT_EQ(Field(1003, 4), "20");
}

TEST_F(FormDesignerTest, SelectingIsNoStep) {
    Record(FormRecord);
    Record(Button);
    Record(Gadget);
    Open();
    designer->selectElementById(1002);
    Click(Centre(Control(1003)));
    designer->arrowKey(ArrowKey::Left, false, false);
    EXPECT_FALSE(designer->canUndo());
}

TEST_F(FormDesignerTest, UndoOfADeleteBringsTheControlBackAndTheAutoIdStays) {
    Record(FormRecord);
    Record(Gadget);
    Open();
    designer->newControl(KindButton);
    // The id counter isn't rolled back with the records, so the undone button's id isn't handed
    // out again.
    const int next = project.nextAutoId;
    designer->undo();
    EXPECT_EQ(form->childCount(), 2u);
    EXPECT_EQ(project.nextAutoId, next);
    designer->selectElementById(1003);
    designer->deleteControl();
    designer->undo();
    ASSERT_NE(designer->findById(1003), nullptr);
    EXPECT_EQ(inspector.list.back(), "1003,Gadget1003 (Gadget)");
}

// Undo must rewrite nodes that still exist instead of replacing them, because references such as
// first are held across it. Here "changed" goes back to "a" in the same node, while "c" and its
// line give way to a childless "b".
TEST(DesignerUndoSteps, RestoreKeepsSharedNodesInPlace) {
    ProjectNode form("Form");
    ProjectNode& first = form.addChild("a");
    form.addChild("b");
    DesignerUndo undo;
    undo.begin(form);
    first.setText("changed");
    form.deleteChild(1);
    form.addChild("c").addChild("<line>");
    EXPECT_TRUE(undo.end(form));
    ASSERT_TRUE(undo.undo(form));
    EXPECT_EQ(&form.child(0), &first);
    EXPECT_EQ(first.text(), "a");
    EXPECT_EQ(form.child(1).text(), "b");
    EXPECT_EQ(form.child(1).childCount(), 0u);
    EXPECT_FALSE(undo.undo(form));
    undo.begin(form);
    // With no change between begin and end, end reports that no step was made.
    EXPECT_FALSE(undo.end(form));
}

} // namespace
} // namespace quillane::painter_test
