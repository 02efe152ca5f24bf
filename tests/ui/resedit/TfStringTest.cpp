/*
 * Checks the string editor window at two levels. The first tests build a small project tree by
 * hand and pass the window recording helpers, so picture, caption, inspector contents and frame
 * position can be compared directly. The last test opens the editor from the tree of a running
 * session, closes it, reopens it and edits through the inspector grid. That path runs from grid
 * text to project node to tree model, and the project text written beforehand serves as the
 * reference for unchanged data.
 */
#include "ui/resedit/TfString.h"

#include "core/designer/BuiltInFonts.h"
#include "core/project/NewProject.h"
#include "core/project/ProjectLines.h"
#include "core/project/Sections.h"
#include "core/resedit/StringTips.h"
#include "core/shell/IniFile.h"
#include "core/shell/StatusPanels.h"
#include "core/shell/WindowPositions.h"
#include "support/HoldingInspector.h"
#include "support/RecordingPositions.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/project/ProjectTreeModel.h"
#include "ui/project/PropertyInspector.h"
#include "ui/project/TfProject.h"
#include "ui/resedit/SampleSessionTest.h"
#include "ui/shell/ApplicationSession.h"
#include "ui/shell/TfMain.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;

// The helpers are fixture members and the windows receive their addresses, so they outlive a
// window that a test body creates.
class TfStringTest : public ::testing::Test {
protected:
    // Runs once, before a fixture object exists, so the fonts are loaded by the time a window
    // draws its text.
    static void SetUpTestSuite() { ASSERT_TRUE(LoadBuiltInFonts(QUILLANE_DATA_DIR)); }

    TfStringTest() {
        // The section nodes have to exist before the strings section is looked up in the next
        // statement.
        AddSectionNodes(project.tree);
        // The name holds the single byte E9, not UTF-8; the caption test expects it to appear as
        // U+00E9.
        string = &project.tree.section(SectionStrings).addChild("Caf\xE9Help", ImageString);
        string->addChild("1100");
        // The second child holds the text, one node per line, wrapped in angle brackets; "<>" is
        // an empty line.
        ProjectNode& lines = string->addChild(">>>");
        for (const char* line : {"<Caf\xE9 au lait>", "<>", "<Done.>"})
            lines.addChild(line);
    }

    test::RecordingReporter reporter;
    Project project;
    ProjectNode* string = nullptr;
    test::HoldingInspector inspector;
    test::RecordingPositions positions{WindowPlacement{0, 0, 100, 100}};
};

// The window shows the editor's picture at the display's zoom, the client area square
// (340 pixels at zoom 2), captioned with the node's Palm text, and hands the holder to the
// inspector.
TEST_F(TfStringTest, ShowsTheTipsDialogAtTheZoom) {
    TfString window(project, *string, &inspector, &positions);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Caf\u00e9Help"));
    ASSERT_NE(inspector.shown, nullptr);
    EXPECT_EQ(inspector.shownKind, ElementString);
    // The three lines are joined with commas: the one with blanks is quoted, the empty one leaves
    // two commas side by side, and "Done." stays bare.
    EXPECT_EQ(inspector.shown->text, "\"Caf\xE9 au lait\",,Done.");
    // Zoom 2 comes last so that the size check after the loop finds 340.
    for (const int zoom : {1, 3, 2}) {
        PaintDisplay display;
        display.zoom = zoom;
        window.applyDisplay(display);
        // The sides are 172, 508 and 340 for zooms 1, 3 and 2: 168 times the zoom, plus 4 that
        // does not scale.
        const int side = (2 * 4 + 160) * zoom + 4;
        EXPECT_EQ(window.size(), QSize(side, side));
        const Canvas expected = RenderString(*string, display, zoom);
        ASSERT_EQ(window.picture().size(), QSize(side, side));
        // A grid of sample points keeps the comparison quick; the size assertion above keeps the
        // coordinates inside the picture.
        for (int y = 0; y < side; y += 7)
            for (int x = 0; x < side; x += 5)
                ASSERT_EQ(window.picture().pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
    EXPECT_EQ(window.size(), QSize(340, 340));
    window.closeDesigner();
    EXPECT_EQ(inspector.shown, nullptr);
}

// Inside the main window's area the frame goes where "StringPosition" says and its bounds
// are saved there when the editor closes.
TEST_F(TfStringTest, FrameTakesAndKeepsItsPosition) {
    positions.stored[StringPositionSection] = {40, 30, 100, 100};
    QMdiArea area;
    area.resize(800, 600);
    // Created on the heap because the area's frame takes ownership of the widget.
    auto* window = new TfString(project, *string, &inspector, &positions);
    QMdiSubWindow* frame = area.addSubWindow(window);
    area.show();
    frame->show();
    EXPECT_EQ(frame->pos(), QPoint(40, 30));
    frame->move(55, 66);
    window->closeDesigner();
    const WindowPlacement saved = positions.stored[StringPositionSection];
    // The size is taken from the frame itself, as it need not equal the stored 100 by 100.
    EXPECT_EQ(saved, (WindowPlacement{55, 66, frame->width(), frame->height()}));
    EXPECT_EQ(positions.loaded, std::vector<std::string>{StringPositionSection});
    // Closing a second time must be harmless and must not load the position again.
    window->closeDesigner();
    EXPECT_EQ(positions.loaded.size(), 1u);
}

// The sample project's string opens from the tree and closes again without changing the
// project; an edit in the inspector reaches the node and the tree re-reads it.
class TfStringSessionTest : public SampleSessionTest {};

TEST_F(TfStringSessionTest, OpensFromTheTreeAndViewingLeavesTheProjectAlone) {
    ApplicationSession& session = start();
    Project& project = session.project();
    ASSERT_TRUE(project.projectOpen);
    const std::string before = WriteProjectText(project.tree);
    ProjectNode& string = project.tree.section(SectionStrings).child(0);
    TfProject& tree = session.projectWindow();
    // Looks the window up afresh at each call, since it is closed and opened again during the
    // test; null means none is open.
    const auto window = [&] { return session.mainWindow().findChild<TfString*>(); };

    tree.openNode(string);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->windowTitle(), "String1023");
    EXPECT_EQ(&window()->resourceNode(), &string);
    QTableWidget* grid = tree.inspector()->grid();
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(0, 1)->text(), "String1023");
    EXPECT_EQ(grid->item(1, 1)->text(), "1023");
    window()->repaint();
    expectRaisedThenClosed<TfString>(string, before);
    IniFile settings(dir / "program" / "quillane.ini");
    EXPECT_TRUE(settings.hasSection(StringPositionSection));
    EXPECT_FALSE(settings.read().value(StringPositionSection, "State"));
    EXPECT_TRUE(settings.read().value(StringPositionSection, "Width"));

    tree.openNode(string);
    ASSERT_NE(window(), nullptr);
    QTreeView* view = tree.findChild<QTreeView*>();
    tree.findChild<QTabWidget*>()->setCurrentWidget(view);
    view->expandAll();
    auto* model = static_cast<ProjectTreeModel*>(view->model());
    // The spy must be connected before the edit, or the reset would go uncounted.
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    // The comma text splits into two lines, "Hello" and the quoted one with its blanks, which
    // replace the children of the lines node.
    grid->item(2, 1)->setText("Hello,\"Caf\u00e9 au lait\"");
    ASSERT_EQ(string.child(1).childCount(), 2u);
    EXPECT_EQ(string.child(1).child(1).text(), "<Caf\xE9 au lait>") << "Palm text in the node";
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_EQ(reset.count(), 1);
    view->viewport()->repaint();
    // Taken after the reset, because a model reset invalidates indexes obtained earlier.
    const QModelIndex lines = model->indexOf(&string.child(1));
    ASSERT_EQ(model->rowCount(lines), 2);
    EXPECT_EQ(model->index(0, 0, lines).data().toString(), "<Hello>");
}

} // namespace
} // namespace quillane::ui
