/*
 * Supplies what tests of the menu designer share: a project with a menu, a window that counts the
 * designer's calls, and a property sheet. A test first builds its menu with AddMenu or
 * StandardMenu, which sets the menu pointer, and then calls Open, which dereferences it.
 * Afterwards it reads the counters in host, or the project as text through TreeText and MenuText.
 * All of this lives in the fixture, so each test starts afresh.
 */
#pragma once

#include "core/designer/PainterTestSupport.h"
#include "core/designer/PropertySheet.h"
#include "core/designer/PropertyTestSupport.h"
#include "core/project/ProjectLines.h"
#include "core/rcpgen/TestProject.h"
#include "core/resedit/MenuDesigner.h"

#include <memory>
#include <string>
#include <vector>

namespace quillane::menu_test {

using painter_test::Screen;
using painter_test::TestDisplay;
using painter_test::TextWidth;
using test::SheetInspector;

// The counters only grow, also across several calls of Open, so a test compares against an earlier
// value or resets them itself; the caption keeps the last text alone.
class RecordingHost : public MenuDesignerHost {
public:
    void pictureChanged() override { ++repaints; }
    void setCaption(const std::string& text) override { caption = text; }
    void nodesChanged() override { ++nodeChanges; }

    int repaints = 0;
    std::string caption;
    int nodeChanges = 0;
};

struct Item {
    std::string name;
    std::string id;
    std::string caption;
    std::string shortcut;
};

struct Popup {
    std::string title;
    std::vector<Item> items;
};

// A project with one menu of the given popups; the designer over it records its window's
// calls and reports to the property grid.
class MenuTest : public painter_test::PainterTest {
protected:
    MenuTest() {
        // Puts the automatic ids well above the 1100 to 1105 that the standard menu uses.
        test.project.nextAutoId = 2000;
        options.resourceId = false;
        sheet.sheet.setOptions(options);
    }

    ProjectNode& AddMenu(const std::vector<Popup>& popups, const std::string& name = "Menu1100",
                         const std::string& id = "1100") {
        // Points menu at the newest menu, so after a second call Open and MenuText work on that
        // one.
        menu = &test.addMenu(name, id);
        for (const Popup& popup : popups) {
            ProjectNode& node = menu->addChild(popup.title);
            for (const Item& item : popup.items)
                test::TestProject::addItem(node, item.name, item.id, item.caption, item.shortcut);
        }
        return *menu;
    }

    // File: Open O, Save S; Edit: Undo U, a separator, Copy C.
    ProjectNode& StandardMenu() {
        // "Open" stores its shortcut in lower case on purpose, since only the shown form is upper
        // case. The separator is an ordinary item with an id, told apart by its caption "-".
        return AddMenu({{"File", {{"Open", "1101", "Open", "o"}, {"Save", "1102", "Save", "S"}}},
                        {"Edit",
                         {{"Undo", "1103", "Undo", "U"},
                          {"Sep", "1104", "-", ""},
                          {"Copy", "1105", "Copy", "C"}}}});
    }

    MenuDesigner& Open(int zoom = 1) {
        // The assignment destroys the designer of an earlier call, so references returned before
        // are no longer valid.
        designer = std::make_unique<MenuDesigner>(test.project, *menu, TestDisplay(zoom), host);
        // The inspector is attached before open() so that it is already there for whatever opening
        // reports.
        designer->setInspector(&sheet);
        designer->open();
        return *designer;
    }

    std::string TreeText() const { return WriteProjectText(test.project.tree); }
    // The menu's subtree, one node a line indented by its depth below the menu.
    static std::string SubtreeText(const ProjectNode& node, int depth = 0) {
        std::string text = std::string(static_cast<std::size_t>(depth), '\t') + node.text() + "\n";
        for (std::size_t k = 0; k < node.childCount(); ++k)
            text += SubtreeText(node.child(k), depth + 1);
        return text;
    }
    std::string MenuText() const { return SubtreeText(*menu); }
    // Called after the set-up, it lets a test see only the flags that its own step raises.
    void ClearFlags() {
        test.project.resourcesChanged = false;
        test.project.idsChanged = false;
    }

    test::RecordingReporter reporter;
    test::TestProject test;
    OptionsSettings options;
    // Built from test.project, so it must stay declared after test.
    SheetInspector sheet{test.project};
    RecordingHost host;
    ProjectNode* menu = nullptr;
    // Declared last and so destroyed first, while the host, the sheet and the project it was given
    // still exist.
    std::unique_ptr<MenuDesigner> designer;
};

} // namespace quillane::menu_test
