/*
 * Tests the menu designer in two settings. The first fixture builds a small menu tree by hand and
 * sends keys, clicks and context menu actions straight to the window, comparing the project text
 * or single nodes afterwards. The second starts whole application sessions on a temporary folder
 * and opens the designer through the project window, to check that viewing changes nothing and
 * that the main window's Edit commands act on the open menu. In both, the menu node itself is the
 * data being edited, so results are read from its children.
 */
#include "ui/resedit/TfMenu.h"

#include "core/designer/BuiltInFonts.h"
#include "core/project/ProjectLines.h"
#include "core/project/ResourceOperations.h"
#include "core/project/Sections.h"
#include "core/resedit/MenuRender.h"
#include "core/shell/MainCommands.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/project/TfProject.h"
#include "ui/shell/ApplicationSession.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;

class TfMenuTest : public ::testing::Test {
protected:
    // Drawing and layout of the menu use fonts, so they are loaded once before the first test of
    // the suite.
    static void SetUpTestSuite() { ASSERT_TRUE(LoadBuiltInFonts(QUILLANE_DATA_DIR)); }

    // In a menu node child 0 is the ID and the popups follow, so child(1) is "File" and child(2)
    // is "Edit". A popup's children are its items, named for instance "EditTwo", each with three
    // values of which the first is the ID.
    TfMenuTest() {
        // The sections have to exist before the menu can be added to one of them.
        for (const std::string_view section : SectionNames)
            project.tree.addTopLevel(std::string(section));
        // The next item created takes this number, which is why a test expects "Item3000".
        project.nextAutoId = 3000;
        menu = &project.tree.section(SectionMenus).addChild("Menu1100");
        menu->addChild("1100");
        for (const char* title : {"File", "Edit"}) {
            ProjectNode& popup = menu->addChild(title);
            for (const char* name : {"One", "Two"}) {
                ProjectNode& item = popup.addChild(std::string(title) + name);
                for (const char* value : {"1101", name, "x"})
                    item.addChild(value);
            }
        }
        window = std::make_unique<TfMenu>(project, *menu);
    }

    void Open(int zoom) {
        PaintDisplay display;
        display.zoom = zoom;
        window->open(display);
        window->show();
    }
    // Layout boxes are in unzoomed pixels, so the centre is multiplied by the zoom to get the
    // point in the window.
    QPoint Centre(const Rect& box, int z) const {
        return {(box.left + box.right) / 2 * z, (box.top + box.bottom) / 2 * z};
    }
    std::string Tree() const { return WriteProjectText(project.tree); }

    test::RecordingReporter reporter;
    Project project;
    ProjectNode* menu = nullptr;
    // Declared after the project, so that the window is destroyed before the nodes it refers to.
    std::unique_ptr<TfMenu> window;
};

TEST_F(TfMenuTest, ShowsTheRenderedMenuAtItsZoom) {
    for (int z : {1, 2}) {
        Open(z);
        EXPECT_EQ(window->windowTitle(), "Menu1100");
        // The picture's side of 168 is scaled, but the 4 extra pixels are not: 172 at zoom 1 and
        // 340 at zoom 2.
        EXPECT_EQ(window->size(), QSize(168 * z + 4, 168 * z + 4));
        PaintDisplay display;
        const Canvas expected = RenderMenu(*menu, display, z);
        const QImage& shown = window->picture();
        ASSERT_EQ(shown.size(), QSize(expected.width(), expected.height()));
        // Compares a grid of every third pixel in both directions. The sizes were matched above,
        // so the coordinates are valid in both pictures.
        for (int y = 0; y < expected.height(); y += 3)
            for (int x = 0; x < expected.width(); x += 3)
                ASSERT_EQ(shown.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
}

TEST_F(TfMenuTest, KeysAndClicksPickAndEditAndUndoPutsItBack) {
    Open(2);
    MenuDesigner& d = *window->designer();
    const std::string before = Tree();
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Right);
    // Popups and items are counted from 1 in the selection, while the layout boxes count from 0:
    // clicking titleBoxes[1] and then itemBoxes[1] selects popup 2, item 2.
    EXPECT_EQ((std::pair{d.popup(), d.item()}), (std::pair{2, 1}));
    QTest::keyClick(window.get(), Qt::Key_Left);
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier,
                      Centre(d.layout().titleBoxes[1], 2));
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier,
                      Centre(d.layout().itemBoxes[1], 2));
    EXPECT_EQ((std::pair{d.popup(), d.item()}), (std::pair{2, 2}));
    // Moving the selection isn't an edit and must leave the text and the change flag alone.
    EXPECT_EQ(Tree(), before);
    EXPECT_FALSE(project.resourcesChanged);

    // Four edits follow: move the item up, insert one, delete the selected one, and move the popup
    // left.
    QTest::keyClick(window.get(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(menu->child(2).child(0).text(), "EditTwo");
    QTest::keyClick(window.get(), Qt::Key_Insert);
    EXPECT_EQ(menu->child(2).child(2).text(), "Item3000");
    QTest::keyClick(window.get(), Qt::Key_Delete);
    EXPECT_EQ(menu->child(2).childCount(), 2u) << "the selected item went";
    QTest::keyClick(window.get(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(menu->child(1).text(), "Edit");
    // One undo for each of the four edits restores the original text, so the earlier selection
    // changes can't have taken up undo steps.
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Tree(), before);
    // A single redo brings back just the first edit, the item moved up.
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(menu->child(2).child(0).text(), "EditTwo");
}

TEST_F(TfMenuTest, ContextMenuHasTheDesignerItems) {
    Open(1);
    QStringList captions;
    for (QAction* action : window->contextMenu()->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{"&New Menu Item", "Delete Menu &Item", "&New Menu Popup",
                                     "Delete Menu &Popup", "&Move Item &Up", "Move Item &Down",
                                     "Move Popup Right", "Move Popup Left", "Up Item", "Down Item",
                                     "Right Popup", "Left Popup", "&Import Menu"}));
    window->contextMenu()->findChild<QAction*>("mNewPopup")->trigger();
    // The ID, the two original popups and the new one.
    EXPECT_EQ(menu->childCount(), 4u);
}

TEST_F(TfMenuTest, ImportStartsInTheTemplateDirectoryAndHonoursImportId) {
    test::TempDir dir;
    const fs::path file = dir / "More.qlm";
    // A minimal menu file in which tabs give the depth: menu M holds the popup More, and that
    // holds the item It with the ID 55.
    test::WriteFile(file, "Header\r\n\tQuillane\r\n\t\t1\r\nMenu\r\n\tM\r\n\t\t1\r\n\t\tMore\r\n"
                          "\t\t\tIt\r\n\t\t\t\t55\r\n\t\t\t\tIt\r\n\t\t\t\tI\r\n");
    OptionsSettings options;
    options.importId = false;
    std::vector<FileDialogRequest> asked;
    window->setOptions(&options);
    window->setTemplateDirectory("/program/Template");
    window->setFileChooser([&](const FileDialogRequest& request) {
        asked.push_back(request);
        return file.string();
    });
    Open(1);
    window->contextMenu()->findChild<QAction*>("mImport")->trigger();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Import Menu");
    EXPECT_EQ(asked[0].filter, "Quillane Menu (*.QLM)|*.QLM");
    EXPECT_EQ(asked[0].startDirectory, "/program/Template");
    ASSERT_EQ(menu->childCount(), 4u);
    // Follows the imported popup, appended as child 3, to its first item and that item's ID. The
    // ID is still 55 although the project would hand out numbers from 3000.
    EXPECT_EQ(menu->child(3).child(0).child(0).text(), "55") << "ImportID off keeps the file's ID";
}

// The session opens a menu from the tree; viewing leaves the project as it was, the main
// window's Edit items reach the open designer and go when it closes.
class TfMenuSessionTest : public ::testing::Test {
protected:
    TfMenuSessionTest() {
        fs::create_directories(dir / "program");
        fs::copy(QUILLANE_DATA_DIR, dir / "program" / "data", fs::copy_options::recursive);
        fs::create_directories(dir / "projects");
    }
    // Each call builds a new session on the same folder, so a project saved by one can be opened
    // from disk by the next.
    std::unique_ptr<ApplicationSession> Start() {
        auto session = std::make_unique<ApplicationSession>(
            QString::fromStdString((dir / "program").string()), std::string(), "-x", false);
        session->setFileChooser([this](const FileDialogRequest&, bool) {
            return (dir / "projects" / "Game.ppp").string();
        });
        return session;
    }
    TfMenu* MenuWindow(ApplicationSession& session) {
        return session.mainWindow().findChild<TfMenu*>();
    }

    test::TempDir dir;
    test::RecordingReporter reporter;
};

TEST_F(TfMenuSessionTest, OpeningRepaintingAndClosingChangeNothing) {
    {
        // The first session ends with this scope. What the rest of the test sees is therefore a
        // project read back from its file, not one still marked by its creation.
        auto session = Start();
        session->newProject();
        session->projectWindow().newResource(NewMenu);
        session->saveProject();
    }
    auto session = Start();
    session->openProject((dir / "projects" / "Game.ppp").string());
    Project& project = session->project();
    ASSERT_TRUE(project.projectOpen);
    const std::string before = WriteProjectText(project.tree);
    ProjectNode& menu = project.tree.section(SectionMenus).child(0);
    session->projectWindow().openNode(menu);
    TfMenu* window = MenuWindow(*session);
    ASSERT_NE(window, nullptr);
    window->show();
    window->repaint();
    QCoreApplication::processEvents();
    // The action belongs to the main window, so the pointer is still good after the designer has
    // closed, when it is checked again.
    QAction* newItem = session->mainWindow().action("mNewMenuItem");
    EXPECT_TRUE(newItem->isEnabled());
    EXPECT_EQ(WriteProjectText(project.tree), before);
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_FALSE(project.idsChanged);

    // Opening a resource of another kind replaces the menu designer.
    session->projectWindow().openNode(project.tree.section(SectionForms).child(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(MenuWindow(*session), nullptr);
    EXPECT_EQ(WriteProjectText(project.tree), before);
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_FALSE(project.idsChanged);
    EXPECT_FALSE(newItem->isEnabled());
}

TEST_F(TfMenuSessionTest, TheEditMenuReachesTheOpenDesigner) {
    auto session = Start();
    session->newProject();
    session->projectWindow().newResource(NewMenu);
    QCoreApplication::processEvents();
    TfMenu* window = MenuWindow(*session);
    ASSERT_NE(window, nullptr);
    const ProjectNode& menu = window->resourceNode();
    TfMain& main = session->mainWindow();
    main.runCommand(*FindMainCommand("mNewMenuItem"));
    // Six children after one addition means that the first popup of a new menu starts with five
    // items.
    EXPECT_EQ(menu.child(1).childCount(), 6u);
    main.runCommand(*FindMainCommand("mNewPopupMenu"));
    // One ID and two popups.
    EXPECT_EQ(menu.childCount(), 3u);
    main.runCommand(*FindMainCommand("mDeleteMenuItem"));
    EXPECT_EQ(menu.child(1).childCount(), 5u);
    // Deleting a popup asks for confirmation, so the Yes has to be queued before the command runs.
    reporter.answers = {ResultYes};
    main.runCommand(*FindMainCommand("mDeletePopupMenu"));
    EXPECT_EQ(menu.childCount(), 2u);
    EXPECT_TRUE(main.action("mUndo")->isEnabled());
    main.runCommand(*FindMainCommand("mUndo"));
    // Undo brings the deleted popup back, and the open window still shows the node's name.
    EXPECT_EQ(menu.childCount(), 3u);
    EXPECT_EQ(window->windowTitle(), QString::fromStdString(menu.text()));
}

} // namespace
} // namespace quillane::ui
