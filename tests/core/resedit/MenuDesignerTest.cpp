/*
 * Drives a MenuDesigner over a project tree and checks that tree, the selection, the inspector
 * sheet, the host and the reported messages after each action. A test builds a menu, opens the
 * designer on it, then sends keys, clicks, commands or typed inspector values. The tree layout
 * underlies all expectations: a menu's child 0 is its ID and its popups follow; an item holds ID,
 * caption and shortcut in that order. TreeText and MenuText snapshots show that viewing and
 * refused actions alter nothing, and that undo restores the nodes exactly.
 */
#include "core/resedit/MenuNodes.h"
#include "core/resedit/MenuTestSupport.h"

#include <functional>

namespace quillane::menu_test {
namespace {

// Adds shorthand for reading the selection, listing child texts and clicking. Popup numbers count
// from 1 and equal the child index in the menu, because child 0 is the menu ID. Item numbers also
// count from 1 but are one more than the child index: selection {2, 3} is child(2).child(2).
class MenuDesignerTest : public MenuTest {
protected:
    std::pair<int, int> Selection() const { return {designer->popup(), designer->item()}; }
    // Lists direct children only. For an item these are its ID, caption and shortcut; for a popup,
    // the identifiers of its items.
    std::vector<std::string> Children(const ProjectNode& node) const {
        std::vector<std::string> texts;
        for (std::size_t k = 0; k < node.childCount(); ++k)
            texts.push_back(node.child(k).text());
        return texts;
    }
    // Clicks the middle of a hit box.
    void Click(const Rect& box, int z) {
        // Hit boxes are in Palm pixels and mouse positions in zoomed ones. Halving comes before
        // multiplying, so edges 10 and 21 at zoom 3 give 15 * 3 = 45, the first zoomed pixel of
        // Palm pixel 15.
        designer->leftButtonPressed((box.left + box.right) / 2 * z, (box.top + box.bottom) / 2 * z);
    }
};

TEST_F(MenuDesignerTest, OpensOnTheFirstItemOfTheFirstPopupAndShowsItsProperties) {
    StandardMenu();
    Open();
    EXPECT_EQ(Selection(), (std::pair{1, 1}));
    EXPECT_EQ(host.caption, "Menu1100");
    EXPECT_EQ(sheet.sheet.elementKind(), ElementMenuBar);
    // "Menu Name" is the title of the selected popup, while "Menu Identifier" and "Menu ID" belong
    // to the whole menu. All seven rows are filled from the one selection.
    const std::pair<const char*, const char*> rows[] = {
        {"Menu Identifier", "Menu1100"}, {"Menu ID", "1100"}, {"Menu Name", "File"},
        {"Item Identifier", "Open"},     {"Item ID", "1101"}, {"Item Caption", "Open"},
        {"Item Short Cut", "o"}};
    for (const auto& [caption, value] : rows)
        EXPECT_EQ(sheet.cell(caption), value) << caption;
    // Upper case is for display alone: the sheet above still gives the stored "o".
    EXPECT_EQ(designer->sketch().lines[0].shortcut, "O") << "shown in upper case";
    EXPECT_TRUE(reporter.silent());
}

// Opening, moving about, repainting and closing leave every node and the flags alone.
TEST_F(MenuDesignerTest, ViewingChangesNothing) {
    StandardMenu();
    const std::string before = TreeText();
    Open(2);
    // The steps visit both popups and move in all four directions, so a write hidden in any of
    // these selection changes would show up in the snapshot below.
    for (auto step : {&MenuDesigner::nextItem, &MenuDesigner::nextPopup, &MenuDesigner::nextItem,
                      &MenuDesigner::previousPopup, &MenuDesigner::previousItem})
        (designer.get()->*step)();
    designer->leftButtonPressed(1, 1);
    designer->setDisplay(TestDisplay(3));
    (void)designer->picture();
    // Closing comes while the designer still exists, and destroying it follows; neither may write
    // anything back to the tree.
    designer->close();
    designer.reset();
    EXPECT_EQ(TreeText(), before);
    EXPECT_FALSE(test.project.resourcesChanged);
    EXPECT_FALSE(test.project.idsChanged);
    EXPECT_EQ(host.nodeChanges, 0);
    EXPECT_GE(sheet.cleared, 1) << "closing lets go of the inspector";
}

// A message about an item or a pull-down leads to it.
TEST_F(MenuDesignerTest, SelectingANodeShowsItsPopupAndItem) {
    ProjectNode& standard = StandardMenu();
    ProjectNode& other = AddMenu({{"Other", {{"Elsewhere", "1200", "Elsewhere", ""}}}}, "Other");
    // AddMenu makes the menu it adds the current one, so the pointer is set back before Open.
    // Otherwise the designer would show "Other" and the standard nodes would be the foreign ones.
    menu = &standard;
    const std::string before = TreeText();
    Open();
    designer->selectNode(standard.child(2).child(2));
    EXPECT_EQ(Selection(), (std::pair{2, 3}));
    EXPECT_EQ(sheet.cell("Item Identifier"), "Copy");
    // A popup node names no item, so its first one is selected.
    designer->selectNode(standard.child(1));
    EXPECT_EQ(Selection(), (std::pair{1, 1}));
    designer->selectNode(standard.child(2).child(1));
    EXPECT_EQ(Selection(), (std::pair{2, 2})) << "a separator too";
    // An item and a popup of another menu, then this menu's ID node and the menu itself. The ID
    // node is a direct child of the menu just as a popup is, so being a child is not enough to be
    // selected.
    const std::vector<const ProjectNode*> elsewhere = {&other.child(1).child(0), &other.child(1),
                                                       &standard.child(0), &standard};
    for (const ProjectNode* node : elsewhere)
        designer->selectNode(*node);
    EXPECT_EQ(Selection(), (std::pair{2, 2})) << "nodes that are no item or popup of this menu";
    EXPECT_EQ(TreeText(), before);
    EXPECT_FALSE(test.project.resourcesChanged);
}

// Each case lists designer commands as member pointers, run in order on a freshly opened designer,
// and the selection they should end on.
struct NavigationCase {
    const char* what;
    std::vector<void (MenuDesigner::*)()> steps;
    std::pair<int, int> selection;
};

TEST_F(MenuDesignerTest, KeysMoveTheSelectionWithinTheMenu) {
    using D = MenuDesigner;
    // Movement stops at the ends and does not wrap. Changing popup drops the item position: from
    // {1, 2}, Right gives {2, 1}. At an end nothing resets either, so a second Down in "File"
    // leaves {1, 2}.
    const NavigationCase cases[] = {
        {"Up on the first item", {&D::previousItem}, {1, 1}},
        {"Left on the first popup", {&D::previousPopup}, {1, 1}},
        {"Down", {&D::nextItem}, {1, 2}},
        {"Down past the last item", {&D::nextItem, &D::nextItem}, {1, 2}},
        {"Right starts at the first item", {&D::nextItem, &D::nextPopup}, {2, 1}},
        {"Right past the last popup", {&D::nextPopup, &D::nextPopup}, {2, 1}},
        {"Down onto the separator", {&D::nextPopup, &D::nextItem}, {2, 2}},
        {"Left starts at the first item",
         {&D::nextPopup, &D::nextItem, &D::nextItem, &D::previousPopup},
         {1, 1}},
    };
    StandardMenu();
    for (const NavigationCase& c : cases) {
        // Opening anew puts the selection back at {1, 1} for each case. The menu can be shared by
        // all cases because moving the selection does not alter it.
        Open();
        for (auto step : c.steps)
            (designer.get()->*step)();
        EXPECT_EQ(Selection(), c.selection) << c.what;
    }
}

TEST_F(MenuDesignerTest, MousePicksTitlesAndItemsAtEveryZoom) {
    StandardMenu();
    for (int z : {1, 2, 3}) {
        Open(z);
        // Title boxes are indexed from 0, so box 1 is "Edit", the second popup.
        Click(designer->layout().titleBoxes[1], z);
        EXPECT_EQ(Selection(), (std::pair{2, 1})) << z;
        // The layout is read again after the click because its item boxes belong to the popup now
        // open. "Edit" has a third item; "File", open before, has just two.
        Click(designer->layout().itemBoxes[2], z);
        EXPECT_EQ(Selection(), (std::pair{2, 3})) << z;
        EXPECT_EQ(sheet.cell("Item Identifier"), "Copy");
        designer->leftButtonPressed(100 * z, 150 * z);
        EXPECT_EQ(Selection(), (std::pair{2, 3})) << "nothing hit: nothing changes";
    }
    EXPECT_FALSE(test.project.resourcesChanged);
}

TEST_F(MenuDesignerTest, NewItemTakesTheNextAutoIdUpToEighteenItems) {
    StandardMenu();
    Open();
    designer->newItem();
    // This reference stays in use while items are added below it; the test relies on the popup
    // node itself staying in place.
    const ProjectNode& file = menu->child(1);
    ASSERT_EQ(file.childCount(), 3u);
    EXPECT_EQ(file.child(2).text(), "Item2000");
    // A new item is complete from the start: the automatic ID, also used in its identifier
    // "Item2000", then a placeholder caption and shortcut.
    EXPECT_EQ(Children(file.child(2)),
              (std::vector<std::string>{"2000", "Menu Item", "Short Cut"}));
    EXPECT_EQ(test.project.nextAutoId, 2001);
    EXPECT_TRUE(test.project.idsChanged);
    EXPECT_EQ(designer->sketch().lines.size(), 3u);
    // The new item is appended at the end and the selection stays where it was.
    EXPECT_EQ(Selection(), (std::pair{1, 1}));
    // The popup started with two items, so sixteen additions fill it, using IDs 2000 to 2015.
    while (file.childCount() < 18)
        designer->newItem();
    const std::string full = MenuText();
    // At the limit the command does nothing and says nothing. It must not use up an ID either: the
    // counter stays at 2016.
    designer->newItem();
    EXPECT_EQ(MenuText(), full);
    EXPECT_EQ(test.project.nextAutoId, 2016);
    EXPECT_TRUE(reporter.silent());
}

TEST_F(MenuDesignerTest, DeletingAnItemKeepsTheSelectionInsideThePopup) {
    StandardMenu();
    Open();
    designer->nextItem();
    // Cleared right before the deletion, so the ID flag checked below can come only from it.
    ClearFlags();
    designer->deleteItem();
    EXPECT_EQ(Children(menu->child(1)), (std::vector<std::string>{"Open"}));
    // The last item was selected and is gone, so the selection moves back from 2 to 1 instead of
    // pointing past the end.
    EXPECT_EQ(Selection(), (std::pair{1, 1}));
    EXPECT_TRUE(test.project.idsChanged);
    EXPECT_EQ(sheet.cell("Item Identifier"), "Open");
    EXPECT_TRUE(reporter.silent()) << "deleted without asking";
}

TEST_F(MenuDesignerTest, TheLastItemOfAPopupIsNotDeleted) {
    AddMenu({{"File", {{"Only", "1101", "Only", ""}}}});
    Open();
    // A popup has to keep one item, so the deletion is refused with a warning and the tree is
    // compared as a whole to show that not even a flag or a neighbour moved.
    const std::string before = TreeText();
    designer->deleteItem();
    EXPECT_EQ(TreeText(), before);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageWarning);
    EXPECT_EQ(reporter.messages[0].text,
              "{Can't Delete Single Item}\n\n\t- If you delete {Only} menu will be empty\n\t- In "
              "order to delete menu, delete menu completly from project window.");
    EXPECT_FALSE(test.project.resourcesChanged);
}

TEST_F(MenuDesignerTest, NewPopupHasFiveItemsAndAMenuHoldsAtMostSixteen) {
    StandardMenu();
    Open();
    designer->newPopup();
    // Three popups plus the ID node.
    ASSERT_EQ(menu->childCount(), 4u);
    const ProjectNode& popup = menu->child(3);
    EXPECT_EQ(popup.text(), "Popup");
    ASSERT_EQ(popup.childCount(), 5u);
    // Five automatic IDs are taken in a row, 2000 to 2004. The captions and shortcuts are numbered
    // from 1 within the popup, not by ID: the third item has ID 2002 and caption "Menu Item 3".
    for (std::size_t k = 0; k < 5; ++k) {
        const std::string id = std::to_string(2000 + k);
        const std::string n = std::to_string(k + 1);
        EXPECT_EQ(popup.child(k).text(), "Item" + id);
        EXPECT_EQ(Children(popup.child(k)),
                  (std::vector<std::string>{id, "Menu Item " + n, "Short Cut " + n}));
    }
    EXPECT_EQ(designer->sketch().titles.size(), 3u);
    // Seventeen children are the ID node and sixteen popups. The call after the loop would make a
    // seventeenth popup and must be ignored.
    while (menu->childCount() < 17)
        designer->newPopup();
    designer->newPopup();
    EXPECT_EQ(menu->childCount(), 17u);
}

TEST_F(MenuDesignerTest, DeletingAPopupAsksFirstAndTheLastOneStays) {
    StandardMenu();
    Open();
    designer->nextPopup();
    const std::string before = TreeText();
    // The answer is queued before the command, as the question is asked and answered inside
    // deletePopup. With No, the question is the only trace left.
    reporter.answers = {ResultNo};
    designer->deletePopup();
    EXPECT_EQ(TreeText(), before);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageYesNo);
    EXPECT_EQ(reporter.messages[0].text,
              "{Confirm}\n\n\t- To delete popup menu {Edit}.\n\t- This Action can't undo.");

    reporter.answers = {ResultYes};
    designer->deletePopup();
    EXPECT_EQ(menu->childCount(), 2u);
    EXPECT_EQ(menu->child(1).text(), "File");
    // "Edit" was popup 2 and the last one, so the selection falls back to the popup that remains.
    EXPECT_EQ(Selection(), (std::pair{1, 1}));
    EXPECT_TRUE(test.project.resourcesChanged);

    // Two questions have piled up by now; clearing them lets the count below show that the refusal
    // is a single message, with no question asked first.
    reporter.messages.clear();
    designer->deletePopup();
    EXPECT_EQ(menu->childCount(), 2u);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text,
              "{Can't Delete Single Popup}\n\n\t- If you delete {File} menu will be empty\n\t- In "
              "order to delete menu, delete menu completly from project window.");
}

// Describes one sequence of moves. The changed flag tells a real move from one refused at an edge,
// which must not mark the project as changed.
struct MoveCase {
    const char* what;
    std::vector<void (MenuDesigner::*)()> steps;
    std::vector<std::string> order; // titles, then the items of the selected popup
    std::pair<int, int> selection;
    bool changed;
};

TEST_F(MenuDesignerTest, MovesReorderTheNodesAndTheSelectionFollows) {
    using D = MenuDesigner;
    // The selection stays on what was moved: in "item up", two steps down reach "Copy" at {2, 3},
    // and after the move it is at {2, 2} with "Sep" below it. In "popup left never passes the menu
    // ID" the first move puts "Edit" at child 1; the second would swap it with the ID node at
    // child 0 and must do nothing.
    const MoveCase cases[] = {
        {"item down", {&D::moveItemDown}, {"File", "Edit", "Save", "Open"}, {1, 2}, true},
        {"the last item down",
         {&D::nextItem, &D::moveItemDown},
         {"File", "Edit", "Open", "Save"},
         {1, 2},
         false},
        {"the first item up", {&D::moveItemUp}, {"File", "Edit", "Open", "Save"}, {1, 1}, false},
        {"item up",
         {&D::nextPopup, &D::nextItem, &D::nextItem, &D::moveItemUp},
         {"File", "Edit", "Undo", "Copy", "Sep"},
         {2, 2},
         true},
        {"popup right", {&D::movePopupRight}, {"Edit", "File", "Open", "Save"}, {2, 1}, true},
        {"the first popup left",
         {&D::movePopupLeft},
         {"File", "Edit", "Open", "Save"},
         {1, 1},
         false},
        {"popup left never passes the menu ID",
         {&D::nextPopup, &D::movePopupLeft, &D::movePopupLeft},
         {"Edit", "File", "Undo", "Sep", "Copy"},
         {1, 1},
         true},
        {"the last popup right",
         {&D::nextPopup, &D::movePopupRight},
         {"File", "Edit", "Undo", "Sep", "Copy"},
         {2, 1},
         false},
    };
    for (const MoveCase& c : cases) {
        // Moves alter the tree, so each case gets a new standard menu. StandardMenu also sets the
        // menu pointer to it, and Open must follow so that the designer works on the new nodes.
        test.section(SectionMenus).clearChildren();
        StandardMenu();
        Open();
        ClearFlags();
        for (auto step : c.steps)
            (designer.get()->*step)();
        std::vector<std::string> order = {menu->child(1).text(), menu->child(2).text()};
        // The items are read from the popup at the expected selection; the real selection is
        // checked separately below.
        for (const std::string& item :
             Children(menu->child(static_cast<std::size_t>(c.selection.first))))
            order.push_back(item);
        EXPECT_EQ(order, c.order) << c.what;
        // The ID node has to stay first in every case, since popup numbers are child indexes.
        EXPECT_EQ(menu->child(0).text(), "1100") << c.what;
        EXPECT_EQ(Selection(), c.selection) << c.what;
        EXPECT_EQ(test.project.resourcesChanged, c.changed) << c.what;
        EXPECT_EQ(host.caption, "Menu1100");
    }
}

TEST_F(MenuDesignerTest, InspectorEditsStoreOnlyWhatChanged) {
    StandardMenu();
    Open();
    // Three steps select "Copy" at {2, 3}, the item that all the item edits below go to.
    designer->nextPopup();
    designer->nextItem();
    designer->nextItem();
    ClearFlags();
    EXPECT_EQ(sheet.type("Item Caption", "Copy all"), CommitResult::Stored);
    // Only the caption node differs; the ID and the shortcut keep their texts.
    EXPECT_EQ(Children(menu->child(2).child(2)),
              (std::vector<std::string>{"1105", "Copy all", "C"}));
    EXPECT_EQ(designer->sketch().lines[2].text, "Copy all") << "repainted";
    EXPECT_TRUE(test.project.resourcesChanged);
    // A caption has no part in the IDs, so their flag stays off. Renaming the identifier further
    // down does set it.
    EXPECT_FALSE(test.project.idsChanged);

    EXPECT_EQ(sheet.type("Item Short Cut", "x"), CommitResult::Stored);
    EXPECT_EQ(menu->child(2).child(2).child(2).text(), "x") << "stored as typed";
    EXPECT_EQ(designer->sketch().lines[2].shortcut, "X");

    // Identifiers lose their blanks on the way in, while captions such as "Copy all" keep them.
    EXPECT_EQ(sheet.type("Item Identifier", "Copy All"), CommitResult::Stored);
    EXPECT_EQ(menu->child(2).child(2).text(), "CopyAll");
    EXPECT_TRUE(test.project.idsChanged);
    // Renames the popup node. The menu node's own text is reached through "Menu Identifier", which
    // also updates the host's caption.
    EXPECT_EQ(sheet.type("Menu Name", "Change"), CommitResult::Stored);
    EXPECT_EQ(menu->child(2).text(), "Change");
    EXPECT_EQ(sheet.type("Menu ID", "1300"), CommitResult::Stored);
    EXPECT_EQ(menu->child(0).text(), "1300");
    EXPECT_EQ(sheet.type("Menu Identifier", "MainMenu"), CommitResult::Stored);
    EXPECT_EQ(menu->text(), "MainMenu");
    EXPECT_EQ(host.caption, "MainMenu");
    // An ID that is not fully numeric is refused and the old one stays, though the edits before it
    // were stored.
    EXPECT_EQ(sheet.type("Item ID", "12a"), CommitResult::Refused);
    EXPECT_EQ(menu->child(2).child(2).child(0).text(), "1105");
    EXPECT_EQ(Children(menu->child(1)), (std::vector<std::string>{"Open", "Save"}))
        << "the other popup untouched";
}

TEST_F(MenuDesignerTest, AHolderFromAnotherEditorIsNotStored) {
    StandardMenu();
    Open();
    const std::string before = TreeText();
    // A copy of the designer's own holder with one field altered. Its values would be acceptable,
    // so what has to be recognised is that it is not the designer's object.
    CONTROL stranger = designer->holder();
    stranger.itemText = "Elsewhere";
    designer->elementChanged(stranger);
    EXPECT_EQ(TreeText(), before);
}

// breakIt damages a fresh standard menu before it is opened. An empty problem list means the
// designer must open it without any message.
struct BrokenCase {
    const char* what;
    std::function<void(ProjectNode& menu)> breakIt;
    std::vector<std::string> problems;
};

// A hand-edited menu opens with defaults, says in one message what it could not read and
// changes nothing until an edit; the edit completes the item it touches.
TEST_F(MenuDesignerTest, BrokenNodesOpenWithDefaultsAndOneMessage) {
    // A missing node and an unreadable one are told apart: clearing an item's children reports
    // three missing parts, whereas an ID set to empty text is present but "not a number". A popup
    // without items counts as valid. Damage in several items still has to end up in one message.
    const BrokenCase cases[] = {
        {"menu ID not a number",
         [](ProjectNode& m) { m.child(0).setText("11x"); },
         {"Menu Menu1100: the menu ID \"11x\" is not a number"}},
        {"item without children",
         [](ProjectNode& m) { m.child(1).child(0).clearChildren(); },
         {"Item Open of \"File\": the item ID is missing",
          "Item Open of \"File\": the caption is missing",
          "Item Open of \"File\": the shortcut is missing"}},
        {"item without shortcut, another with a bad ID",
         [](ProjectNode& m) {
             m.child(1).child(0).deleteChild(2);
             m.child(2).child(0).child(0).setText("");
         },
         {"Item Open of \"File\": the shortcut is missing",
          "Item Undo of \"Edit\": the item ID \"\" is not a number"}},
        {"menu without children",
         [](ProjectNode& m) { m.clearChildren(); },
         {"Menu Menu1100: the menu ID is missing"}},
        {"popup without items", [](ProjectNode& m) { m.child(1).clearChildren(); }, {}},
    };
    for (const BrokenCase& c : cases) {
        test.section(SectionMenus).clearChildren();
        StandardMenu();
        // The damage goes in before Open, because that is when the nodes are read, and before the
        // snapshot, so the comparison is with the broken tree.
        c.breakIt(*menu);
        ClearFlags();
        reporter.messages.clear();
        const std::string before = TreeText();
        Open();
        // Walks through the damaged items and popups, including the popup with no items at all,
        // and then has them painted. None of it may fill in the defaults in the tree.
        for (auto step :
             {&MenuDesigner::nextItem, &MenuDesigner::nextPopup, &MenuDesigner::previousPopup})
            (designer.get()->*step)();
        (void)designer->picture();
        EXPECT_EQ(TreeText(), before) << c.what;
        EXPECT_FALSE(test.project.resourcesChanged) << c.what;
        // These cases are done here, as there is no message to look into.
        if (c.problems.empty()) {
            EXPECT_TRUE(reporter.silent()) << c.what;
            continue;
        }
        ASSERT_EQ(reporter.messages.size(), 1u) << c.what;
        for (const std::string& problem : c.problems)
            EXPECT_NE(reporter.messages[0].text.find(problem), std::string::npos)
                << c.what << ": " << reporter.messages[0].text;
    }
}

TEST_F(MenuDesignerTest, AnEditCompletesTheItemItTouches) {
    StandardMenu();
    menu->child(1).child(0).clearChildren();
    Open();
    // The missing ID is shown as 0 but is not in the tree yet; only the edit that follows writes
    // it.
    EXPECT_EQ(sheet.cell("Item ID"), "0");
    EXPECT_EQ(sheet.type("Item Caption", "Open it"), CommitResult::Stored);
    // All three children are written at once although only the caption was typed. Storing the
    // caption alone would put it at index 0, where the ID belongs. The next item is left as it
    // was.
    EXPECT_EQ(Children(menu->child(1).child(0)), (std::vector<std::string>{"0", "Open it", ""}));
    EXPECT_EQ(Children(menu->child(1).child(1)), (std::vector<std::string>{"1102", "Save", "S"}));
}

TEST_F(MenuDesignerTest, AMenuWithoutPopupsTakesANewOneAfterItsId) {
    AddMenu({});
    // Removes the ID node as well, leaving a menu with no children at all.
    menu->clearChildren();
    Open();
    designer->newItem();
    EXPECT_EQ(menu->childCount(), 0u) << "no popup to take an item";
    designer->newPopup();
    ASSERT_EQ(menu->childCount(), 2u);
    // The missing ID is written as 0 before the popup is added. Without it the popup would be
    // child 0 and would be taken for the ID.
    EXPECT_EQ(menu->child(0).text(), "0");
    EXPECT_EQ(menu->child(1).text(), "Popup");
    EXPECT_EQ(sheet.cell("Menu Name"), "Popup");
}

// A gesture gets both objects because some edits start with a designer command and others with a
// value typed in the inspector.
struct GestureCase {
    const char* what;
    std::function<void(MenuDesigner&, SheetInspector&)> gesture;
};

// Each gesture is one step: undo gives back the menu's nodes exactly, redo the edit.
TEST_F(MenuDesignerTest, EveryGestureIsOneUndoStep) {
    // "new popup" makes a popup with five items and still has to be a single step. The inspector
    // rows show that typed values go into the same history.
    const GestureCase cases[] = {
        {"new item", [](MenuDesigner& d, SheetInspector&) { d.newItem(); }},
        {"delete item", [](MenuDesigner& d, SheetInspector&) { d.deleteItem(); }},
        {"new popup", [](MenuDesigner& d, SheetInspector&) { d.newPopup(); }},
        {"delete popup", [](MenuDesigner& d, SheetInspector&) { d.deletePopup(); }},
        {"move item down", [](MenuDesigner& d, SheetInspector&) { d.moveItemDown(); }},
        {"move popup right", [](MenuDesigner& d, SheetInspector&) { d.movePopupRight(); }},
        {"caption", [](MenuDesigner&, SheetInspector& s) { s.type("Item Caption", "New"); }},
        {"menu name", [](MenuDesigner&, SheetInspector& s) { s.type("Menu Identifier", "M2"); }},
    };
    for (const GestureCase& c : cases) {
        test.section(SectionMenus).clearChildren();
        StandardMenu();
        Open();
        // Needed for "delete popup" alone, the one gesture here that asks first.
        reporter.answers = {ResultYes};
        const std::string before = MenuText();
        EXPECT_FALSE(designer->canUndo()) << c.what;
        c.gesture(*designer, sheet);
        const std::string after = MenuText();
        // A gesture that did nothing would make the undo checks below meaningless, so the case
        // stops here.
        ASSERT_NE(after, before) << c.what;
        ASSERT_TRUE(designer->canUndo()) << c.what;
        // Kept to show that undo tells the host about changed nodes just as an edit does.
        const int changes = host.nodeChanges;
        designer->undo();
        EXPECT_EQ(MenuText(), before) << c.what;
        EXPECT_FALSE(designer->canUndo()) << c.what << ": one step";
        EXPECT_GT(host.nodeChanges, changes);
        designer->redo();
        EXPECT_EQ(MenuText(), after) << c.what;
        // Undoing again after a redo must work too, and the inspector has to show the restored
        // values: in the last case "M2" goes back to "Menu1100".
        designer->undo();
        EXPECT_EQ(sheet.cell("Menu Identifier"), "Menu1100") << c.what;
    }
}

TEST_F(MenuDesignerTest, SelectingIsNoStepAndUndoKeepsTheSelectionInside) {
    StandardMenu();
    Open();
    designer->nextPopup();
    designer->nextItem();
    EXPECT_FALSE(designer->canUndo());
    reporter.answers = {ResultYes};
    // Adds popup 3 while {2, 2} is selected. The next four steps walk to its fourth item, {3, 4}.
    designer->newPopup();
    designer->nextPopup();
    designer->nextItem();
    designer->nextItem();
    designer->nextItem();
    EXPECT_EQ(Selection(), (std::pair{3, 4}));
    // Each number is limited on its own: popup 3 becomes 2, the last one left, and item 4 becomes
    // 3, its last item. The selection from before the edit, {2, 2}, is not brought back.
    designer->undo();
    EXPECT_EQ(Selection(), (std::pair{2, 3})) << "the popup went: the last one is shown";
    EXPECT_EQ(menu->childCount(), 3u);
}

} // namespace
} // namespace quillane::menu_test
