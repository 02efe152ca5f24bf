/*
 * Checks what each editor key and typed character does to the text, caret, selection, bookmarks
 * and error line. Most tests build a TextModel, place the caret or a selection, send one key
 * through Press and compare the result. Press uses a throwaway clipboard, so tests that look at
 * the clipboard call EditorKeyDown with their own. Columns are screen columns: a tab fills up to
 * the next multiple of four, and the caret may stand past the line end, in virtual space. An edit
 * that would pass MaxLineColumns is refused whole.
 */
#include "EditorKeyPress.h"
#include "core/editor/TextColumns.h"

#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

TEST(CtrlT, DeletesByTheKindOfCharacterAtTheCaret) {
    struct Case {
        const char* text;
        int column;
        const char* after;
    };
    const Case cases[] = {
        {"foo  bar", 0, "bar"},    // a word and the spaces after it
        {"foo  bar", 1, "fbar"},   // the rest of the word
        {"foo  bar", 3, "foobar"}, // a run of spaces
        {"x_1 = 2", 0, "= 2"},     // underscores and digits are word characters
        {"a+b", 1, "ab"},          // punctuation goes alone
        {"a++b", 1, "a+b"},        // one character at a time
        {"a\t \tb", 1, "ab"},      // tabs are spaces
        {"foo\tbar", 0, "bar"},    // the tab after a word goes with it
        {"\xe9t\xe9", 0, "t\xe9"}, // a Palm letter is not a word character
        {"ab\ncd", 2, "abcd"},     // at the line end the next line joins
        {"ab\ncd", 5, "ab   cd"},  // from virtual space the line is padded first
        {"ab", 2, "ab"},           // nothing follows the last line
    };
    for (const Case& c : cases) {
        TextModel model = ModelWith(c.text);
        model.MoveCaret(0, c.column);
        EXPECT_TRUE(Press(model, EditorKey::Letter, Ctrl, 'T'));
        EXPECT_EQ(model.storage().text(), c.after) << c.text << " at " << c.column;
        // The caret keeps its column in each case, even from virtual space: in "ab" at column 5
        // three spaces are added, and "cd" then joins right at the caret.
        EXPECT_EQ(model.caretTextColumn(), c.column) << c.text;
    }
}

TEST(CtrlT, DropsTheSelectionInsteadOfDeletingIt) {
    TextModel model = ModelWith("one two");
    model.SetSelection(0, 3);
    // The caret is moved last, onto "two" and away from the selected "one". Deleting the word
    // there leaves "one ", while deleting the selection would leave " two".
    model.MoveCaret(0, 4);
    Press(model, EditorKey::Letter, Ctrl, 'T');
    EXPECT_EQ(model.lineText(0), "one ");
    EXPECT_FALSE(model.hasSelection());
}

TEST(LineJoins, PassingTheLimitDoesNothing) {
    // Each half fits on a line, but the 1200 columns of both together do not. BackSpace at the
    // start of the second line and Delete or Ctrl+T at the end of the first all attempt the same
    // join.
    const std::string half(600, 'a');
    const std::string text = half + "\n" + half;
    struct Case {
        EditorKey key;
        EditorModifiers modifiers;
        char letter;
        int line;
        int column;
    };
    const Case cases[] = {{EditorKey::BackSpace, Plain, 0, 1, 0},
                          {EditorKey::Delete, Plain, 0, 0, 600},
                          {EditorKey::Letter, Ctrl, 'T', 0, 600}};
    for (const Case& c : cases) {
        TextModel model = ModelWith(text);
        model.MoveCaret(c.line, c.column);
        Press(model, c.key, c.modifiers, c.letter);
        EXPECT_EQ(model.storage().text(), text) << static_cast<int>(c.key);
        // A refused join must not mark the text as modified either.
        EXPECT_FALSE(model.modified());
    }
    // Tabs count as the columns they fill.
    TextModel tabbed = ModelWith(std::string(10, 'a') + "\n" + std::string(255, '\t'));
    // Joined, this would be only 265 characters but 1028 columns: the first tab fills from 10 to
    // 12 and the other 254 take four each.
    tabbed.MoveCaret(0, 10);
    Press(tabbed, EditorKey::Delete);
    EXPECT_EQ(tabbed.lineCount(), 2);
}

TEST(Delete, DeletesAtTheCaretOrJoinsTheNextLine) {
    struct Case {
        const char* text;
        int column;
        const char* after;
        // The caret moves only when it stood inside a tab. In "a\tb" the tab covers columns 1 to
        // 3, so deleting it from column 2 puts the caret back to column 1.
        int caretColumn;
    };
    const Case cases[] = {
        {"abc", 1, "ac", 1},      {"a\tb", 2, "ab", 1}, // inside a tab the tab goes
        {"ab\ncd", 2, "abcd", 2}, {"ab\ncd", 4, "ab  cd", 4}, {"ab\n\tcd", 2, "ab\tcd", 2},
    };
    for (const Case& c : cases) {
        TextModel model = ModelWith(c.text);
        model.MoveCaret(0, c.column);
        Press(model, EditorKey::Delete);
        EXPECT_EQ(model.storage().text(), c.after) << c.text;
        EXPECT_EQ(model.caretTextColumn(), c.caretColumn) << c.text;
    }
}

TEST(Delete, JoinMovesTheBookmarksBelow) {
    TextModel model = ModelWith(Lines(5));
    model.ToggleBookmark(3);
    model.MoveCaret(1, 6);
    Press(model, EditorKey::Delete);
    EXPECT_EQ(model.lineText(1), "line 1line 2");
    EXPECT_TRUE(model.HasBookmark(2));
    EXPECT_FALSE(model.HasBookmark(3));
    model.Undo();
    EXPECT_EQ(model.lineCount(), 5);
}

TEST(Delete, ShiftCutsAndCtrlIsNoCommand) {
    FakeClipboard clipboard;
    TextModel model = ModelWith("one two");
    model.SetSelection(0, 4);
    EXPECT_TRUE(EditorKeyDown(model, clipboard, EditorKey::Delete, Shift));
    EXPECT_EQ(model.lineText(0), "two");
    EXPECT_EQ(clipboard.held, "one ");
    // A key that is no command returns false and must leave the text alone.
    EXPECT_FALSE(EditorKeyDown(model, clipboard, EditorKey::Delete, Ctrl));
    EXPECT_EQ(model.lineText(0), "two");
}

TEST(Tab, SpacesToTheNextStopInInsertMode) {
    struct Case {
        const char* text;
        int column;
        bool insert;
        const char* after;
        int caretColumn;
    };
    // The spaces reach up to the next stop, not a fixed number: from column 5 three are added to
    // get to 8. From column 2 inside the tab of "a\tb" they start at column 1, where the tab
    // begins, and end at 4.
    const Case cases[] = {
        {"ab", 0, true, "    ab", 4},
        {"abcde", 5, true, "abcde   ", 8},
        {"abcd", 2, true, "ab  cd", 4},
        {"ab", 6, true, "ab      ", 8},  // padded from virtual space
        {"a\tb", 2, true, "a   \tb", 4}, // inside a tab: before the tab
        {"abcd", 1, false, "abcd", 4},   // overwrite mode only moves
    };
    for (const Case& c : cases) {
        TextModel model = ModelWith(c.text);
        model.setInsertMode(c.insert);
        model.MoveCaret(0, c.column);
        EXPECT_TRUE(Press(model, EditorKey::Tab));
        EXPECT_EQ(model.lineText(0), c.after) << c.text << " " << c.column;
        EXPECT_EQ(model.caretTextColumn(), c.caretColumn) << c.text << " " << c.column;
        // Overwrite mode only moves the caret, so the text counts as modified just in the insert
        // cases.
        EXPECT_EQ(model.modified(), c.insert);
    }
}

TEST(Tab, KeepsTheLineLimit) {
    // Four spaces at column 0 would make the line one column too long. The key is refused in
    // overwrite mode as well, where the caret would otherwise have moved to column 4.
    const std::string nearlyFull(MaxLineColumns - 3, 'a');
    for (const bool insert : {true, false}) {
        TextModel model = ModelWith(nearlyFull);
        model.setInsertMode(insert);
        Press(model, EditorKey::Tab);
        EXPECT_EQ(model.lineText(0), nearlyFull);
        EXPECT_EQ(model.caretTextColumn(), 0);
    }
    TextModel farOut = ModelWith("");
    // The next stop lies beyond the limit, so not even the padding up to the caret may be added.
    farOut.MoveCaret(0, MaxLineColumns);
    Press(farOut, EditorKey::Tab);
    EXPECT_EQ(farOut.lineText(0), "");
}

TEST(Tab, ReplacesTheSelection) {
    TextModel model = ModelWith("abcd");
    // With "bc" gone the caret is at column 1, and three spaces lead to the stop at 4.
    model.SetSelection(1, 3);
    Press(model, EditorKey::Tab);
    EXPECT_EQ(model.lineText(0), "a   d");
}

TEST(CtrlN, InsertsAnEmptyLineAtTheCaretRow) {
    TextModel model = ModelWith(Lines(4));
    model.ToggleBookmark(0);
    model.ToggleBookmark(1);
    model.ToggleBookmark(3);
    model.MoveCaret(1, 3);
    model.SetSelection(0, 2);
    EXPECT_TRUE(Press(model, EditorKey::Letter, Ctrl, 'N'));
    EXPECT_EQ(model.storage().text(), "\nne 0\nline 1\nline 2\nline 3");
    EXPECT_EQ(model.caretLine(), 0); // at the start of the deleted selection
    EXPECT_TRUE(model.HasBookmark(1));
    EXPECT_TRUE(model.HasBookmark(2));
    EXPECT_TRUE(model.HasBookmark(4));
    EXPECT_FALSE(model.HasBookmark(0));

    TextModel plain = ModelWith(Lines(3));
    plain.MoveCaret(2, 4);
    Press(plain, EditorKey::Letter, Ctrl, 'N');
    EXPECT_EQ(plain.lineText(2), "");
    EXPECT_EQ(plain.lineText(3), "line 2");
    EXPECT_EQ(plain.caretLine(), 2);
    EXPECT_EQ(plain.caretTextColumn(), 0);
}

TEST(CtrlY, DeletesTheCaretLine) {
    struct Case {
        int line;
        const char* after;
        int lineCount;
    };
    const Case cases[] = {{0, "line 1\nline 2", 2},
                          {1, "line 0\nline 2", 2},
                          {2, "line 0\nline 1\n", 3}}; // the last line stays, empty
    for (const Case& c : cases) {
        TextModel model = ModelWith(Lines(3));
        model.MoveCaret(c.line, 4);
        model.SetSelection(0, 3);
        EXPECT_TRUE(Press(model, EditorKey::Letter, Ctrl, 'Y'));
        EXPECT_EQ(model.storage().text(), c.after) << c.line;
        EXPECT_EQ(model.lineCount(), c.lineCount);
        // The line number stays the same, so the caret now stands on the line that followed the
        // deleted one, or on the emptied last line.
        EXPECT_EQ(model.caretLine(), c.line);
        EXPECT_EQ(model.caretTextColumn(), 0);
        EXPECT_FALSE(model.hasSelection());
    }
}

TEST(CtrlY, BookmarkOfTheDeletedLineStaysOnItsNumber) {
    TextModel model = ModelWith(Lines(5));
    model.ToggleBookmark(1);
    model.ToggleBookmark(3);
    model.MoveCaret(1, 0);
    Press(model, EditorKey::Letter, Ctrl, 'Y');
    EXPECT_TRUE(model.HasBookmark(1));
    EXPECT_TRUE(model.HasBookmark(2));
    EXPECT_FALSE(model.HasBookmark(3));
}

TEST(Keys, OtherLettersAndAltFormsAreNoCommands) {
    TextModel model = ModelWith("abc");
    EXPECT_FALSE(Press(model, EditorKey::Letter, Ctrl, 'Q'));
    // Without Ctrl a letter is no command; text comes in through EditorCharTyped.
    EXPECT_FALSE(Press(model, EditorKey::Letter, Plain, 'T'));
    EXPECT_FALSE(Press(model, EditorKey::Letter, Alt, 'Y'));
    EXPECT_FALSE(Press(model, EditorKey::Right, Alt));
    EXPECT_EQ(model.storage().text(), "abc");
    EXPECT_EQ(model.caretTextColumn(), 0);
}

TEST(Keys, EveryKeyClearsTheErrorLine) {
    TextModel model = ModelWith(Lines(10));
    model.GotoLine(4);
    EXPECT_EQ(model.errorLine(), 5);
    // Ctrl+Q does nothing else, so the error line has to be cleared before it is known whether the
    // key is a command.
    Press(model, EditorKey::Letter, Ctrl, 'Q');
    EXPECT_EQ(model.errorLine(), 0);
}

TEST(Keys, AltBackSpaceUndoesAndEscapeDropsTheSelection) {
    TextModel model = ModelWith("abc");
    model.MoveCaret(0, 3);
    TypeText(model, "de");
    Press(model, EditorKey::BackSpace, Alt);
    EXPECT_EQ(model.lineText(0), "abc");
    // The first undo takes back both typed letters in one step. The second undoes that undo and
    // brings them back.
    Press(model, EditorKey::BackSpace, Alt);
    EXPECT_EQ(model.lineText(0), "abcde");
    model.SetSelection(0, 2);
    Press(model, EditorKey::Escape);
    EXPECT_FALSE(model.hasSelection());
    EXPECT_EQ(model.lineText(0), "abcde");
}

TEST(Keys, InsertTogglesModePastesAndCopies) {
    FakeClipboard clipboard;
    TextModel model = ModelWith("abc");
    EXPECT_TRUE(EditorKeyDown(model, clipboard, EditorKey::Insert, Plain));
    EXPECT_FALSE(model.insertMode());
    EXPECT_TRUE(model.TakeDirty().caretLine); // the caret changes its shape
    EditorKeyDown(model, clipboard, EditorKey::Insert, Plain);
    EXPECT_TRUE(model.insertMode());
    model.SetSelection(0, 2);
    EditorKeyDown(model, clipboard, EditorKey::Insert, Ctrl);
    EXPECT_EQ(clipboard.held, "ab");
    EXPECT_EQ(model.lineText(0), "abc");
    // Pasting "ab" over the selected "ab" leaves the text equal, so the caret at column 2 is
    // checked too. With Ctrl or Shift the key must not toggle the insert mode.
    EditorKeyDown(model, clipboard, EditorKey::Insert, Shift);
    EXPECT_EQ(model.lineText(0), "abc");
    EXPECT_EQ(model.caretTextColumn(), 2);
    EXPECT_TRUE(model.insertMode());
}

TEST(Keys, EnterReplacesTheSelection) {
    TextModel model = ModelWith("abcd");
    model.SetSelection(1, 3);
    EXPECT_TRUE(Press(model, EditorKey::Enter));
    EXPECT_EQ(model.storage().text(), "a\nd");
    EXPECT_FALSE(Press(model, EditorKey::Enter, Ctrl));
    EXPECT_EQ(model.lineCount(), 2);
}

TEST(CharTyped, DeletesTheSelectionAndClearsTheErrorLine) {
    TextModel model = ModelWith("hello\nworld");
    // GotoLine sets the error line that typing has to clear; without it the check for 0 would
    // prove nothing.
    model.GotoLine(1);
    model.SetSelection(0, 5);
    EditorCharTyped(model, 'J');
    EXPECT_EQ(model.storage().text(), "J\nworld");
    EXPECT_EQ(model.errorLine(), 0);
    EXPECT_EQ(model.caretTextColumn(), 1);
}

TEST(CharTyped, ControlCodesLeaveTheSelection) {
    TextModel model = ModelWith("hello");
    model.SetSelection(0, 5);
    // Ctrl with a letter also yields a control code, such as 20 for T and 25 for Y. These, Tab and
    // Enter are handled as key presses, so as characters they must not replace the selection.
    for (const unsigned char code : {3, 9, 13, 20, 25}) {
        EditorCharTyped(model, code);
    }
    EXPECT_EQ(model.lineText(0), "hello");
    EXPECT_TRUE(model.hasSelection());
    // A code above 127 is text. Held in a signed char it would be negative and could be mistaken
    // for a control code.
    EditorCharTyped(model, 0xe9);
    EXPECT_EQ(model.lineText(0), "\xe9");
}

TEST(CharTyped, VirtualSpaceAndTheLimit) {
    TextModel model = ModelWith("hello");
    model.MoveCaret(0, 10);
    EditorCharTyped(model, 'x');
    EXPECT_EQ(model.lineText(0), "hello     x");
    // Typing far out in virtual space would pass the line limit.
    TextModel far = ModelWith("");
    far.MoveCaret(0, MaxLineColumns);
    EditorCharTyped(far, 'x');
    EXPECT_EQ(far.lineText(0), "");
    // The limit is inclusive: one column earlier the character ends exactly at MaxLineColumns and
    // is accepted, together with all the padding before it.
    far.MoveCaret(0, MaxLineColumns - 1);
    EditorCharTyped(far, 'x');
    EXPECT_EQ(far.lineColumns(0), MaxLineColumns);
}

} // namespace
} // namespace quillane
