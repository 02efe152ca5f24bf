/*
 * Drives the bitmap designer window with simulated clicks and node edits and checks what it draws,
 * saves and writes back to the project. The fixture builds a small project in memory with two
 * generated picture files, so its tests can construct the window directly on recording helpers.
 * The session test goes through the whole application instead, opening the sample's bitmap node
 * from the project tree. Viewing, refused edits and redrawn pictures must leave the project's
 * change flag alone; a new picture name in the node must raise it.
 */
#include "ui/resedit/TfBmp.h"

#include "core/project/NewProject.h"
#include "core/project/ProjectLines.h"
#include "core/project/Sections.h"
#include "core/resedit/BitmapLayout.h"
#include "core/resedit/BitmapTestSupport.h"
#include "core/shell/IniFile.h"
#include "core/shell/StatusPanels.h"
#include "core/shell/WindowPositions.h"
#include "support/RecordingPositions.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/designer/QtPictureLoader.h"
#include "ui/project/ProjectTreeModel.h"
#include "ui/project/PropertyInspector.h"
#include "ui/project/TfProject.h"
#include "ui/resedit/SampleSessionTest.h"
#include "ui/resedit/TfPaint.h"
#include "ui/resedit/WhenModal.h"
#include "ui/shell/ApplicationSession.h"
#include "ui/shell/TfMain.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;

constexpr Colour Red = Rgb(255, 0, 0);
constexpr Colour Green = Rgb(0, 255, 0);

class TfBmpTest : public ::testing::Test {
protected:
    TfBmpTest() {
        AddSectionNodes(project.tree);
        project.directory = dir.path().string();
        test::WriteBmp(dir / "bw.bmp", 20, 10, Red);
        test::WriteBmp(dir / "c.bmp", 64, 40, Green);
        // Of the four depths, 0 has a 20 by 10 red picture and 3 a 64 by 40 green one; 1 and 2
        // have empty names, for the tests that need a depth without a file.
        bitmap = &test::AddBitmap(project.tree.section(SectionBitmaps),
                                  {.pictures = {"bw.bmp", "", "", "c.bmp"}});
    }

    QPoint thumbnail(int depth) const {
        const Rect box = ThumbnailBox(depth);
        return {box.left + 4, box.top + 4};
    }

    test::TempDir dir;
    test::RecordingReporter reporter;
    Project project;
    ProjectNode* bitmap = nullptr;
    QtPictureLoader loader;
    PropertyInspector inspector{project};
    test::RecordingPositions positions;
};

// The thumbnails show the pictures as the platform loader reads them; clicks on them select
// a depth, buttons on the preview zoom it.
TEST_F(TfBmpTest, ThumbnailsSelectAndTheButtonsZoom) {
    TfBmp window(project, *bitmap, loader, &inspector, &positions, 2);
    window.resize(400, 300);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Bitmap");
    EXPECT_EQ(inspector.grid()->rowCount(), 10);
    EXPECT_EQ(window.shownPicture(0).size(), QSize(20, 10));
    EXPECT_EQ(window.shownPicture(0).pixel(3, 3), Red);
    EXPECT_TRUE(window.shownPicture(1).isNull());
    // The picture is scaled first and then framed: 20 by 10 at the starting zoom of 2 gives 40 by
    // 20, plus the border twice in each direction.
    EXPECT_EQ(window.preview()->size(), QSize(40 + 2 * PreviewBorder, 20 + 2 * PreviewBorder));

    // A right click selects here. The zoom stays at 2, so the 64 by 40 picture makes the preview
    // 128 by 80 inside its border.
    QTest::mouseClick(window.strip(), Qt::RightButton, {}, thumbnail(3));
    EXPECT_EQ(window.editor().selectedDepth(), 3);
    EXPECT_EQ(window.preview()->size(), QSize(128 + 2 * PreviewBorder, 80 + 2 * PreviewBorder));
    QTest::mouseClick(window.strip(), Qt::LeftButton, {}, {ThumbnailBox(3).right + 2, 5});
    EXPECT_EQ(window.editor().selectedDepth(), 3) << "beside the thumbnails";

    QTest::mouseClick(window.preview(), Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(window.editor().zoom(), 3);
    // This click goes to the scroll box's viewport, not to the preview; with the middle click
    // after it the zoom goes from 3 back to 1.
    QTest::mouseClick(window.scrollBox()->viewport(), Qt::RightButton, {},
                      window.scrollBox()->viewport()->rect().bottomRight() - QPoint(2, 2));
    QTest::mouseClick(window.preview(), Qt::MiddleButton, {}, {10, 10});
    EXPECT_EQ(window.editor().zoom(), 1);
    EXPECT_EQ(window.preview()->size(), QSize(64 + 2 * PreviewBorder, 40 + 2 * PreviewBorder));

    const QImage shown = window.preview()->grab().toImage();
    EXPECT_EQ(shown.pixel(PreviewBorder + 1, PreviewBorder + 1), Green);
    const QImage strip = window.strip()->grab().toImage();
    const Rect stretched = ThumbnailBox(3);
    EXPECT_EQ(strip.pixel(stretched.right - 1, stretched.bottom - 1), Green)
        << "a picture larger than its thumbnail fills it";
    // 25 pixels in is past the picture's 20 columns while row 5 is still within its 10 rows, so
    // the strip's own background must show there, as at its corner.
    EXPECT_EQ(strip.pixel(ThumbnailBox(0).left + 25, ThumbnailBox(0).top + 5), strip.pixel(1, 1))
        << "a small one shows at its own size";
    window.closeDesigner();
    EXPECT_FALSE(inspector.sheet().hasElement());
    EXPECT_TRUE(reporter.silent());
}

// "Edit" draws the selected depth's picture; what a save writes the thumbnails show at once.
// A depth without a file offers a new picture of a chosen size, named after the bitmap,
// which the save enters in the node: only then has the project changed.
TEST_F(TfBmpTest, EditDrawsTheSelectedDepthAndNamesANewPictureInTheNode) {
    TfBmp window(project, *bitmap, loader, &inspector, &positions, 1);
    window.show();
    window.editor().clickThumbnail(3);
    bool opened = false;
    // The handler has to be in place before the button is clicked, since the click returns only
    // after the modal dialog has ended; the reject at the handler's end is what lets the test go
    // on.
    test::WhenModal<TfPaint>([&](TfPaint& paint) {
        opened = true;
        EXPECT_EQ(paint.session().slot(), 3u);
        PaintEditor& editor = *paint.session().editor();
        EXPECT_EQ(editor.picture().width(), 64);
        // A press and release on one spot paints a single pixel: (0, 0) turns black and its
        // neighbour (1, 0) stays green, as the checks after the dialog show.
        editor.press(0, 0);
        editor.release(0, 0);
        EXPECT_TRUE(paint.save());
        paint.reject();
    });
    window.editButton()->click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(window.shownPicture(3).pixel(0, 0), Black);
    EXPECT_EQ(window.shownPicture(3).pixel(1, 0), Green);
    EXPECT_FALSE(project.resourcesChanged) << "the node names the same file";

    window.editor().clickThumbnail(1);
    opened = false;
    test::WhenModal<TfPaint>([&](TfPaint& paint) {
        opened = true;
        EXPECT_EQ(paint.session().editor(), nullptr);
        std::vector<QSize> suggested;
        // Takes the place of the size prompt. It records the size offered, which is that of the 20
        // by 10 picture at depth 0, and answers 24 by 12, so the new picture's size proves that
        // the answer was used and not the suggestion.
        paint.setDialogs({[&](const QSize& size) {
            suggested.push_back(size);
            return std::optional<QSize>(QSize(24, 12));
        }});
        paint.findChild<QPushButton*>("bNewPicture")->click();
        EXPECT_EQ(suggested, std::vector<QSize>{QSize(20, 10)}) << "the size of a picture it has";
        EXPECT_FALSE(project.resourcesChanged);
        EXPECT_TRUE(paint.save());
        paint.reject();
    });
    window.editButton()->click();
    EXPECT_TRUE(opened);
    // The depth is also the child's index under the pictures node, so depth 1 is read from child
    // 1.
    EXPECT_EQ(bitmap->child(BitmapPicturesChild).child(1).text(), "Bitmap1025_4.bmp");
    EXPECT_TRUE(fs::exists(dir / "Bitmap1025_4.bmp"));
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_EQ(window.shownPicture(1).size(), QSize(24, 12));
    EXPECT_TRUE(reporter.silent());
}

// Inside the main window's area the frame takes the place and size "BitmapPosition" says,
// never lower than 260, and keeps them there when the editor closes.
TEST_F(TfBmpTest, FrameTakesAndKeepsItsPosition) {
    positions.stored[BitmapPositionSection] = {40, 30, 350, 120};
    QMdiArea area;
    area.resize(800, 600);
    // On the heap because the area's frame becomes its parent and owner.
    auto* window = new TfBmp(project, *bitmap, loader, &inspector, &positions, 1);
    QMdiSubWindow* frame = area.addSubWindow(window);
    area.show();
    frame->show();
    frame->adjustSize();
    // The stored height of 120 is raised to 260 while position and width are taken as stored, and
    // adjustSize must not change the frame again.
    EXPECT_EQ(frame->geometry(), QRect(40, 30, 350, 260));
    frame->setGeometry(55, 66, 300, 280);
    window->closeDesigner();
    EXPECT_EQ(positions.stored[BitmapPositionSection],
              (WindowPlacement{55, 66, 300, 280, WindowState::Normal}));
    EXPECT_EQ(positions.loaded, std::vector<std::string>{BitmapPositionSection});
}

// A missing picture is reported once however often the window repaints, also while the
// message box is up.
TEST_F(TfBmpTest, MissingPictureIsReportedOnceAcrossRepaints) {
    bitmap->child(BitmapPicturesChild).child(1).setText("gone.bmp");
    TfBmp* shown = nullptr;
    // Forces a repaint from inside the report itself. The pointer is still null while the window
    // is being constructed, so a report raised that early skips the repaint.
    reporter.whileAsking = [&] {
        if (shown) {
            shown->repaint();
            QCoreApplication::processEvents();
        }
    };
    TfBmp window(project, *bitmap, loader, &inspector, &positions, 1);
    shown = &window;
    window.show();
    for (int i = 0; i < 5; ++i) {
        window.repaint();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_NE(reporter.messages[0].text.find("Picture Gray: gone.bmp"), std::string::npos);
    EXPECT_FALSE(window.shownPicture(0).isNull());
    EXPECT_FALSE(window.shownPicture(3).isNull());
    // The reporter outlives this test's locals, and the callback refers to one of them.
    reporter.whileAsking = nullptr;
}

// The sample project's bitmap opens from the tree and closes again without changing the
// project; the inspector refuses a file that is not a picture and stores a picture.
class TfBmpSessionTest : public SampleSessionTest {};

TEST_F(TfBmpSessionTest, OpensFromTheTreeAndViewingLeavesTheProjectAlone) {
    ApplicationSession& session = start();
    Project& project = session.project();
    ASSERT_TRUE(project.projectOpen);
    const std::string before = WriteProjectText(project.tree);
    ProjectNode& bitmap = project.tree.section(SectionBitmaps).child(0);
    TfProject& tree = session.projectWindow();
    // Looks the window up anew each time, since closing and reopening replaces it; null means none
    // is open.
    const auto window = [&] { return session.mainWindow().findChild<TfBmp*>(); };

    tree.openNode(bitmap);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(&window()->resourceNode(), &bitmap);
    for (int depth = 0; depth < 4; ++depth)
        EXPECT_EQ(window()->shownPicture(depth).size(), QSize(24, 24)) << depth;
    QTableWidget* grid = tree.inspector()->grid();
    ASSERT_EQ(grid->rowCount(), 10);
    EXPECT_EQ(grid->item(0, 1)->text(), "Bitmap1025");
    EXPECT_EQ(grid->item(3, 1)->text(), "Family");
    EXPECT_EQ(grid->item(5, 1)->text(), "HelloPicture4.bmp");
    window()->repaint();
    QCoreApplication::processEvents();
    expectRaisedThenClosed<TfBmp>(bitmap, before);
    IniFile settings(dir / "program" / "quillane.ini");
    EXPECT_TRUE(settings.read().value(BitmapPositionSection, "State"));

    tree.openNode(bitmap);
    ASSERT_NE(window(), nullptr);
    test::WriteFile(dir / "Hello" / "notes.bmp", "not a picture");
    // Row 5 holds the picture name of depth 1. A file that exists but cannot be read as a picture
    // gives one message, and the node and the change flag stay as they were although the grid
    // keeps the typed text.
    grid->item(5, 1)->setText("notes.bmp");
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_NE(reporter.messages[0].text.find("Picture Gray"), std::string::npos);
    EXPECT_EQ(grid->item(5, 1)->text(), "notes.bmp") << "kept for correction";
    EXPECT_EQ(WriteProjectText(project.tree), before);
    EXPECT_FALSE(project.resourcesChanged);

    // Watching starts after the refused edit, so the single signal counted belongs to the accepted
    // one.
    QSignalSpy reloaded(window(), &TfBmp::bitmapChanged);
    grid->item(5, 1)->setText("HelloSmall.bmp");
    EXPECT_EQ(bitmap.child(BitmapPicturesChild).child(1).text(), "HelloSmall.bmp");
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_EQ(reloaded.count(), 1);
    EXPECT_EQ(window()->shownPicture(1).size(), QSize(15, 9));
}

} // namespace
} // namespace quillane::ui
