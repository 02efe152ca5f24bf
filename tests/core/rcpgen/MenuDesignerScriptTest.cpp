/*
 * Drives the menu designer over a menu in a test project, then checks that the generated script
 * and header match the edits. The designer changes the project's nodes in place and the generator
 * reads those same nodes, so no save step lies between them. The edits act on the current
 * selection, which makes their order part of the test.
 */
#include "core/rcpgen/GeneratedLines.h"
#include "core/resedit/MenuDesigner.h"
#include "support/HoldingInspector.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

namespace quillane::test {
namespace {

// Drops the designer's notifications, as the result is judged from the generated lines alone.
class QuietHost : public MenuDesignerHost {
public:
    void pictureChanged() override {}
    void setCaption(const std::string&) override {}
    void nodesChanged() override {}
};

// What the menu designer leaves in the nodes is what the generator writes.
TEST(MenuDesignerScript, EditedMenuGeneratesItsStatements) {
    RecordingReporter reporter;
    TestProject test;
    // Automatic IDs start at 1200, clear of 1100 to 1102 given by hand, so the expected lines can
    // spell out the new names: newItem takes 1200, the five items of newPopup take 1201 to 1205.
    test.project.nextAutoId = 1200;
    ProjectNode& menu = test.addMenu("Menu1100", "1100");
    ProjectNode& file = menu.addChild("File");
    TestProject::addItem(file, "Open", "1101", "Open", "o");
    TestProject::addItem(file, "Quit", "1102", "Quit", "");
    QuietHost host;
    HoldingInspector inspector;
    MenuDesigner designer(test.project, menu, PaintDisplay{}, host);
    designer.setInspector(&inspector);
    designer.open();

    designer.newItem();      // Item1200 at the end of File
    designer.moveItemDown(); // Open after Quit
    designer.newPopup();     // Popup with Item1201 to Item1205
    designer.nextPopup();
    designer.nextItem();
    designer.deleteItem(); // Item1202 goes
    ASSERT_NE(inspector.shown, nullptr);
    inspector.shown->itemText = "-";
    designer.elementChanged(*inspector.shown); // Item1203 becomes a separator

    const GeneratedLines generated = Generate(test);
    EXPECT_EQ(Block(generated.script, "Menus"),
              (std::vector<std::string>{
                  "MENU ID Menu1100",
                  "    BEGIN",
                  "    PULLDOWN \"File\"",
                  "        BEGIN",
                  "        MENUITEM \"Quit\" ID Quit ",
                  "        MENUITEM \"Open\" ID Open \"o\"",
                  "        MENUITEM \"Menu Item\" ID Item1200 \"S\"",
                  "        END",
                  "    PULLDOWN \"Popup\"",
                  "        BEGIN",
                  "        MENUITEM \"Menu Item 1\" ID Item1201 \"S\"",
                  "        MENUITEM SEPARATOR",
                  "        MENUITEM \"Menu Item 4\" ID Item1204 \"S\"",
                  "        MENUITEM \"Menu Item 5\" ID Item1205 \"S\"",
                  "        END",
                  "    END",
                  "",
              }));
    // Defines follow the order of the nodes, so Quit (1102) now comes before Open (1101). 1202 is
    // absent because its item was deleted, 1203 because a separator gets no define.
    EXPECT_EQ(
        Block(generated.header, "Menus"),
        (std::vector<std::string>{"#define Menu1100 1100", "#define Quit 1102", "#define Open 1101",
                                  "#define Item1200 1200", "#define Item1201 1201",
                                  "#define Item1204 1204", "#define Item1205 1205", ""}));
}

} // namespace
} // namespace quillane::test
