/*
 * Drives the font viewer with mouse clicks and keys: characters clicked in the grid or typed as
 * escapes collect in a buffer, the status line shows them decoded, and Copy puts the escaped text
 * on the clipboard. The TfFontTest cases build the viewer directly over an empty project's fonts,
 * after the built-in fonts have been loaded once for the suite. The session test opens it from the
 * running IDE, where a custom font joins the list. Window places go through an ini file, so one
 * viewer can save what the next one loads.
 */
#include "ui/designer/TfFont.h"

#include "core/designer/BuiltInFonts.h"
#include "core/designer/CustomFontTable.h"
#include "core/project/ProjectLines.h"
#include "core/project/Sections.h"
#include "core/shell/IniFile.h"
#include "core/shell/WindowPositions.h"
#include "support/TempDir.h"
#include "ui/resedit/SampleSessionTest.h"
#include "ui/resedit/WhenModal.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

constexpr Colour Form = Rgb(0xE0, 0xF0, 0xD0);

// The point in the middle of a character's cell, in the grid's own coordinates.
QPoint CellCentre(const TfFont& viewer, int code) {
    // The cell comes from the viewer's present layout, so the point must be computed again after
    // another font is chosen.
    const Rect cell = viewer.cells().cell(code);
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

class TfFontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadBuiltInFonts(QUILLANE_DATA_DIR)); }
    // The store works on the ini file and the ini file on the directory, so the members must stay
    // declared in this order.
    TfFontTest() : ini(dir / "quillane.ini"), positions(ini) {}

    test::TempDir dir;
    IniFile ini;
    IniWindowPositionStore positions;
};

TEST_F(TfFontTest, ClickingCellsBuildsTheBufferAndCopyTakesIt) {
    TfFont viewer(BuildFontList(ProjectTree{}), Form, &positions);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    EXPECT_EQ(viewer.windowTitle(), "Font");
    EXPECT_GE(viewer.width(), FontViewerMinWidth);
    EXPECT_GE(viewer.height(), FontViewerMinHeight);
    // A project without fonts of its own offers just the eight built-in ones.
    ASSERT_EQ(viewer.fontBox()->count(), 8);
    EXPECT_EQ(viewer.fontBox()->currentText(), "Standard");

    QTest::mouseClick(viewer.grid(), Qt::LeftButton, Qt::NoModifier, CellCentre(viewer, 'A'));
    QTest::mouseClick(viewer.grid(), Qt::LeftButton, Qt::NoModifier, CellCentre(viewer, 'B'));
    // Each character is added as a backslash and three octal digits: A is 65, octal 101, and B is
    // 66, octal 102.
    EXPECT_EQ(viewer.bufferEdit()->text(), "\\101\\102");
    EXPECT_EQ(viewer.viewer().statusText(), "AB");
    // Typing in the buffer is what the status line shows too.
    viewer.bufferEdit()->end(false);
    // With the cursor at the end and nothing selected, the escape is appended; octal 103 is 67,
    // the letter C.
    QTest::keyClicks(viewer.bufferEdit(), "\\103");
    EXPECT_EQ(viewer.viewer().statusText(), "ABC");

    // Emptied first, so that text left from earlier cannot satisfy the check.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(viewer.copyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "\\101\\102\\103");
    EXPECT_EQ(viewer.result(), QDialog::Accepted);
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(TfFontTest, ClearEmptiesTheBufferAndTheStatusLineZooms) {
    TfFont viewer(BuildFontList(ProjectTree{}), Form, &positions);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QTest::mouseClick(viewer.grid(), Qt::LeftButton, Qt::NoModifier, CellCentre(viewer, 'A'));
    QTest::mouseClick(viewer.clearButton(), Qt::LeftButton);
    EXPECT_EQ(viewer.bufferEdit()->text(), "");
    EXPECT_EQ(viewer.viewer().statusText(), StatusLineHint);

    const int standard = BuiltInFontTable[0].height;
    std::vector<int> heights;
    for (int click = 0; click < 3; ++click) {
        QTest::mouseClick(viewer.statusLine(), Qt::LeftButton);
        heights.push_back(viewer.statusLine()->height());
    }
    // Clicks step the zoom from 1 to 2, to 3 and back to 1, and the line is zoom times font height
    // plus 10. A font 11 high would give 32, 43 and 21.
    EXPECT_EQ(heights, (std::vector<int>{2 * standard + 10, 3 * standard + 10, standard + 10}));
    EXPECT_EQ(viewer.viewer().statusZoom(), 1);
    // A larger font makes a taller line.
    viewer.fontBox()->setCurrentIndex(6);
    // For built-in fonts the position in the box is also the font id.
    EXPECT_EQ(viewer.viewer().fontId(), 6);
    EXPECT_EQ(viewer.statusLine()->height(), BuiltInFontTable[6].height + 10);
}

// The viewer's place is kept in "FontPosition" with its size, never below 600 by 300.
TEST_F(TfFontTest, PositionIsKeptWithItsSize) {
    {
        // The inner scope ends this viewer's life, which writes its place to the ini file before
        // the checks below read it.
        TfFont viewer(BuildFontList(ProjectTree{}), Form, &positions);
        EXPECT_EQ(viewer.size(), QSize(FontViewerMinWidth, FontViewerMinHeight)) << "defaults";
        viewer.move(40, 30);
        viewer.resize(720, 480);
    }
    EXPECT_EQ(LoadPosition(ini, FontPositionSection), (WindowPlacement{40, 30, 720, 480}));
    TfFont again(BuildFontList(ProjectTree{}), Form, &positions);
    EXPECT_EQ(again.pos(), QPoint(40, 30));
    EXPECT_EQ(again.size(), QSize(720, 480));
}

// F12 in the running IDE opens the viewer over the project's fonts, custom ones included;
// looking at them changes nothing.
class TfFontSessionTest : public SampleSessionTest {};

TEST_F(TfFontSessionTest, F12ShowsTheProjectsFonts) {
    ApplicationSession& ide = start();
    // A snapshot of the whole project as text, compared after the viewer closes to show that
    // nothing changed.
    const std::string before = WriteProjectText(ide.project().tree);
    QAction* fonts = ide.mainWindow().action("mPilotFonts");
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(fonts->shortcut(), QKeySequence(Qt::Key_F12));
    EXPECT_TRUE(fonts->isEnabled());
    QStringList names;
    int customHeight = 0;
    // Set up before the trigger, which blocks until the viewer closes. The names compared
    // afterwards also prove that this ran, since they would otherwise be empty.
    test::WhenModal<TfFont>([&](TfFont& viewer) {
        for (int i = 0; i < viewer.fontBox()->count(); ++i)
            names << viewer.fontBox()->itemText(i);
        // Positions 0 to 7 are the built-in fonts, so 8 is the project's own, Font1028.
        viewer.fontBox()->setCurrentIndex(8);
        customHeight = viewer.statusLine()->height();
        QTest::mouseClick(viewer.grid(), Qt::LeftButton, Qt::NoModifier, CellCentre(viewer, 'H'));
        // H is 72, octal 110.
        EXPECT_EQ(viewer.bufferEdit()->text(), "\\110");
        QTest::mouseClick(viewer.closeButton(), Qt::LeftButton);
    });
    fonts->trigger();
    EXPECT_EQ(names, (QStringList{"Standard", "Bold", "Large", "Symbol", "Symbol 11", "Symbol 7",
                                  "Led", "Bold 12", "Font1028"}));
    EXPECT_EQ(customHeight, CustomTextHeight("", 1, 128) + 10);
    // A custom font of height zero would make both sides of the comparison above 10, so this makes
    // sure that the font has a real height.
    EXPECT_GT(customHeight, 10);
    EXPECT_EQ(WriteProjectText(ide.project().tree), before);
    EXPECT_FALSE(ide.project().resourcesChanged);
    EXPECT_TRUE(ide.settingsFile().hasSection(FontPositionSection));
    EXPECT_TRUE(reporter.silent());
}

} // namespace
} // namespace quillane::ui
