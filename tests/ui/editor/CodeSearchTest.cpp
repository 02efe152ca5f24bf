/*
 * Drives the search and replace dialogs of the code editor the way a user would, with real clicks
 * and key strokes, and checks the resulting text, selection and caret. CodeSearch gets the editor
 * to work on from a callback and signals a failed search through another, which here counts beeps.
 * A typical test sets the text and caret, opens a dialog, fills its fields and presses a button.
 * The order matters, because opening a dialog can take its search text from the caret or the
 * selection.
 */
#include "ui/editor/CodeSearch.h"

#include "ui/editor/SearchDialog.h"
#include "ui/editor/TEditor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

class CodeSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(400, 300);
        editor->resize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Lines and columns count from 0. The refresh comes last so that the control shows the new
    // text and caret.
    void setText(const char* text, int line = 0, int column = 0) {
        editor->model().SetText(text);
        editor->model().MoveCaret(line, column);
        editor->refresh();
    }

    // The cast is unchecked, so it relies on CodeSearch handing out a SearchDialog here.
    SearchDialog& findDialog() { return *static_cast<SearchDialog*>(search.findDialog()); }
    SearchDialog& replaceDialog() { return *static_cast<SearchDialog*>(search.replaceDialog()); }
    std::string text() const { return editor->model().storage().text(); }
    std::string selected() const { return editor->model().SelectedText(); }
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Clears first because key clicks add to what the field holds. An empty text therefore leaves
    // the field empty.
    static void type(QLineEdit* edit, const QString& text) {
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    QWidget window;
    // The window is the parent and deletes the editor, so nothing here may delete it as well.
    TEditor* editor = new TEditor(&window);
    TEditor* active = editor;
    int beeps = 0;
    // Declared last, since its callbacks use active and beeps and its parent is the window; it is
    // also destroyed first. Both callbacks read the members at the time of the call, so a test can
    // switch active later.
    CodeSearch search{&window, [this] { return active; }, [this] { ++beeps; }};
};

TEST_F(CodeSearchTest, FindStartsWithTheWordAtTheCaretAndFindNextSearchesFromIt) {
    setText("int count;\ncount = 1;\nreturn count;", 0, 5);
    search.Find();
    EXPECT_TRUE(findDialog().isVisible());
    EXPECT_FALSE(findDialog().isModal());
    EXPECT_EQ(findDialog().findEdit()->text(), "count");
    click(findDialog().findNextButton());
    EXPECT_FALSE(findDialog().isVisible());
    EXPECT_EQ(editor->model().caretLine(), 1);
    EXPECT_EQ(selected(), "count");
    search.SearchAgain();
    EXPECT_EQ(editor->model().caretLine(), 2);
    EXPECT_EQ(beeps, 0);
    search.SearchAgain();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(editor->model().caretLine(), 2);
}

TEST_F(CodeSearchTest, FindStartsWithTheLastSelectedLine) {
    setText("first line\nsecond line");
    // Offsets 2 to 17 span both lines. The second line starts at offset 11, so its selected part
    // is 11 to 17, "second", and the part from the first line is dropped.
    editor->model().SetSelection(2, 17);
    search.Find();
    EXPECT_EQ(findDialog().findEdit()->text(), "second");
}

TEST_F(CodeSearchTest, WithoutTheOptionFindStartsEmptyAndSearchAgainStaysSilent) {
    setText("count count", 0, 1);
    search.setSearchTextAtCursor(false);
    search.Find();
    EXPECT_TRUE(findDialog().findEdit()->text().isEmpty());
    EXPECT_FALSE(search.canSearchAgain());
    click(findDialog().findNextButton());
    EXPECT_EQ(beeps, 0);
    EXPECT_FALSE(editor->model().hasSelection());
}

TEST_F(CodeSearchTest, TheTypedTextAndOptionsServeSearchAgainAfterCancel) {
    setText("Total total TOTAL totals");
    search.setSearchTextAtCursor(false);
    search.Find();
    type(findDialog().findEdit(), "total");
    findDialog().matchCaseBox()->setChecked(true);
    findDialog().wholeWordBox()->setChecked(true);
    click(findDialog().cancelButton());
    EXPECT_FALSE(findDialog().isVisible());
    EXPECT_TRUE(search.canSearchAgain());
    search.SearchAgain();
    // The words start at 0, 6, 12 and 18. Matching case rules out 0 and 12, and whole words rule
    // out "totals" at 18, which leaves 6.
    EXPECT_EQ(editor->model().selectionAnchor(), 6u);
    search.SearchAgain();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(findDialog().findEdit()->text(), "total");
}

TEST_F(CodeSearchTest, ReplaceSelectsTheWordAtTheCaretAndReplacesItFirst) {
    setText("x = max(a, max);\nmax = 0;", 0, 5);
    search.Replace();
    EXPECT_TRUE(replaceDialog().isVisible());
    EXPECT_FALSE(replaceDialog().isModal());
    EXPECT_EQ(replaceDialog().findEdit()->text(), "max");
    EXPECT_EQ(selected(), "max");
    type(replaceDialog().replaceEdit(), "Max");
    // With case ignored, the "Max" just put in would itself match the search text.
    replaceDialog().matchCaseBox()->setChecked(true);
    click(replaceDialog().replaceButton());
    EXPECT_EQ(text(), "x = Max(a, max);\nmax = 0;");
    // The replacement is followed by a search, so the next "max", at offset 11, is already
    // selected for the following click.
    EXPECT_EQ(editor->model().selectionAnchor(), 11u);
    EXPECT_EQ(beeps, 0);
    click(replaceDialog().replaceButton());
    // The third click replaces the last occurrence and then finds no more, which accounts for the
    // single beep.
    click(replaceDialog().replaceButton());
    EXPECT_EQ(text(), "x = Max(a, Max);\nMax = 0;");
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(replaceDialog().isVisible());
}

TEST_F(CodeSearchTest, ReplaceAllOnASelectionReplacesItAndEverythingBelow) {
    setText("a = b;\nb = a + b;\nc = b;", 1, 9);
    editor->model().SetSelection(15, 16);
    search.setSearchTextAtCursor(false);
    search.Replace();
    type(replaceDialog().findEdit(), "b");
    type(replaceDialog().replaceEdit(), "bb");
    // Restricts matches to a lone "b", so the inserted "bb" cannot match again.
    replaceDialog().wholeWordBox()->setChecked(true);
    click(replaceDialog().replaceAllButton());
    EXPECT_EQ(text(), "a = b;\nb = a + bb;\nc = bb;");
    EXPECT_EQ(beeps, 1); // the end of the text is reached
}

TEST_F(CodeSearchTest, ReplaceDialogButtonsBeepForAnEmptyText) {
    setText("abc abc");
    search.setSearchTextAtCursor(false);
    search.Replace();
    struct Case {
        const char* find;
        const char* with;
        // A pointer to the getter lets a case name its button before the dialog is asked for it.
        QPushButton* (SearchDialog::*button)() const;
    };
    const Case cases[] = {
        {"abc", "", &SearchDialog::findNextButton},
        {"", "x", &SearchDialog::findNextButton},
        {"abc", "", &SearchDialog::replaceButton},
        {"", "x", &SearchDialog::replaceAllButton},
    };
    for (const Case& c : cases) {
        // Both fields are rewritten for each case, because the dialog stays open and keeps the
        // texts of the case before.
        type(replaceDialog().findEdit(), c.find);
        type(replaceDialog().replaceEdit(), c.with);
        const int before = beeps;
        click((replaceDialog().*c.button)());
        EXPECT_EQ(beeps, before + 1) << c.find << " / " << c.with;
        EXPECT_EQ(text(), "abc abc");
        EXPECT_FALSE(editor->model().hasSelection());
    }
    type(replaceDialog().findEdit(), "abc");
    type(replaceDialog().replaceEdit(), "x");
    click(replaceDialog().findNextButton());
    EXPECT_EQ(selected(), "abc");
    EXPECT_EQ(text(), "abc abc");
}

TEST_F(CodeSearchTest, TheFindAndReplaceTextsAreTheirOwn) {
    setText("alpha beta", 0, 1);
    search.Find();
    // Moves the caret into "beta", which starts at column 6. The find dialog is still open and
    // must keep "alpha".
    setText("alpha beta", 0, 7);
    search.Replace();
    EXPECT_EQ(findDialog().findEdit()->text(), "alpha");
    EXPECT_EQ(replaceDialog().findEdit()->text(), "beta");
}

TEST_F(CodeSearchTest, WithNoPageOpenNothingHappens) {
    setText("abc abc", 0, 1);
    search.Find();
    search.Replace();
    type(replaceDialog().replaceEdit(), "x");
    // Both dialogs are open with "abc" to find by now, so the buttons would have work to do if an
    // editor were there.
    active = nullptr;
    search.Find();
    search.SearchAgain();
    search.Replace();
    click(findDialog().findNextButton());
    click(replaceDialog().findNextButton());
    click(replaceDialog().replaceAllButton());
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(text(), "abc abc");
}

} // namespace
} // namespace quillane::ui
