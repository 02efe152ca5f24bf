/*
 * Exercises the form designer window with synthetic mouse and keyboard input, both alone and as a
 * child of the main window, and then the picture loader. Most form tests open a two-record form,
 * act on its button, and read the result back from the project tree, so they check what would be
 * saved and not just what is drawn. The designer switches are shared between windows, so the
 * fixture resets them for each test.
 */
#include "ui/designer/TfForm.h"

#include "core/designer/BuiltInFonts.h"
#include "core/project/Sections.h"
#include "support/Fifo.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/designer/QtPictureLoader.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

// Counted from 0, field 2 is the control's kind, 3 and 4 its left and top (40, 40), and 5 its
// width (37). Undo tests compare against this whole text, so any field left altered shows up.
constexpr const char* Button = "1002,Button1002,1,40,40,37,12,1,1,0,1,1,0,0,0,0,Button,";

class TfFormTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, since the fonts stay loaded for all of them.
    static void SetUpTestSuite() { ASSERT_TRUE(LoadBuiltInFonts(QUILLANE_DATA_DIR)); }

    // Child 0 of the form node is the form's own record and child 1 the button, so the first
    // control a test adds becomes child 2. The switches are reset because a test may leave the
    // lock on.
    TfFormTest() {
        for (const std::string_view section : SectionNames)
            project.tree.addTopLevel(std::string(section));
        form = &project.tree.section(SectionForms).addChild("Form1000");
        form->addChild("1000,Form1000,0,0,0,160,160,1,0,0,0,0,0,0,Main,");
        form->addChild(Button);
        SharedDesignerSwitches() = {};
    }

    // The settings go in before open(), so the form is laid out at the wanted zoom from the start.
    void Open(int zoom) {
        DesignerSettings settings;
        settings.display.zoom = zoom;
        settings.display.grid = false;
        window.setSettings(settings);
        window.open(project, *form);
        window.show();
    }

    // Reads the record in the project tree, not the control on screen: field 3 is "40" until an
    // edit has been written back.
    std::string ButtonField(std::size_t k) { return SplitControlRecord(form->child(1).text())[k]; }

    // The control's view rectangle is already in window pixels, zoom included, so its middle can
    // be clicked as it is. Call it only after Open(), because the lookup needs the control to
    // exist.
    QPoint ButtonCentre() {
        const Rect r = window.designer()->findById(1002)->view.rect();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    test::RecordingReporter reporter;
    Project project;
    ProjectNode* form = nullptr;
    TfForm window;
};

TEST_F(TfFormTest, ShowsTheFormAtItsZoomWithTheControlsPainted) {
    Open(2);
    EXPECT_EQ(window.windowTitle(), "Form1000");
    // The 160 by 160 form gives 340 at zoom 2 and 508 at zoom 3 in the rebuild test: 168 for each
    // zoom step, plus 4.
    EXPECT_EQ(window.size(), QSize(340, 340));
    const CONTROL& button = *window.designer()->findById(1002);
    const QImage& picture = window.picture();
    ASSERT_EQ(picture.size(), QSize(340, 340));
    // Two samples, halfway down the left edge and in the second row at mid-width, compare the
    // window's picture with the control's own surface, shifted by the control's position.
    for (const QPoint p : {QPoint(0, button.view.height() / 2), QPoint(button.view.width() / 2, 1)})
        EXPECT_EQ(picture.pixel(button.view.left + p.x(), button.view.top + p.y()),
                  button.view.surface.pixel(p.x(), p.y()));
}

TEST_F(TfFormTest, ClickSelectsKeysMoveAndUndoPutsItBack) {
    Open(1);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, ButtonCentre());
    ASSERT_NE(window.designer()->selected(), nullptr);
    EXPECT_EQ(window.designer()->selected()->id, 1002);
    EXPECT_TRUE(window.designer()->selectionShown());

    // With both modifiers held, one press changes two fields: left goes from 40 to 41 and width
    // from 37 to 38. A single undo must take back both.
    QTest::keyClick(&window, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ButtonField(3), "41");
    EXPECT_EQ(ButtonField(5), "38");
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->child(1).text(), Button);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ButtonField(3), "41");
}

TEST_F(TfFormTest, DraggingMovesTheControlOnRelease) {
    Open(1);
    QSignalSpy records(&window, &TfForm::formRecordsChanged);
    const QPoint centre = ButtonCentre();
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseMove(&window, centre);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, centre);
    // A move event has no causing button but names the left one as held, which makes it a drag.
    // Its global position stays at the origin, so the distance must come from the local positions.
    QMouseEvent move(QEvent::MouseMove, QPointF(centre + QPoint(10, 5)), QPointF(), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    // The record keeps its old position while the button is down; only the release writes 40 + 10
    // and 40 + 5.
    EXPECT_EQ(ButtonField(3), "40");
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, centre + QPoint(10, 5));
    EXPECT_EQ(ButtonField(3), "50");
    EXPECT_EQ(ButtonField(4), "45");
    EXPECT_GE(records.count(), 1);
}

TEST_F(TfFormTest, ContextMenuHasTheDesignerItems) {
    Open(1);
    QStringList captions;
    for (QAction* action : window.contextMenu()->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{"&Move / Resize control", "Send To &Back", "Bring To &Front",
                                     "&Hide UnUsable Controls", "&Lock Controls", "&New Control",
                                     "&Delete Control"}));
    EXPECT_EQ(window.lockAction()->shortcut(), QKeySequence("Ctrl+K"));
    window.contextMenu()->findChild<QAction*>("MoveResizecontrol1")->trigger();
    ASSERT_EQ(reporter.plainMessages.size(), 1u);
    EXPECT_EQ(reporter.plainMessages[0], DesignerKeyboardHelp);

    window.lockAction()->trigger();
    EXPECT_TRUE(window.lockAction()->isChecked());
    EXPECT_TRUE(SharedDesignerSwitches().lockControls);
    QMenu* newMenu = window.contextMenu()->findChild<QMenu*>("New1");
    ASSERT_NE(newMenu, nullptr);
    ASSERT_EQ(newMenu->actions().size(), 14);
    // The lock is on at this point, yet a new control can still be added. Its record lands behind
    // the button's, with kind 2.
    newMenu->actions()[0]->trigger();
    ASSERT_EQ(form->childCount(), 3u);
    EXPECT_EQ(SplitControlRecord(form->child(2).text())[2], "2");
}

TEST_F(TfFormTest, ContextMenuShortcutsWorkFromTheKeyboard) {
    Open(1);
    // Pressing the shortcut twice returns the shared switch to off, so the deletion below runs
    // with controls unlocked.
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(SharedDesignerSwitches().lockControls);
    EXPECT_TRUE(window.lockAction()->isChecked());
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_FALSE(SharedDesignerSwitches().lockControls);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, ButtonCentre());
    QTest::keyClick(&window, Qt::Key_Delete);
    // The one child left is the form's own record.
    EXPECT_EQ(form->childCount(), 1u);
}

// As the main window holds it: a form designer child window whose commands it routes.
TEST_F(TfFormTest, AttachGivesTheMainWindowItsCommandsAndReadouts) {
    MainWindowOptions options;
    options.registerFonts = false;
    TfMain main(options);
    auto* designer = new TfForm;
    main.addChildWindow(designer, ChildKindFormDesigner)->show();
    designer->attach(main);
    designer->open(project, *form);
    // The command goes through the main window, which passes it to the attached designer, so
    // attach() and open() have to come first.
    main.runCommand(*FindMainCommand("fbGadget"));
    ASSERT_EQ(form->childCount(), 3u);
    EXPECT_EQ(SplitControlRecord(form->child(2).text())[2], "6");
    // This removes the gadget just added, not the button, which is still looked up by its ID
    // below.
    main.runCommand(*FindMainCommand("mDeleteControl"));
    EXPECT_EQ(form->childCount(), 2u);

    QSignalSpy readouts(designer, &TfForm::readoutsChanged);
    const Rect r = designer->designer()->findById(1002)->view.rect();
    QTest::mouseClick(designer, Qt::LeftButton, Qt::NoModifier,
                      {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    ASSERT_GE(readouts.count(), 1);
    // Each coordinate is padded to three places, so 40 reads as " 40" on both sides of the
    // separator.
    EXPECT_EQ(readouts.last().at(0).toString(), " 40 ,  40");
    auto* band = main.findChild<QToolBar*>("tbPosition");
    ASSERT_NE(band, nullptr);
    // Only direct children count, so labels nested inside other widgets of the band cannot upset
    // the total.
    const QList<QLabel*> labels = band->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(labels.size(), 3);
    EXPECT_FALSE(labels[0]->pixmap().isNull());
    designer->closeDesigner();
    EXPECT_TRUE(labels[0]->pixmap().isNull());
}

// Edit > Undo and Redo follow the designer's steps; Ctrl+Y and Ctrl+Shift+Z redo.
TEST_F(TfFormTest, UndoAndRedoFromTheEditMenuAndTheKeys) {
    MainWindowOptions options;
    options.registerFonts = false;
    TfMain main(options);
    auto* designer = new TfForm;
    main.addChildWindow(designer, ChildKindFormDesigner)->show();
    designer->attach(main);
    designer->open(project, *form);
    main.show();
    QAction* undo = main.action("mUndo");
    QAction* redo = main.action("mRedo");
    ASSERT_NE(redo, nullptr);
    // Opening a form is not a step that can be undone, so both actions start disabled.
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    designer->selectControlById(1002);
    QTest::keyClick(designer, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(ButtonField(3), "41");
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    undo->trigger();
    EXPECT_EQ(form->child(1).text(), Button);
    // One undo empties the history, which shows that selecting the button added no step of its
    // own.
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    redo->trigger();
    EXPECT_EQ(ButtonField(3), "41");
    // Each pass undoes and then redoes the same move, ending at 41 again, so the second key
    // combination starts from the same state as the first.
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}) {
        QTest::keyClick(designer, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(form->child(1).text(), Button);
        QTest::keyClick(designer, keys.key(), keys.keyboardModifiers());
        EXPECT_EQ(ButtonField(3), "41");
    }
    designer->closeDesigner();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
}

TEST_F(TfFormTest, RebuildFollowsTheNewZoom) {
    Open(1);
    // The form is already open at zoom 1; rebuild() must resize window, picture and designer
    // together without opening it again.
    window.rebuild({.grid = true, .redFrame = false, .zoom = 3});
    EXPECT_EQ(window.size(), QSize(508, 508));
    EXPECT_EQ(window.picture().size(), QSize(508, 508));
    EXPECT_EQ(window.designer()->zoom(), 3);
}

TEST(QtPictureLoaderTest, ReadsPicturesOpaqueAndRefusesWhatIsNone) {
    test::TempDir dir;
    QImage image(3, 2, QImage::Format_ARGB32);
    // Alpha 128 makes the fill half transparent, so the opaque alpha expected below must come from
    // the loader. The one pixel set apart sits in the last column and row, where swapped
    // coordinates would miss it.
    image.fill(QColor(10, 20, 30, 128));
    image.setPixel(2, 1, qRgb(200, 100, 50));
    const std::string png = (dir / "p.png").string();
    ASSERT_TRUE(image.save(QString::fromStdString(png)));
    // The text begins with the BMP signature, so a check of the first two bytes alone would let it
    // through.
    test::WriteFile(dir / "not.bmp", "BM but no picture");

    QtPictureLoader loader;
    const std::optional<Canvas> picture = loader.load(png);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 3);
    EXPECT_EQ(picture->height(), 2);
    EXPECT_EQ(picture->pixel(2, 1), Rgb(200, 100, 50));
    // The top byte of a pixel is its alpha.
    EXPECT_EQ(picture->pixel(0, 0) >> 24, 0xFFu);
    EXPECT_FALSE(loader.load((dir / "not.bmp").string()));
    EXPECT_FALSE(loader.load((dir / "missing.png").string()));
}

// Qt would wait for ever for a writer on a FIFO.
TEST(QtPictureLoaderTest, RefusesWhatIsNotARegularFileWithoutOpeningIt) {
    test::TempDir dir;
    const test::WatchedFifo fifo(dir / "pipe.bmp");
    ASSERT_TRUE(fifo.created());
    std::filesystem::create_directory(dir / "folder.png");
    QtPictureLoader loader;
    // The pipe and the folder carry picture suffixes, so the name cannot be what gets them
    // refused. Reading /dev/zero would never reach an end.
    for (const std::string& path :
         {fifo.path().string(), (dir / "folder.png").string(), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(loader.load(path));
    }
    // A refusal alone is not enough: the pipe must not have been opened even for a moment.
    EXPECT_FALSE(fifo.wasOpened());
}

} // namespace
} // namespace quillane::ui
