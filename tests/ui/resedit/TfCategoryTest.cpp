/*
 * Checks that the category designer draws its dialog at the chosen zoom, keeps its frame's place
 * and passes inspector edits on to the project tree. The plain fixture builds one category node by
 * hand and uses test doubles for the inspector and the position store, so the window is tested on
 * its own. The session test opens the sample's category from the tree with the real inspector.
 * There an edit travels from the grid to the node and on to the tree's model, which must drop what
 * it held about removed names.
 */
#include "ui/resedit/TfCategory.h"

#include "core/designer/BuiltInFonts.h"
#include "core/project/NewProject.h"
#include "core/project/ProjectLines.h"
#include "core/project/Sections.h"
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

class TfCategoryTest : public ::testing::Test {
protected:
    // Loads the fonts once for the suite, before any window is built.
    static void SetUpTestSuite() { ASSERT_TRUE(LoadBuiltInFonts(QUILLANE_DATA_DIR)); }

    TfCategoryTest() {
        AddSectionNodes(project.tree);
        // The name has one byte per character, with E9 for the accented letter; the s after it is
        // no hex digit, so the escape ends there.
        category = &project.tree.section(SectionCategories).addChild("Caf\xE9s", ImageCategory);
        category->addChild("1100");
        // Child 0 is the number and child 1 the list whose own children are the names.
        ProjectNode& names = category->addChild(">>>");
        for (const char* name : {"Unfiled", "<Business>"})
            names.addChild(name);
    }

    test::RecordingReporter reporter;
    Project project;
    ProjectNode* category = nullptr;
    test::HoldingInspector inspector;
    test::RecordingPositions positions{WindowPlacement{0, 0, 100, 100}};
};

// The window shows the designer's picture at the display's zoom, captioned with the node's
// Palm text, and hands the holder to the inspector.
TEST_F(TfCategoryTest, ShowsTheDialogAtTheZoom) {
    TfCategory window(project, *category, &inspector, &positions);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Caf\u00e9s"));
    ASSERT_NE(inspector.shown, nullptr);
    EXPECT_EQ(inspector.shownKind, ElementCategory);
    for (const int zoom : {1, 3}) {
        PaintDisplay display;
        display.zoom = zoom;
        window.applyDisplay(display);
        // The dialog's 160 pixels and the margin of 4 on each side scale with the zoom, the last 4
        // do not: 172 at zoom 1, 508 at zoom 3.
        const int side = (2 * 4 + 160) * zoom + 4;
        EXPECT_EQ(window.size(), QSize(side, side));
        const Canvas& picture = window.designer().picture();
        ASSERT_EQ(window.picture().size(), QSize(side, side));
        // Two opposite corners, the middle and one point that moves with the zoom are compared; at
        // zoom 3 these are (0, 0), (507, 507), (254, 254) and (90, 120).
        for (const QPoint p : {QPoint(0, 0), QPoint(side / 2, side / 2),
                               QPoint(30 * zoom, 40 * zoom), QPoint(side - 1, side - 1)})
            EXPECT_EQ(window.picture().pixel(p), picture.pixel(p.x(), p.y()));
    }
    window.closeDesigner();
    EXPECT_EQ(inspector.shown, nullptr);
}

// Inside the main window's area the frame goes where "CategoryPosition" says and its bounds
// are saved there when the designer closes.
TEST_F(TfCategoryTest, FrameTakesAndKeepsItsPosition) {
    positions.stored[CategoryPositionSection] = {40, 30, 100, 100};
    QMdiArea area;
    area.resize(800, 600);
    auto* window = new TfCategory(project, *category, &inspector, &positions);
    QMdiSubWindow* frame = area.addSubWindow(window);
    area.show();
    frame->show();
    EXPECT_EQ(frame->pos(), QPoint(40, 30));
    frame->move(55, 66);
    window->closeDesigner();
    const WindowPlacement saved = positions.stored[CategoryPositionSection];
    // The expected size is the frame's own, not the stored 100 by 100; only the place is compared
    // with fixed numbers.
    EXPECT_EQ(saved, (WindowPlacement{55, 66, frame->width(), frame->height()}));
    EXPECT_EQ(positions.loaded, std::vector<std::string>{CategoryPositionSection});
}

// The sample project's category opens from the tree and closes again without changing the
// project; an edit in the inspector reaches the node and the tree re-reads it.
class TfCategorySessionTest : public SampleSessionTest {};

TEST_F(TfCategorySessionTest, OpensFromTheTreeAndViewingLeavesTheProjectAlone) {
    ApplicationSession& session = start();
    Project& project = session.project();
    ASSERT_TRUE(project.projectOpen);
    const std::string before = WriteProjectText(project.tree);
    ProjectNode& category = project.tree.section(SectionCategories).child(0);
    TfProject& tree = session.projectWindow();
    const auto window = [&] { return session.mainWindow().findChild<TfCategory*>(); };

    tree.openNode(category);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->windowTitle(), "Category1027");
    EXPECT_EQ(&window()->resourceNode(), &category);
    QTableWidget* grid = tree.inspector()->grid();
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(2, 1)->text(), "Unfiled,Friends,Family");
    window()->repaint();
    expectRaisedThenClosed<TfCategory>(category, before);
    IniFile settings(dir / "program" / "quillane.ini");
    EXPECT_TRUE(settings.hasSection(CategoryPositionSection));
    // The section gets a width but no state entry, unlike the bitmap designer's.
    EXPECT_FALSE(settings.read().value(CategoryPositionSection, "State"));
    EXPECT_TRUE(settings.read().value(CategoryPositionSection, "Width"));

    tree.openNode(category);
    ASSERT_NE(window(), nullptr);
    QTreeView* view = tree.findChild<QTreeView*>();
    // The tree has to be the current page and fully expanded, so that the view holds items for the
    // names when one of them is removed.
    tree.findChild<QTabWidget*>()->setCurrentWidget(view);
    view->expandAll();
    auto* model = static_cast<ProjectTreeModel*>(view->model());
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    grid->item(2, 1)->setText("Unfiled,Friends");
    EXPECT_EQ(category.child(1).childCount(), 2u);
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_EQ(grid->item(2, 1)->text(), "Unfiled,Friends");
    // The view lets go of the name that went: its items point at the nodes.
    EXPECT_EQ(reset.count(), 1);
    // Painting at once makes the view use its items now, so one still pointing at the removed node
    // would show up here.
    view->viewport()->repaint();
    // The index is fetched after the reset, as a reset invalidates earlier ones.
    const QModelIndex names = model->indexOf(&category.child(1));
    ASSERT_EQ(model->rowCount(names), 2);
    EXPECT_EQ(model->index(1, 0, names).data().toString(), "<Friends>");
}

} // namespace
} // namespace quillane::ui
