/*
 * Drives the form designer as its window would and checks the records it stores, the selection,
 * the readouts and the areas it repaints. Most tests add records, open the designer, act by mouse
 * or key and then read fields back from the tree; comparing the form with a clone taken earlier
 * shows that an action stored nothing. Positions come in two units: records hold Palm pixels,
 * while mouse points and views are in window pixels, reached by multiplying by the zoom and adding
 * designer->origin(). Parameter tables cover the kinds of control and the forms with bad records.
 */
#include "FormDesignerFixture.h"
#include "core/designer/DesignerUndo.h"
#include "core/designer/PropertySheet.h"
#include "core/shell/Format.h"
#include "support/TestNames.h"

#include <algorithm>

namespace quillane::painter_test {
namespace {

// A button at (40, 40), 37 by 12. Its frame lies outside these numbers, so its view starts one
// Palm pixel further left and is two wider.
constexpr const char* Button = "1002,Button1002,1,40,40,37,12,1,1,0,1,1,0,0,0,0,Button,";

// Gadgets are the simplest control to measure: 16 by 16, with no frame, so the view starts exactly
// where the record says.
std::string Gadget(int id, int x, int y, int usable = 1) {
    return std::to_string(id) + ",Gadget" + std::to_string(id) + ",6," + std::to_string(x) + "," +
           std::to_string(y) + ",16,16," + std::to_string(usable) + ",";
}

TEST_F(FormDesignerTest, OpeningBuildsEveryRecordAndChangesNothing) {
    Record(FormRecord);
    Record(Button);
    Record("1003,Label1003,2,50,50,40,13,1,0,>>>,", {"<Hello>"});
    // The clone is taken before opening, so the comparison below covers anything that opening
    // itself might write.
    const auto before = form->clone();
    Open();
    EXPECT_EQ(inspector.list,
              (std::vector<std::string>{"1000,Form1000 (Form)", "1002,Button1002 (Button)",
                                        "1003,Label1003 (Label)"}));
    // Opening selects the form, but the form gets no selection frame.
    EXPECT_EQ(designer->selected(), designer->form());
    EXPECT_EQ(inspector.kind, KindForm);
    EXPECT_FALSE(designer->selectionShown());
    // The readouts pad each number to three places.
    EXPECT_EQ(host.leftTop, "  0 ,   0");
    EXPECT_EQ(host.widthHeight, "160 , 160");
    EXPECT_EQ(host.caption, "Form1000");
    EXPECT_EQ(Control(1003).text, "Hello");
    EXPECT_TRUE(SameSubtree(*before, *form));
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_TRUE(messages.messages.empty());
}

struct ViewedRecord {
    const char* name;
    std::string record;
    std::vector<std::string> lines;
};

// GoogleTest calls this to print a parameter, so a failure shows the case's name.
void PrintTo(const ViewedRecord& c, std::ostream* out) {
    *out << c.name;
}

class ViewingIsNotEditing : public FormDesignerTest,
                            public ::testing::WithParamInterface<ViewedRecord> {};

// Opening, selecting by click, key, list or tree, repainting at another zoom and hiding
// unusable controls only show a record: it stays as stored, even when it is not in the shape
// the designer would give it, and the project stays unchanged.
TEST_P(ViewingIsNotEditing, LeavesTheRecordsAndTheProjectAlone) {
    const ViewedRecord& c = GetParam();
    Record(FormRecord);
    // A second control beside the one under test gives the focus keys something to move to.
    Record(Gadget(1099, 4, 4));
    // The conversion stops at the first comma, which leaves the record's ID.
    const int id = std::stoi(Record(c.record, c.lines).text());
    const auto before = form->clone();
    Open();
    Click(Centre(Control(id)));
    // Without Ctrl and Shift an arrow key moves the focus between controls, so it must store
    // nothing.
    designer->arrowKey(ArrowKey::Up, false, false);
    designer->selectElementById(id);
    designer->arrowKey(ArrowKey::Left, false, false);
    designer->rebuild(TestDisplay(2));
    Click(Centre(Control(id)));
    // Two toggles hide the unusable controls and bring them back, so the click further down can
    // reach the control again.
    for (int k = 0; k < 2; ++k)
        designer->toggleHideUnusable();
    designer->toggleLockControls();
    Click(Centre(Control(id)));
    designer->toggleLockControls();
    Canvas window(designer->clientSide(), designer->clientSide());
    designer->compose(window, window.bounds());
    Click({8, 8});
    EXPECT_TRUE(SameSubtree(*before, *form)) << c.name;
    EXPECT_FALSE(project.resourcesChanged) << c.name;
    EXPECT_FALSE(project.idsChanged) << c.name;
    EXPECT_FALSE(designer->canUndo()) << c.name;
    EXPECT_EQ(host.recordChanges, 0) << c.name;
}

// Some of these records differ from what an edit would store. The taller list is 40 high with 3
// visible items, where 11 pixels an item would make it 33.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ViewingIsNotEditing,
    ::testing::Values(
        ViewedRecord{"Button", "1001,Button1001,1,40,40,37,12,1,1,0,1,1,0,0,0,0,Button,", {}},
        ViewedRecord{
            "LabelNarrowerThanItsText", "1002,Label1002,2,4,18,30,8,1,0,>>>,", {"<Your name:>"}},
        ViewedRecord{"Field", "1003,Field1003,3,4,30,146,33,1,1,1,0,1,1,0,0,80,1,0,1,", {}},
        ViewedRecord{"CheckBox", "1004,CheckBox1004,4,4,68,60,12,1,1,1,0,0,0,Beep first,", {}},
        ViewedRecord{"FormBitmap", "1005,Bitmap1005,5,128,116,1025,1,", {}},
        ViewedRecord{"Gadget", "1006,Gadget1006,6,50,50,16,16,1,", {}},
        ViewedRecord{"GraffitiShift", "1007,GraffitiShift1007,7,148,148,", {}},
        ViewedRecord{"List",
                     "1008,List1008,8,4,84,70,44,1,1,4,0,>>>,",
                     {"<Red>", "<Green>", "<Blue>", "<Yellow>", "<Purple>"}},
        ViewedRecord{"ListTallerThanItsLines",
                     "1009,List1009,8,84,68,60,40,0,1,3,0,>>>,",
                     {"<Morning>", "<Afternoon>", "<Evening>"}},
        ViewedRecord{"PopupTrigger", "1010,Trigger1010,9,84,68,60,12,1,1,0,1,0,0,0,0,Morning,", {}},
        ViewedRecord{"PushButton", "1011,Push1011,10,84,84,35,12,1,1,0,1,0,0,0,0,Small,", {}},
        ViewedRecord{"RepeatButton", "1012,Repeat1012,11,40,40,13,8,1,1,0,0,1,5,0,0,0,\\001,", {}},
        ViewedRecord{
            "SelectorTrigger", "1013,Selector1013,12,84,100,70,12,1,1,0,0,0,0,0,Pick Date,", {}},
        ViewedRecord{"Table", "1014,Table1014,13,40,40,50,50,3,2,25,25,", {}},
        ViewedRecord{"ScrollBarOfEvenWidth", "1015,ScrollBar1015,14,150,30,6,33,1,0,0,0,2,", {}},
        ViewedRecord{"UnusableGadget", "1016,Gadget1016,6,60,60,16,16,0,", {}}),
    [](const ::testing::TestParamInfo<ViewedRecord>& info) { return info.param.name; });

// The property grid as the project window shows it.
class SheetInspector : public ElementInspector {
public:
    explicit SheetInspector(Project& project) : sheet(project) {}
    void showElement(ElementEditor& editor, CONTROL& element, int kind) override {
        sheet.show(editor, element, kind);
    }
    void clearElement() override { sheet.clear(); }
    void controlListChanged(ElementEditor* editor) override { sheet.setControlEditor(editor); }
    // A missing caption gives a text that names it, so a failed comparison says which row was
    // absent.
    std::string cell(std::string_view caption) const {
        for (std::size_t k = 0; k < sheet.rowCount(); ++k)
            if (sheet.caption(k) == caption)
                return sheet.cellText(k);
        return "no row " + std::string(caption);
    }
    // Gives rowCount() when no row has the caption.
    std::size_t row(std::string_view caption) const {
        std::size_t k = 0;
        while (k < sheet.rowCount() && sheet.caption(k) != caption)
            ++k;
        return k;
    }
    PropertySheet sheet;
};

// After an edit every value the designer derived from it is stored and every row shows
// what is stored: a list's height follows its visible items.
TEST_F(FormDesignerTest, AnEditStoresAndShowsWhatTheDesignerDerivedFromIt) {
    Record(FormRecord);
    Record("1008,List1008,8,4,84,70,44,1,1,4,0,>>>,", {"<Red>", "<Green>", "<Blue>"});
    Open();
    SheetInspector grid(project);
    // The designer already has the recording inspector from Open; the click that follows makes it
    // show the list in this one.
    designer->setInspector(&grid);
    Click(Centre(Control(1008)));
    EXPECT_EQ(grid.cell("Height"), "44");
    // The list shows 4 items in a height of 44, which is 11 an item, so 2 items make it 22. Field
    // 6 is the height and field 9 the number of visible items.
    EXPECT_EQ(grid.sheet.commit(grid.row("Visible Items"), "2"), CommitResult::Stored);
    EXPECT_EQ(Field(1008, 6), "22");
    EXPECT_EQ(Field(1008, 9), "2");
    EXPECT_EQ(grid.cell("Height"), "22");
    EXPECT_EQ(grid.cell("Visible Items"), "2");
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_TRUE(designer->canUndo());
    // The sheet inspector is local and goes before the designer, which belongs to the fixture, so
    // it must be detached first.
    designer->setInspector(nullptr);
}

TEST_F(FormDesignerTest, OpeningRebuildsTheFontList) {
    // The font's child lines end with its ID, 130. The font is added before Open because opening
    // is what builds the list.
    ProjectNode& font = project.tree.section(SectionFonts).addChild("Big");
    font.addChild("file.txt");
    font.addChild("0");
    font.addChild("130");
    Record(FormRecord);
    Open();
    // The eight built-in fonts come first, so the project's font is the ninth, at index 8.
    ASSERT_EQ(designer->fontList().count, 9u);
    EXPECT_EQ(designer->fontList().entries[8].name, "Big");
    EXPECT_EQ(designer->fontList().entries[8].id, 130);
}

TEST_F(FormDesignerTest, ControlListWithoutKindNames) {
    controlType = false;
    Record(FormRecord);
    Record(Button);
    Open();
    EXPECT_EQ(inspector.list, (std::vector<std::string>{"1000,Form1000", "1002,Button1002"}));
}

TEST_F(FormDesignerTest, AnEmptyFormGetsItsRecordAndInANewProjectAButton) {
    // No record is added, so the designer has to create the form's own. The button comes along
    // because the project is a new one.
    project.unsavedNewProject = true;
    Open();
    ASSERT_EQ(form->childCount(), 2u);
    EXPECT_EQ(form->child(0).text(), "1001,Form1001,0,0,0,160,160,1,0,0,0,0,0,0,Form,");
    EXPECT_EQ(form->child(1).text(), "1002,Button1002,1,40,40,37,12,1,1,0,1,1,0,0,0,0,Button,");
    // The form took 1001 and the button 1002. These records belong to opening the form, so there
    // is nothing to undo.
    EXPECT_EQ(project.nextAutoId, 1003);
    EXPECT_TRUE(project.idsChanged);
    EXPECT_FALSE(designer->canUndo());
}

struct NewKind {
    int kind;
    const char* tail; // after "ID,NameID,"
};

class NewControls : public FormDesignerTest, public ::testing::WithParamInterface<NewKind> {};

TEST_P(NewControls, AppendTheDefaultRecordAndSelectIt) {
    const NewKind& c = GetParam();
    Record(FormRecord);
    Open();
    // A fixed next ID makes the whole expected record predictable: the ID appears both as the
    // first field and at the end of the name.
    project.nextAutoId = 1005;
    designer->newControl(c.kind);
    ASSERT_EQ(form->childCount(), 2u);
    const std::string prefix(ControlKinds[static_cast<std::size_t>(c.kind)].namePrefix);
    EXPECT_EQ(form->child(1).text(), "1005," + prefix + "1005," + c.tail);
    EXPECT_EQ(project.nextAutoId, 1006);
    EXPECT_TRUE(project.idsChanged);
    ASSERT_NE(designer->selected(), nullptr);
    EXPECT_EQ(designer->selected()->id, 1005);
    EXPECT_EQ(inspector.shown, designer->selected());
    EXPECT_EQ(inspector.list.size(), 2u);
    // The stacking order runs from back to front, so the new control lies on top of the others.
    EXPECT_EQ(designer->stacking().back(), designer->selected());
    EXPECT_TRUE(designer->selectionShown());
}

// Kind 0 is the form itself, and kinds 2 and 8, the label and the list, have a test of their own
// below because their size depends on painting.
INSTANTIATE_TEST_SUITE_P(FixedSize, NewControls,
                         ::testing::Values(NewKind{1, "1,40,40,37,12,1,1,0,1,1,0,0,0,0,Button,"},
                                           NewKind{3, "3,50,50,40,11,1,1,1,0,1,1,1,0,10,1,0,0,"},
                                           NewKind{4, "4,50,50,60,11,1,1,1,0,0,0,Check Box,"},
                                           NewKind{5, "5,50,50,0,1,"},
                                           NewKind{6, "6,50,50,16,16,1,"}, NewKind{7, "7,148,148,"},
                                           NewKind{9, "9,50,50,50,11,1,1,0,1,0,0,0,0,Trigger,"},
                                           NewKind{10, "10,40,40,37,12,1,1,0,0,0,0,0,0,Button,"},
                                           NewKind{11, "11,40,40,13,8,1,1,0,0,1,5,0,0,0,\\001,"},
                                           NewKind{12, "12,40,40,50,12,1,1,0,0,0,0,0,Selector,"},
                                           NewKind{13, "13,40,40,50,50,3,2,25,25,"},
                                           NewKind{14, "14,153,16,7,120,1,10,0,100,0,"}),
                         test::KindNamed(&NewKind::kind));

// Labels and lists take the size they paint into their record; their lines stay.
TEST_F(FormDesignerTest, NewLabelAndListKeepTheirLinesAndPosition) {
    Record(FormRecord);
    Open();
    designer->newControl(KindLabel);
    designer->newControl(KindList);
    ASSERT_EQ(form->childCount(), 3u);
    // The comparison stops after the first digit of y, since the size further on comes from
    // painting the text.
    EXPECT_EQ(form->child(1).text().substr(0, 21), "1001,Label1001,2,50,5");
    ASSERT_EQ(form->child(1).childCount(), 1u);
    EXPECT_EQ(form->child(1).child(0).text(), "<Label>");
    ASSERT_EQ(form->child(2).childCount(), 3u);
    EXPECT_EQ(form->child(2).child(2).text(), "<List3>");
    // Field 11 holds the mark that the items are in the child lines; it must survive the change of
    // size.
    EXPECT_EQ(Field(1002, 11), ">>>");
}

// Zoom 2, grid 4: a button dragged so that its view would start 13 pixels right of the
// origin starts at o + 8 + 2, Palm x 5; the framed button's record says 6.
TEST_F(FormDesignerTest, GridSnapAtZoomTwo) {
    Record(FormRecord);
    Record(Button);
    Open(2, true);
    const int o = designer->origin();
    CONTROL& button = Control(1002);
    Click(Centre(button));
    ASSERT_TRUE(designer->selectionShown());
    const Rect s = designer->selectionRect();
    const Point from = Centre(button);
    // The distance between the pressed point and the frame's left edge. Adding it to the target
    // puts that edge at o + 8; the frame reaches 5 pixels beyond the view, which gives the 13
    // named above.
    const int anchorX = from.x - s.left;
    Drag(from, {o + 8 + anchorX, from.y});
    EXPECT_EQ(button.view.left, o + 8 + 2);
    // The view starts at 10 / 2 = 5 Palm pixels, and the record counts from inside the button's
    // frame, one further right.
    EXPECT_EQ(Field(1002, 3), "6");
    EXPECT_TRUE(project.resourcesChanged);
}

TEST_F(FormDesignerTest, WithoutGridMovesAreWholePalmPixels) {
    Record(FormRecord);
    Record(Gadget(1001, 20, 20));
    Open(3, false);
    const int o = designer->origin();
    CONTROL& gadget = Control(1001);
    for (int step = 1; step <= 5; ++step) {
        Click(Centre(gadget));
        // Taken anew in each round, because the drag before has moved the gadget.
        const Point from = Centre(gadget);
        Drag(from, {from.x + step * 7, from.y + step});
        // The distances dragged, 7, 14, 21 and so on, are mostly no multiples of the zoom, yet the
        // view must land on a whole Palm pixel, or the record could not hold its position exactly.
        EXPECT_EQ((gadget.view.left - o) % 3, 0) << step;
        EXPECT_EQ((gadget.view.top - o) % 3, 0) << step;
        EXPECT_EQ(Field(1001, 3), std::to_string((gadget.view.left - o) / 3));
    }
}

TEST_F(FormDesignerTest, ResizePastTheMiddleTakesTheFartherGridPoint) {
    Record(FormRecord);
    Record(Gadget(1001, 20, 20));
    Open(1, true);
    const int o = designer->origin();
    Click(Centre(Control(1001)));
    const Rect s = designer->selectionRect();
    // Grid points 40 and 44 past the origin: 43 is past their middle, 41 before it.
    Drag({s.right - 1, s.bottom}, {o + 43, o + 41});
    // The right edge goes to 44 and the bottom edge to 40. Less the gadget's position of 20, that
    // makes 24 and 20.
    EXPECT_EQ(Field(1001, 5), "24");
    EXPECT_EQ(Field(1001, 6), "20");
}

// The selected gadget's bottom-right handle lies over a second gadget stacked above it.
TEST_F(FormDesignerTest, AHandleOverAnotherControlResizesTheSelectedOne) {
    Record(FormRecord);
    Record(Gadget(1001, 20, 20));
    // The second gadget starts at 36, just where the first one ends, so the frame drawn round the
    // first reaches into it.
    Record(Gadget(1002, 36, 36));
    Open(1, false);
    Click(Centre(Control(1001)));
    const Rect s = designer->selectionRect();
    const Point handle{s.right - 2, s.bottom - 2};
    // Without this overlap the test would prove nothing, since the press would meet no other
    // control.
    ASSERT_TRUE(Control(1002).view.rect().contains(handle.x, handle.y));
    // Without the grid the right and bottom edges follow the pointer.
    Drag(handle, {handle.x + 6, handle.y + 4});
    EXPECT_EQ(designer->selected()->id, 1001);
    // The left and top edges stay in place, so at zoom 1 the new size is the pointer's position
    // less the view's start.
    EXPECT_EQ(Field(1001, 5), std::to_string(handle.x + 6 - Control(1001).view.left));
    EXPECT_EQ(Field(1001, 6), std::to_string(handle.y + 4 - Control(1001).view.top));
    EXPECT_EQ(Field(1002, 5), "16");
}

TEST_F(FormDesignerTest, CtrlShiftRightMovesAndWidensByOnePixel) {
    Record(FormRecord);
    Record(Button);
    Open();
    designer->selectElementById(1002);
    // The first flag is Ctrl, which moves, and the second is Shift, which resizes. With both, one
    // key press takes x from 40 to 41 and the width from 37 to 38.
    EXPECT_TRUE(designer->arrowKey(ArrowKey::Right, true, true));
    EXPECT_EQ(Field(1002, 3), "41");
    EXPECT_EQ(Field(1002, 5), "38");
    designer->arrowKey(ArrowKey::Up, true, false);
    designer->arrowKey(ArrowKey::Down, false, true);
    EXPECT_EQ(Field(1002, 4), "39");
    // Shift with Down makes the control higher, from 12 to 13, and leaves y at the 39 that Ctrl
    // with Up gave it.
    EXPECT_EQ(Field(1002, 6), "13");
    EXPECT_TRUE(project.resourcesChanged);
}

TEST_F(FormDesignerTest, UpWithNothingAboveInLineFallsBackToTheSecondPass) {
    Record(FormRecord);
    // The gadget at (10, 10) is higher up but shares no column with this one, which covers 100 to
    // 115, and the third gadget lies below. A search for something straight above therefore finds
    // nothing.
    Record(Gadget(1001, 100, 100));
    Record(Gadget(1002, 10, 10));
    Record(Gadget(1003, 130, 140));
    Open();
    designer->selectElementById(1001);
    designer->arrowKey(ArrowKey::Up, false, false);
    EXPECT_EQ(designer->selected()->id, 1002);
    EXPECT_TRUE(designer->selectionShown());
    // From 1002 nothing lies above: the selection stays.
    designer->arrowKey(ArrowKey::Up, false, false);
    EXPECT_EQ(designer->selected()->id, 1002);
}

// A message about one control leads to its record; where two controls share an ID, the
// ID alone would pick the first.
TEST_F(FormDesignerTest, SelectingARecordSelectsItsElementEvenWhereIdsAreShared) {
    Record(FormRecord);
    Record(Gadget(1002, 10, 10));
    ProjectNode& second = Record(Gadget(1002, 100, 100));
    ProjectNode& hidden = Record(Gadget(1003, 50, 50, 0));
    ProjectTree elsewhere;
    // Its text is the same as that of the first gadget, so only the identity of the node can tell
    // that it belongs elsewhere.
    ProjectNode& foreign = elsewhere.addTopLevel(Gadget(1002, 10, 10));
    const auto before = form->clone();
    Open();
    designer->selectRecord(second);
    ASSERT_NE(designer->selected(), nullptr);
    // The two gadgets share their ID, so x tells which one was selected.
    EXPECT_EQ(designer->selected()->x, 100);
    EXPECT_TRUE(designer->selectionShown());
    EXPECT_EQ(inspector.shown, designer->selected());
    designer->selectRecord(foreign);
    EXPECT_EQ(designer->selected()->x, 100) << "a record of another form selects nothing";
    designer->toggleHideUnusable();
    designer->selectRecord(hidden);
    EXPECT_EQ(designer->selected()->x, 100) << "a hidden control cannot be selected";
    designer->toggleHideUnusable();
    // The first child is the form's own record, which leads to the form element.
    designer->selectRecord(form->child(0));
    EXPECT_EQ(designer->selected(), designer->form());
    EXPECT_TRUE(SameSubtree(*before, *form));
    EXPECT_FALSE(project.resourcesChanged);
}

TEST_F(FormDesignerTest, DeletingTheLastControlLeavesTheFormSelected) {
    Record(FormRecord);
    Record(Button);
    Open();
    designer->selectElementById(1002);
    designer->deleteControl();
    ASSERT_EQ(form->childCount(), 1u);
    // The selection falls back to the form, so the inspector does not keep pointing at a deleted
    // control.
    EXPECT_EQ(designer->selected(), designer->form());
    EXPECT_EQ(inspector.shown, designer->form());
    EXPECT_EQ(inspector.list, std::vector<std::string>{"1000,Form1000 (Form)"});
    EXPECT_FALSE(designer->selectionShown());
    EXPECT_TRUE(project.idsChanged);
    // With only the form selected, delete does nothing.
    designer->deleteControl();
    EXPECT_EQ(form->childCount(), 1u);
}

TEST_F(FormDesignerTest, ALabelWithAnEmptyTextEndsAfterItsFontField) {
    Record(FormRecord);
    Record("1003,Label1003,2,50,50,40,13,1,0,>>>,", {"<Hello>"});
    Open();
    designer->selectElementById(1003);
    ASSERT_NE(inspector.shown, nullptr);
    // Changes the element in place and then reports it, the way a property grid works: nothing is
    // stored until elementChanged is called.
    inspector.shown->text.clear();
    inspector.editor->elementChanged(*inspector.shown);
    const std::string text = form->child(1).text();
    // Only the end is compared, since the label's size may follow its text. The >>> is gone along
    // with the line it referred to.
    EXPECT_EQ(text.substr(text.size() - 5), ",1,0,");
    EXPECT_EQ(form->child(1).childCount(), 0u);
}

TEST_F(FormDesignerTest, InspectorChangesAreWrittenAndRepainted) {
    Record(FormRecord);
    Record(Button);
    Open();
    designer->selectElementById(1002);
    CONTROL& button = *inspector.shown;
    button.text = "Go, now";
    button.w = 50;
    // Selecting the button has already asked for repaints, which would mix with those of the
    // change.
    host.invalidated.clear();
    designer->elementChanged(button);
    // The text is the last field, so the comma within it is stored as it is.
    EXPECT_EQ(form->child(1).text(), "1002,Button1002,1,40,40,50,12,1,1,0,1,1,0,0,0,0,Go, now,");
    // The width of 50 plus one pixel of frame on either side, at zoom 1.
    EXPECT_EQ(button.view.width(), 52);
    // Only the button's old and new places (with the selection frame) are repainted.
    for (const Rect& r : host.invalidated)
        EXPECT_LE(r.width(), 52 + 10);
}

TEST_F(FormDesignerTest, MovingTheFormMovesItsControlsWhenRelative) {
    Record(FormRecord);
    Record(Button);
    Open();
    designer->selectElementById(1000);
    // Moving the form by one takes the control along: its stored x goes from 40 to 41 although it
    // was not selected.
    designer->arrowKey(ArrowKey::Right, true, false);
    EXPECT_EQ(SplitControlRecord(form->child(0).text())[3], "1");
    EXPECT_EQ(Field(1002, 3), "41");
}

TEST_F(FormDesignerTest, ControlsKeepTheirPlaceWhenNotRelative) {
    // Has to come before Open, which copies it into the settings.
    relative = false;
    Record(FormRecord);
    Record(Button);
    Open();
    designer->selectElementById(1000);
    designer->arrowKey(ArrowKey::Down, true, false);
    EXPECT_EQ(SplitControlRecord(form->child(0).text())[4], "1");
    EXPECT_EQ(Field(1002, 4), "40");
}

TEST_F(FormDesignerTest, ReadoutsAreRelativeToTheFormAndLessTheFrame) {
    Record("1000,Form1000,0,2,10,156,140,1,0,0,0,0,0,0,Main,");
    Record(Button);
    Open(2);
    designer->selectElementById(1002);
    // The form is at (2, 10), so the button at (40, 40) shows as 38 and 30. The width is the 37 of
    // the record and not the 39 of the framed view.
    EXPECT_EQ(host.leftTop, " 38 ,  30");
    EXPECT_EQ(host.widthHeight, " 37 ,  12");
    const Point p = Centre(Control(1002));
    designer->pointerMoved(p.x, p.y, false);
    const int o = designer->origin();
    // The pointer's position is counted from the designer's origin in Palm pixels and, unlike the
    // readouts above, does not take off the form's position.
    EXPECT_EQ(host.pointer, Format("%3d , %3d", (p.x - o) / 2, (p.y - o) / 2));
    EXPECT_EQ(host.shape, PointerShape::Move);
}

TEST_F(FormDesignerTest, LockControlsIgnoresDragsAndKeys) {
    Record(FormRecord);
    Record(Button);
    Open();
    designer->selectElementById(1002);
    const auto before = form->clone();
    designer->toggleLockControls();
    // The switches belong to the fixture and the designer writes to them directly, so the change
    // is visible here.
    EXPECT_TRUE(switches.lockControls);
    const Point from = Centre(Control(1002));
    designer->pointerMoved(from.x, from.y, false);
    EXPECT_EQ(host.shape, PointerShape::Normal);
    Drag(from, {from.x + 20, from.y + 20});
    // The result tells that the key was not used.
    EXPECT_FALSE(designer->arrowKey(ArrowKey::Right, true, false));
    EXPECT_TRUE(SameSubtree(*before, *form));
}

TEST_F(FormDesignerTest, HidingUnusableControlsDropsAHiddenSelection) {
    Record(FormRecord);
    Record(Gadget(1001, 20, 20, 0));
    Record(Gadget(1002, 60, 60));
    Open();
    designer->selectElementById(1001);
    designer->toggleHideUnusable();
    // A hidden control keeps its element and can still be found by ID; only its view is switched
    // off.
    EXPECT_FALSE(Control(1001).view.visible);
    EXPECT_TRUE(Control(1002).view.visible);
    // Hiding leaves nothing selected, not even the form, and so the readouts are empty too.
    EXPECT_EQ(designer->selected(), nullptr);
    EXPECT_FALSE(designer->selectionShown());
    EXPECT_EQ(host.leftTop, "");
    // A click where the hidden control lies reaches the form below it.
    Click(Centre(Control(1001)));
    EXPECT_EQ(designer->selected(), designer->form());
    designer->toggleHideUnusable();
    EXPECT_TRUE(Control(1001).view.visible);
}

TEST_F(FormDesignerTest, StackingOrderChangesOnlyTheDesigner) {
    Record(FormRecord);
    Record(Gadget(1001, 20, 20));
    Record(Gadget(1002, 30, 30));
    Open();
    const auto before = form->clone();
    // A point in window pixels. The gadgets share the Palm pixels from 30 to 35 in both
    // directions, and the designer's origin makes up the difference.
    const Point overlap{40, 40};
    Click(overlap);
    // Controls opened later lie higher, so the second gadget is hit first.
    EXPECT_EQ(designer->selected()->id, 1002);
    designer->sendToBack();
    // The form always stays at the bottom, so the back for a control is the place just above it.
    EXPECT_EQ(designer->stacking()[0], designer->form());
    EXPECT_EQ(designer->stacking()[1]->id, 1002);
    // Once the frame is off 1002, the other one is hit first; selecting keeps the order.
    Click({8, 8});
    Click(overlap);
    EXPECT_EQ(designer->selected()->id, 1001);
    EXPECT_EQ(designer->stacking()[1]->id, 1002);
    designer->selectElementById(1002);
    designer->bringToFront();
    EXPECT_EQ(designer->stacking().back()->id, 1002);
    EXPECT_TRUE(SameSubtree(*before, *form));
}

TEST_F(FormDesignerTest, ClickingTheFormHidesTheSelectionFrame) {
    Record(FormRecord);
    Record(Button);
    Open();
    Click(Centre(Control(1002)));
    EXPECT_TRUE(designer->selectionShown());
    Click({8, 8});
    EXPECT_EQ(designer->selected(), designer->form());
    EXPECT_FALSE(designer->selectionShown());
    // This point lies in the margin outside the form, so nothing is hit and the selection is
    // cleared altogether.
    Click({1, 1});
    EXPECT_EQ(designer->selected(), nullptr);
    EXPECT_EQ(host.widthHeight, "");
}

TEST_F(FormDesignerTest, ADragRepaintsOnlyTheBandAndShowsItsGeometry) {
    Record(FormRecord);
    Record(Gadget(1001, 20, 20));
    Open(3);
    Click(Centre(Control(1001)));
    const Point from = Centre(Control(1001));
    designer->pointerMoved(from.x, from.y, false);
    designer->leftButtonPressed(from.x, from.y);
    // Cleared after the press, so that only the repaints caused by the move are left to check.
    host.invalidated.clear();
    designer->pointerMoved(from.x + 30, from.y, true);
    ASSERT_FALSE(host.invalidated.empty());
    // The band is the gadget's 16 pixels at zoom 3 plus 5 on either side, 58 in all. A wider area
    // would mean that more than the band is repainted.
    for (const Rect& r : host.invalidated)
        EXPECT_EQ(r.width(), 16 * 3 + 10);
    // 30 window pixels at zoom 3 are 10 Palm pixels, so x shows 30 while the record still holds
    // 20.
    EXPECT_EQ(host.leftTop, " 30 ,  20");
    EXPECT_EQ(host.widthHeight, " 16 ,  16");
    // The control itself stays until the release.
    EXPECT_EQ(Field(1001, 3), "20");
    // The release is what stores the new position.
    designer->leftButtonReleased();
    EXPECT_EQ(Field(1001, 3), "30");
}

TEST_F(FormDesignerTest, ComposeShowsViewsInStackingOrderAndTheFrame) {
    Record(FormRecord);
    Record(Gadget(1001, 20, 20));
    Open(2);
    Click(Centre(Control(1001)));
    const int side = designer->clientSide();
    // A margin of 4 Palm pixels on either side of the 160 of the screen, doubled by the zoom, plus
    // 4 window pixels: 340.
    ASSERT_EQ(side, (2 * 4 + 160) * 2 + 4);
    Canvas window(side, side);
    designer->compose(window, window.bounds());
    const CONTROL& gadget = Control(1001);
    // Two points of the gadget's own surface must appear in the window, shifted by the position of
    // its view.
    for (const Point p : {Point{gadget.view.width() / 2, 0}, Point{1, gadget.view.height() / 2}})
        EXPECT_EQ(window.pixel(gadget.view.left + p.x, gadget.view.top + p.y),
                  gadget.view.surface.pixel(p.x, p.y));
    const Rect s = designer->selectionRect();
    // Open leaves the frame's colour at its default, so a fresh settings object gives the expected
    // one.
    EXPECT_EQ(window.pixel(s.left, s.top), DesignerSettings{}.selNorm);
    EXPECT_EQ(window.pixel(0, 0), TestDisplay().window);
}

TEST_F(FormDesignerTest, RebuildTakesTheNewZoom) {
    Record(FormRecord);
    Record(Button);
    Open(1);
    designer->selectElementById(1002);
    PaintDisplay display = TestDisplay(3);
    designer->rebuild(display);
    // The control is looked up again after the rebuild. Its record says 40 and its frame starts
    // one Palm pixel earlier, at 39.
    EXPECT_EQ(Control(1002).view.left, 39 * 3 + designer->origin());
    EXPECT_EQ(designer->selected(), designer->form());
    EXPECT_FALSE(designer->selectionShown());
    EXPECT_EQ(inspector.kind, KindForm);
}

TEST_F(FormDesignerTest, ClosingReleasesTheInspector) {
    Record(FormRecord);
    Open();
    // Closing clears both the element and the control list, so the inspector is left with nothing
    // of this designer.
    designer->close();
    EXPECT_EQ(inspector.shown, nullptr);
    EXPECT_FALSE(inspector.listShown);
    EXPECT_EQ(host.leftTop, "");
}

struct BadForm {
    const char* name;
    std::vector<std::string> records;
    const char* named; // what the one message names
};

class BadRecords : public FormDesignerTest, public ::testing::WithParamInterface<BadForm> {};

TEST_P(BadRecords, OpenWithTheBadRecordListedAndUntouched) {
    const BadForm& c = GetParam();
    for (const std::string& record : c.records)
        Record(record);
    // A good gadget after the bad record shows later that the rest of the form can still be
    // edited.
    Record(Gadget(1009, 30, 30));
    const auto before = form->clone();
    Open();
    ASSERT_EQ(messages.messages.size(), 1u) << c.name;
    EXPECT_NE(messages.messages[0].text.find(c.named), std::string::npos)
        << messages.messages[0].text;
    // The list has one entry for each stored record, the bad one included. A form element made up
    // for a missing record gets no entry.
    EXPECT_EQ(inspector.list.size(), form->childCount());
    const bool listed =
        std::any_of(inspector.list.begin(), inspector.list.end(), [](const std::string& e) {
            return e.find("(unreadable") != std::string::npos;
        });
    // A missing form record has no entry that could be marked as unreadable, so that case is let
    // through.
    EXPECT_TRUE(listed || std::string(c.named) == "missing");
    EXPECT_TRUE(SameSubtree(*before, *form));
    // Even with its record missing or unreadable there is a form element, which the other controls
    // need beneath them.
    ASSERT_NE(designer->form(), nullptr);

    // The rest of the form works.
    designer->selectElementById(1009);
    ASSERT_NE(designer->selected(), nullptr);
    designer->arrowKey(ArrowKey::Right, true, false);
    EXPECT_EQ(Field(1009, 3), "31");
    // The bad record is still exactly as it was.
    for (std::size_t k = 0; k < before->childCount(); ++k) {
        // The gadget was moved on purpose and is left out; every other record must match its copy.
        if (before->child(k).text().find("Gadget1009") == std::string::npos) {
            EXPECT_EQ(form->child(k).text(), before->child(k).text());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, BadRecords,
    ::testing::Values(
        BadForm{"non-numeric field",
                {FormRecord, "1002,Button1002,1,4x,40,37,12,1,1,0,1,1,0,0,0,0,Button,"},
                "'4x' is not a valid integer value"},
        BadForm{"unknown kind", {FormRecord, "1002,Thing1002,77,40,40,"}, "1002,Thing1002,77"},
        BadForm{"too few fields", {FormRecord, "1002,Button1002,1,40,40,"}, "too few fields"},
        BadForm{"missing form record", {}, "missing"},
        BadForm{"unreadable form record",
                {"1000,Form1000,0,a,0,160,160,1,0,0,0,0,0,0,Main,"},
                "'a' is not a valid integer value"}),
    test::CaseName);

TEST_F(FormDesignerTest, AStandInFormIsNeverWritten) {
    // The only record is a gadget, so the designer has to make up a form element that has no
    // record behind it.
    Record(Gadget(1009, 30, 30));
    const auto before = form->clone();
    Open();
    designer->selectElementById(0);
    Click({8, 8});
    ASSERT_EQ(designer->selected(), designer->form());
    // This would move the form, and in relative mode its controls as well. Neither may reach the
    // tree, so the gadget's record is compared too.
    designer->arrowKey(ArrowKey::Right, true, false);
    EXPECT_TRUE(SameSubtree(*before, *form));
}

TEST_F(FormDesignerTest, KeyboardHelpText) {
    const std::string help = DesignerKeyboardHelp;
    // The numbers are the lengths of the expected texts, 41 at the start and 34 at the end, so the
    // help must end without a line break.
    EXPECT_EQ(help.substr(0, 41), "Focus commands:\n\nUp \t\t = Focus up control");
    EXPECT_NE(help.find("Ctrl-Down \t = Move control down\n"), std::string::npos);
    EXPECT_EQ(help.substr(help.size() - 34), "Shift-Right \t = Grow control width");
}

} // namespace
} // namespace quillane::painter_test
