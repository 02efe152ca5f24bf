/*
 * These tests select, delete, replace, copy and paste text in a TextModel. A selection is an
 * anchor and an end in either order, and equal values mean there is none. Inside the model a line
 * break is one LF; text given out has CR LF, and pasted text is converted back. Deleting and
 * pasting also have to move the bookmarks and bring the caret into view, since both can add or
 * remove many lines at once.
 */
#include "EditorTestText.h"
#include "core/editor/TextColumns.h"

#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

TEST(Selection, AnchorAfterTheEndSelectsTheSameText) {
    TextModel model = ModelWith("one\ntwo\nthree");
    // Offsets 2 to 9 run from the e of "one" to the t of "three", with two breaks between.
    // Deleting them leaves "on" and "hree" on one line.
    model.SetSelection(9, 2);
    EXPECT_EQ(model.SelectedText(), "e\r\ntwo\r\nt");
    ASSERT_TRUE(model.DeleteSelection());
    EXPECT_EQ(model.storage().text(), "onhree");
    EXPECT_EQ(model.lineCount(), 1);
    EXPECT_EQ(model.caretTextColumn(), 2);
    EXPECT_FALSE(model.hasSelection());
    EXPECT_TRUE(model.modified());
}

TEST(Selection, NothingToDelete) {
    TextModel model = ModelWith("abc");
    EXPECT_FALSE(model.DeleteSelection());
    model.SetSelection(1, 1);
    EXPECT_FALSE(model.hasSelection());
    EXPECT_FALSE(model.DeleteSelection());
    EXPECT_EQ(model.SelectedText(), "");
}

TEST(Selection, SelectAllKeepsTheCaretAndSelectedTextIsLimited) {
    TextModel model = ModelWith(std::string(3000, 'q'));
    model.MoveCaret(0, 7);
    model.SelectAll();
    EXPECT_EQ(model.caretTextColumn(), 7);
    EXPECT_EQ(model.selectionEnd(), 3000u);
    // The 3000 characters are all selected, but SelectedText returns no more than its limit.
    EXPECT_EQ(model.SelectedText().size(), TextModel::SelectedTextLimit);
    model.ClearSelection();
    EXPECT_FALSE(model.hasSelection());
}

TEST(Selection, DeletingFarBelowTheWindowMakesItsLineTheTop) {
    std::string text;
    for (int i = 0; i < 60; ++i) {
        text += "line " + std::to_string(i) + "\n";
    }
    TextModel model = ModelWith(text);
    const std::size_t start = model.storage().lineStart(40);
    model.SetSelection(start, start + 3);
    ASSERT_TRUE(model.DeleteSelection());
    EXPECT_EQ(model.topLine(), 40);
    EXPECT_EQ(model.caretRow(), 0);
    EXPECT_EQ(model.lineText(40), "e 40");
}

TEST(Selection, BookmarksAfterAJoinedLine) {
    TextModel model = ModelWith("l0\nl1\nl2\nl3\nl4\nl5");
    for (const int line : {1, 2, 3, 5}) {
        model.ToggleBookmark(line);
    }
    // From the middle of line 1 to the middle of line 3: two breaks go.
    model.SetSelection(model.storage().lineStart(1) + 1, model.storage().lineStart(3) + 1);
    ASSERT_TRUE(model.DeleteSelection());
    EXPECT_EQ(model.storage().text(), "l0\nl3\nl4\nl5");
    // The joined line keeps the bookmark of the selection's last line.
    EXPECT_TRUE(model.HasBookmark(1));
    EXPECT_FALSE(model.HasBookmark(2));
    EXPECT_TRUE(model.HasBookmark(3));
    EXPECT_FALSE(model.HasBookmark(5));
}

TEST(Selection, ReplaceSelectionPutsTheCaretAfterTheNewText) {
    TextModel model = ModelWith("int count = 0;");
    // Without a selection nothing is inserted either.
    EXPECT_FALSE(model.ReplaceSelection("x"));
    model.SetSelection(4, 9);
    ASSERT_TRUE(model.ReplaceSelection("total"));
    EXPECT_EQ(model.lineText(0), "int total = 0;");
    EXPECT_EQ(model.caretTextColumn(), 9);
    EXPECT_FALSE(model.hasSelection());
    EXPECT_EQ(model.lineCount(), 1);
}

TEST(Clipboard, CopyGivesCrLfAndNothingWithoutSelection) {
    FakeClipboard clipboard;
    TextModel model = ModelWith("a\nb");
    model.CopyToClipboard(clipboard);
    // Copying without a selection must leave the clipboard untouched, not write an empty text to
    // it.
    EXPECT_FALSE(clipboard.held);
    model.SelectAll();
    model.CopyToClipboard(clipboard);
    EXPECT_EQ(clipboard.held, "a\r\nb");
}

TEST(Clipboard, PasteConvertsLineEndsAndKeepsTabs) {
    struct Case {
        const char* pasted;
        const char* text;
        int caretLine;
        int caretColumn;
    };
    const Case cases[] = {
        {"xy", "abxycd\nef", 0, 4},
        {"1\r\n2\r3\n4", "ab1\n2\n3\n4cd\nef", 3, 1},
        {"\tz", "ab\tzcd\nef", 0, 5},
        {"", "abcd\nef", 0, 2},
    };
    for (const Case& c : cases) {
        FakeClipboard clipboard;
        clipboard.held = c.pasted;
        TextModel model = ModelWith("abcd\nef");
        model.MoveCaret(0, 2);
        model.PasteFromClipboard(clipboard);
        EXPECT_EQ(model.storage().text(), c.text) << c.pasted;
        EXPECT_EQ(model.caretLine(), c.caretLine) << c.pasted;
        EXPECT_EQ(model.caretTextColumn(), c.caretColumn) << c.pasted;
    }
}

TEST(Clipboard, PasteReplacesTheSelectionPadsVirtualSpaceAndMovesBookmarks) {
    FakeClipboard clipboard;
    clipboard.held = "A\nB";
    TextModel model = ModelWith("ab\ncd\nef");
    model.ToggleBookmark(0);
    model.ToggleBookmark(2);
    // Column 4 is two past the end of "ab", so two spaces come before A. The caret is not at the
    // line start, so mark 0 stays while mark 2 moves down with its line.
    model.MoveCaret(0, 4);
    model.PasteFromClipboard(clipboard);
    EXPECT_EQ(model.storage().text(), "ab  A\nB\ncd\nef");
    EXPECT_TRUE(model.HasBookmark(0));
    EXPECT_TRUE(model.HasBookmark(3));
    model.SetSelection(0, 2);
    model.PasteFromClipboard(clipboard);
    EXPECT_EQ(model.lineText(0), "A");
    EXPECT_EQ(model.lineText(1), "B  A");
    // Undo takes back only the pasted text; the deleted "ab" does not return, as it was a record
    // of its own before the paste.
    model.Undo();
    EXPECT_EQ(model.lineText(0), "  A");
}

TEST(Clipboard, PastedLineLongerThanTheLimitIsBroken) {
    FakeClipboard clipboard;
    clipboard.held = std::string(1500, 'p');
    TextModel model = ModelWith("");
    model.PasteFromClipboard(clipboard);
    ASSERT_EQ(model.lineCount(), 2);
    // The first line takes the full 1024 columns and the remaining 476 go to the next.
    EXPECT_EQ(model.lineText(0).size(), std::size_t(MaxLineColumns));
    EXPECT_EQ(model.lineText(1).size(), 476u);
}

TEST(Clipboard, PastingManyLinesScrollsToTheCaret) {
    std::string many;
    for (int i = 0; i < 30; ++i) {
        many += "x\n";
    }
    FakeClipboard clipboard;
    clipboard.held = many;
    TextModel model = ModelWith("end");
    model.PasteFromClipboard(clipboard);
    EXPECT_EQ(model.caretLine(), 30);
    EXPECT_EQ(model.caretRow(), 19);
    EXPECT_EQ(model.topLine(), 11);
    EXPECT_EQ(model.lineText(30), "end");
}

} // namespace
} // namespace quillane
