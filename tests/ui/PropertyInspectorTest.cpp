/*
 * Drives a property inspector widget through its value grid, cell buttons, drop-down list and
 * controls list, then checks both what the grid shows and what is stored in the edited element.
 * Dialogs and the beep are replaced by callbacks that record their calls and return answers a test
 * sets beforehand. Most tests show an element, select a row by its caption, act on the cell and
 * read back the cell, the element and the changes the fake editor recorded. The last test stands
 * apart and looks for the inspector inside the project window.
 */
#include "ui/project/PropertyInspector.h"

#include "core/designer/PropertyTestSupport.h"
#include "support/RecordingReporter.h"
#include "ui/project/TfProject.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

class PropertyInspectorTest : public ::testing::Test {
protected:
    // The callbacks read the answer members when they are called, so a test can change an answer
    // between two calls. The widget has to be shown because Qt reports children of a hidden window
    // as not visible, which the visibility checks depend on. The order of the elements, form then
    // button, is the order of the controls list: index 0 is the form, index 1 the button.
    PropertyInspectorTest() {
        OptionsSettings options;
        options.resourceId = false;
        options.bmpPath = false;
        inspector.setOptions(options);
        PropertyDialogs dialogs;
        dialogs.choosePicture = [this](const QString& directory, const QString& fileName) {
            pictureRequests.append(directory + "|" + fileName);
            return pictureAnswer;
        };
        dialogs.editLines = [this](const QPoint& topLeft, const QString& lines) {
            memoAt = topLeft;
            editedLines = lines;
            return linesAnswer;
        };
        dialogs.editTransparency = [this](const QString&) { return transparencyAnswer; };
        dialogs.beep = [this] { ++beeps; };
        inspector.setDialogs(dialogs);
        data.project.directory = "/work/game";
        editor.elements = {&form, &button};
        inspector.resize(300, 500);
        inspector.show();
        inspector.controlListChanged(&editor);
    }
    QTableWidget* grid() { return inspector.grid(); }
    // Finds rows by caption, so tests don't depend on row order. An unknown caption records a
    // failure without stopping the test, which goes on with row 0.
    int row(const QString& caption) {
        for (int i = 0; i < grid()->rowCount(); ++i)
            if (grid()->item(i, 0)->text() == caption)
                return i;
        ADD_FAILURE() << "no row " << caption.toStdString();
        return 0;
    }
    QString cell(const QString& caption) { return grid()->item(row(caption), 1)->text(); }
    void select(const QString& caption) { grid()->setCurrentCell(row(caption), 1); }
    // The point is in viewport coordinates, so mouse events using it must be sent to the grid's
    // viewport and not to the grid itself.
    QPoint cellCentre(const QString& caption) {
        return grid()->visualItemRect(grid()->item(row(caption), 1)).center();
    }
    // Edits are written into the passed element itself, which is why tests read `button` or `form`
    // directly after a change.
    void show(CONTROL& element) { inspector.showElement(editor, element, element.kind); }

    // Members are built in this order and destroyed in reverse: the reporter is installed before
    // the inspector exists and outlives it, as do the project, the editor and the two elements the
    // inspector works on.
    test::RecordingReporter reporter;
    test::PropertyProject data;
    test::FakeElementEditor editor;
    CONTROL form = test::FormElement();
    CONTROL button = test::ButtonElement();
    PropertyInspector inspector{data.project};
    QStringList pictureRequests;
    QString pictureAnswer;
    QPoint memoAt;
    QString editedLines;
    // No value stands for a dialog that was cancelled, which differs from an answer such as
    // "(None)" that is stored as text.
    std::optional<QString> linesAnswer;
    std::optional<QString> transparencyAnswer;
    int beeps = 0;
};

TEST_F(PropertyInspectorTest, ShowsCaptionsAndValuesInTwoEqualColumns) {
    show(form);
    ASSERT_EQ(grid()->rowCount(), 14);
    EXPECT_EQ(grid()->item(0, 0)->text(), "Object Identifier");
    EXPECT_EQ(grid()->item(0, 1)->text(), "Main");
    EXPECT_EQ(cell("Frame"), "Double");
    EXPECT_EQ(cell("Default Button ID"), "OK");
    EXPECT_EQ(grid()->rowHeight(0), 17);
    EXPECT_EQ(grid()->item(0, 0)->flags() & Qt::ItemIsEditable, Qt::ItemFlags());
    // An odd viewport width can't be halved exactly, so the columns may differ by one pixel: 299
    // gives 149 and 150. Their sum must still fill the viewport.
    EXPECT_LE(std::abs(grid()->columnWidth(0) - grid()->columnWidth(1)), 1);
    EXPECT_EQ(grid()->columnWidth(0) + grid()->columnWidth(1), grid()->viewport()->width());
}

TEST_F(PropertyInspectorTest, EnterInTheEditorCommitsTheIdentifier) {
    show(button);
    select("Object Identifier");
    grid()->editItem(grid()->currentItem());
    auto* edit = grid()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // Spaces are dropped on commit, so this is stored as "MyButton2". The cell is then rewritten
    // with the stored form, yet the editor must hear of one change only.
    edit->setText("My Button 2");
    QTest::keyClick(edit, Qt::Key_Return);
    // The delegate commits through a queued call.
    QApplication::processEvents();
    EXPECT_EQ(cell("Object Identifier"), "MyButton2");
    EXPECT_EQ(button.name, "MyButton2");
    EXPECT_TRUE(data.project.idsChanged);
    EXPECT_EQ(inspector.controls()->currentText(), "1005,MyButton2 (Button)");
    EXPECT_EQ(editor.changed.size(), 1u);
}

TEST_F(PropertyInspectorTest, ANonNumberBeepsAndShowsThePreviousValue) {
    show(button);
    // Setting the item's text goes through the same change handling as a typed value, without
    // opening an editor.
    grid()->item(row("Left Origin"), 1)->setText("12a");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(cell("Left Origin"), "40");
    EXPECT_TRUE(editor.changed.empty());
    // An unknown font name also brings back the old value, but silently: the count stays at the
    // one beep from "12a".
    grid()->item(row("Font"), 1)->setText("Huge");
    EXPECT_EQ(cell("Font"), "Standard");
    EXPECT_EQ(beeps, 1);
}

TEST_F(PropertyInspectorTest, TheCurrentCellGetsTheButtonOfItsRow) {
    show(button);
    struct Case {
        const char* caption;
        bool dropDown;
        bool dialog;
    };
    for (const Case& c : {Case{"Left Origin", false, false}, Case{"Font", true, false},
                          Case{"Graphic Up", true, false}, Case{"Label Text", false, false}}) {
        select(c.caption);
        EXPECT_EQ(inspector.dropDownButton()->isVisible(), c.dropDown) << c.caption;
        EXPECT_EQ(inspector.dialogButton()->isVisible(), c.dialog) << c.caption;
    }
    select("Font");
    const QRect cellRect = grid()->visualItemRect(grid()->item(row("Font"), 1));
    // QRect::right() is the last pixel inside the cell, so starting 16 to its left makes the 17
    // pixel wide button end flush with the cell: with right at 299 it covers 283 to 299.
    EXPECT_EQ(inspector.dropDownButton()->geometry(),
              QRect(cellRect.right() - 16, cellRect.top(), 17, 17));
    EXPECT_EQ(inspector.dropDownButton()->toolTip(),
              "Double click on edit field to change properties");

    // The button kind depends on the element as well as the caption: "Label Text" had no button on
    // a button element but opens a dialog on a label.
    CONTROL label;
    label.kind = KindLabel;
    show(label);
    select("Label Text");
    EXPECT_TRUE(inspector.dialogButton()->isVisible());
    inspector.hideCellControls();
    EXPECT_FALSE(inspector.dialogButton()->isVisible());
}

TEST_F(PropertyInspectorTest, DropDownPreselectsAndAClickedEntryIsStored) {
    button.font = 1;
    show(button);
    select("Font");
    inspector.toggleDropDown();
    QListWidget* list = inspector.dropDownList();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 9);
    EXPECT_EQ(list->item(8)->text(), "BigFont (130)");
    EXPECT_EQ(list->currentRow(), 1);
    const QRect cellRect = grid()->visualItemRect(grid()->item(row("Font"), 1));
    EXPECT_EQ(list->geometry().top(), cellRect.bottom() + 1);
    EXPECT_LE(list->geometry().bottom(), grid()->viewport()->height());

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(cell("Font"), "Large");
    EXPECT_EQ(button.font, 2);

    // The first call opens the list again and the second closes it.
    inspector.toggleDropDown();
    inspector.toggleDropDown();
    EXPECT_FALSE(list->isVisible());
}

TEST_F(PropertyInspectorTest, ALongListIsCutToEndInsideTheGrid) {
    // All 40 bitmaps have the same name and number, and each still gets its own entry; two further
    // entries make 42.
    for (int i = 0; i < 40; ++i)
        data.addResource(SectionBitmaps, "Art", "100");
    show(button);
    select("Graphic Down");
    inspector.toggleDropDown();
    QListWidget* list = inspector.dropDownList();
    ASSERT_EQ(list->count(), 42);
    EXPECT_LE(list->geometry().bottom(), grid()->viewport()->height());
    EXPECT_LT(list->height(), 42 * list->sizeHintForRow(0));
}

TEST_F(PropertyInspectorTest, DoubleClickOnTheCurrentCellCyclesTheFrame) {
    show(form);
    select("Frame");
    QWidget* cells = grid()->viewport();
    // The form starts at "Double", so one step wraps round to "No Frame". The single click before
    // it must not change the value, hence one recorded change for both.
    QTest::mouseClick(cells, Qt::LeftButton, {}, cellCentre("Frame"));
    QTest::mouseDClick(cells, Qt::LeftButton, {}, cellCentre("Frame"));
    EXPECT_EQ(cell("Frame"), "No Frame");
    EXPECT_EQ(form.frameWidth, 0);
    EXPECT_EQ(editor.changed.size(), 1u);
}

// Kept outside the test because a Qt message handler is a plain function pointer and can't capture
// anything. Being shared, it is cleared before use.
QStringList qtWarnings;

// Ignores the message type, so any Qt output while it is installed fails the test, not just
// warnings.
void RecordQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    qtWarnings << message;
}

// A click on the current cell arms the view's own delayed edit; the double click that
// follows opens the cell's editor without the view refusing ("edit: editing failed").
TEST_F(PropertyInspectorTest, DoubleClickOnATextCellOpensItsEditor) {
    show(button);
    select("Left Origin");
    QWidget* cells = grid()->viewport();
    qtWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordQtMessage);
    QTest::mouseClick(cells, Qt::LeftButton, {}, cellCentre("Left Origin"));
    QTest::mouseDClick(cells, Qt::LeftButton, {}, cellCentre("Left Origin"));
    // Runs events still queued by the clicks while the handler is installed, so that their
    // messages are caught too.
    QApplication::processEvents();
    // Restored before the checks, since a failing ASSERT leaves the test at once and would keep
    // the handler in place for later tests.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(qtWarnings.isEmpty()) << qtWarnings.join('\n').toStdString();
    auto* edit = grid()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), "40");
}

TEST_F(PropertyInspectorTest, PictureDialogStoresOnlyTheFileNameWithBmpPathOff) {
    CONTROL bitmap;
    bitmap.kind = ElementBitmap;
    bitmap.pictures[0] = "old.bmp";
    show(bitmap);
    select("Picture BW");
    EXPECT_TRUE(inspector.dialogButton()->isVisible());
    pictureAnswer = "/work/art/logo.bmp";
    inspector.dialogButton()->click();
    EXPECT_EQ(pictureRequests, QStringList{"/work/game|old.bmp"});
    EXPECT_EQ(cell("Picture BW"), "logo.bmp");
    EXPECT_EQ(bitmap.pictures[0], "logo.bmp");

    // An empty answer means no file was chosen and leaves the stored picture alone.
    pictureAnswer.clear();
    inspector.openCellDialog();
    EXPECT_EQ(bitmap.pictures[0], "logo.bmp");
}

TEST_F(PropertyInspectorTest, LinesAndTransparencyDialogsFillTheCell) {
    CONTROL list;
    list.kind = KindList;
    list.items = "a,\"b c\"";
    show(list);
    select("List Items");
    linesAnswer = "one,\"two words\"";
    inspector.openCellDialog();
    EXPECT_EQ(editedLines, "a,\"b c\"");
    // One pixel left of the cell, one row below its top.
    const QRect shown = grid()->visualItemRect(grid()->item(row("List Items"), 1));
    EXPECT_EQ(memoAt, grid()->viewport()->mapToGlobal(shown.topLeft() + QPoint(-1, 17)));
    EXPECT_EQ(list.items, "one,\"two words\"");
    linesAnswer = "(None)";
    inspector.openCellDialog();
    EXPECT_EQ(cell("List Items"), "(None)");
    linesAnswer.reset();
    // Forgets the changes of the two accepted answers, so the check below sees only the cancelled
    // dialog.
    editor.changed.clear();
    inspector.openCellDialog();
    EXPECT_EQ(list.items, "(None)");
    EXPECT_TRUE(editor.changed.empty());

    CONTROL bitmap;
    bitmap.kind = ElementBitmap;
    bitmap.transparency = "(None)";
    show(bitmap);
    select("Transparent");
    // Surrounding blanks are trimmed before storing; those between the numbers stay.
    transparencyAnswer = " 255 0 0 ";
    inspector.openCellDialog();
    EXPECT_EQ(bitmap.transparency, "255 0 0");
}

TEST_F(PropertyInspectorTest, ControlsListSelectsAndIsHiddenWithoutADesigner) {
    show(button);
    QComboBox* controls = inspector.controls();
    EXPECT_TRUE(controls->isVisible());
    ASSERT_EQ(controls->count(), 2);
    EXPECT_EQ(controls->currentIndex(), 1);
    // Emitted by hand because QComboBox sends this signal only for a user's choice, not when code
    // sets the index. Index 0 is the form, whose ID 1004 the editor is asked to select.
    emit controls->activated(0);
    EXPECT_EQ(editor.selected, std::vector<int>{1004});

    inspector.clearElement();
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_FALSE(inspector.dropDownButton()->isVisible());
    inspector.controlListChanged(nullptr);
    EXPECT_FALSE(controls->isVisible());
    EXPECT_EQ(controls->count(), 0);
}

// Typed characters of the Palm set are stored as their Palm bytes and shown back as typed;
// picture cells are file paths and keep the file system's encoding.
TEST_F(PropertyInspectorTest, CellsHoldPalmTextAndPicturePaths) {
    show(button);
    const QString typed = QString::fromUtf8("5\u20AC \u201CHi\u201D\u2026\u2122 \u2663");
    grid()->item(row("Label Text"), 1)->setText(typed);
    EXPECT_EQ(button.text, "5\x80 \x93Hi\x94\x85\x99 \x8E");
    EXPECT_EQ(cell("Label Text"), typed);
    // A character outside the Palm set is stored as a single question mark, not as its UTF-8
    // bytes.
    grid()->item(row("Label Text"), 1)->setText(QString::fromUtf8("\u4E2D"));
    EXPECT_EQ(button.text, "?");

    CONTROL bitmap;
    bitmap.kind = ElementBitmap;
    // The two bytes C3 A9 are one é in UTF-8; read as Palm text they would show as two characters.
    bitmap.pictures[0] = "caf\xC3\xA9.bmp";
    show(bitmap);
    EXPECT_EQ(cell("Picture BW"), QString::fromUtf8("caf\u00E9.bmp"));
    grid()->item(row("Picture BW"), 1)->setText(QString::fromUtf8("\u00E9t\u00E9.bmp"));
    EXPECT_EQ(bitmap.pictures[0], "\xC3\xA9t\xC3\xA9.bmp");
}

TEST(PropertyInspectorPageTest, IsTheProjectWindowsPropertiesPage) {
    TfProject window;
    auto* pages = window.findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(1), "Properties");
    // Compares pointers: the page has to be the very inspector the window hands out, not another
    // of the same type.
    EXPECT_EQ(pages->widget(1), window.inspector());
}

} // namespace
} // namespace quillane::ui
