/*
 * These tests cover the step from a caret column to a place in the text, and what typing,
 * scrolling, undo and settings do from there. The caret is held in columns, so it can stand inside
 * a tab or beyond the line end, and the edit has to turn that into a character index. The model's
 * state is then read back through line text, caret, window offsets and the undo record. The
 * default window is 80 columns by 20 rows, which the expected scroll positions rely on.
 */
#include "EditorTestText.h"
#include "core/editor/TextColumns.h"
#include "core/shell/Settings.h"

#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

TEST(TextColumns, TabsReachTheNextStop) {
    struct Case {
        const char* line;
        int tabSize;
        int columns;
    };
    // A tab runs to the next multiple of the tab size: in "a\tb" with size 4, a ends at 1, the tab
    // at 4 and b at 5. After "abcd" the caret is already on a stop, so the tab takes four more
    // columns, to 8. With size 0 a tab counts as one column, which gives 3.
    const Case cases[] = {
        {"a\tb", 4, 5}, {"\tb", 4, 5}, {"abcd\t", 4, 8}, {"\t\t", 8, 16}, {"a\tb", 0, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineColumns(c.line, c.tabSize), c.columns) << c.line << " " << c.tabSize;
    }
}

TEST(TextColumns, ColumnInsideATabIsOnTheTab) {
    struct Case {
        int column;
        std::size_t index;
    };
    // "a\tb": a at column 0, the tab over columns 1-3, b at 4.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{3, 1}, Case{4, 2}, Case{5, 3}, Case{9, 3}}) {
        // Columns 5 and 9 lie at or past the end of the line and both give index 3, the length of
        // the text.
        EXPECT_EQ(IndexAtColumn("a\tb", c.column, 4), c.index) << c.column;
    }
}

TEST(Typing, VirtualSpaceIsPaddedWithSpaces) {
    TextModel model = ModelWith("hello");
    // Column 10 is five past the end of "hello", so typing first adds five spaces and x lands at
    // index 10.
    model.MoveCaret(0, 10);
    model.TypeChar('x');
    EXPECT_EQ(model.lineText(0), "hello     x");
    EXPECT_EQ(model.caretTextColumn(), 11);
    EXPECT_TRUE(model.modified());
}

TEST(Typing, InsertAndOverwrite) {
    TextModel model = ModelWith("abcd");
    model.MoveCaret(0, 1);
    model.TypeChar('X');
    EXPECT_EQ(model.lineText(0), "aXbcd");
    model.setInsertMode(false);
    // The insertion left the caret at 2, on b, so Y replaces b and the caret goes on to 3.
    model.TypeChar('Y');
    EXPECT_EQ(model.lineText(0), "aXYcd");
    EXPECT_EQ(model.caretTextColumn(), 3);
    // At the line end overwrite appends.
    model.MoveCaret(0, 5);
    model.TypeChar('Z');
    EXPECT_EQ(model.lineText(0), "aXYcdZ");
}

TEST(Typing, ControlCodesTypeNothing) {
    TextModel model = ModelWith("ab");
    // Tab is refused here as well, although loaded or pasted text may contain it.
    for (const char c : {'\n', '\r', '\t', '\0', '\x1b'}) {
        model.TypeChar(c);
    }
    EXPECT_EQ(model.storage().text(), "ab");
    EXPECT_FALSE(model.modified());
    model.TypeChar('\xe9'); // a Palm letter goes in as it is
    EXPECT_EQ(model.lineText(0), "\xe9"
                                 "ab");
}

TEST(Typing, BeforeATabKeepsTheTab) {
    TextModel model = ModelWith("a\tb");
    model.MoveCaret(0, 2); // inside the tab
    // Column 2 belongs to the tab at index 1, so x goes in before the tab without padding. The
    // caret then stands at index 2, which is column 2, where the shorter tab now begins.
    model.TypeChar('x');
    EXPECT_EQ(model.lineText(0), "ax\tb");
    EXPECT_EQ(model.caretTextColumn(), 2);
}

TEST(Typing, FullLineTakesNoMore) {
    const std::string full(MaxLineColumns, 'a');
    TextModel model = ModelWith(full);
    model.MoveCaret(0, 3);
    model.TypeChar('b');
    EXPECT_EQ(model.lineText(0), full);
    // The limit counts columns and not characters: a quarter as many tabs, each four columns wide,
    // already fill the line.
    TextModel tabbed = ModelWith(std::string(MaxLineColumns / 4, '\t'));
    tabbed.TypeChar('b');
    EXPECT_EQ(tabbed.lineColumns(0), MaxLineColumns);
}

TEST(Typing, DirtyNamesTheCaretLineOrAllForCommentCharacters) {
    TextModel model = ModelWith("int a;");
    model.TakeDirty();
    model.TypeChar('x');
    EditorDirty dirty = model.TakeDirty();
    EXPECT_TRUE(dirty.caretLine);
    EXPECT_FALSE(dirty.allLines);
    // A slash can begin or end a comment, which may change how other lines are shown, so redrawing
    // the caret line is not enough.
    model.TypeChar('/');
    EXPECT_TRUE(model.TakeDirty().allLines);
}

TEST(ViewRule, CaretColumnStaysInTheWindow) {
    struct Case {
        int column;
        int horzOffset;
        int caretColumn;
    };
    // The window scrolls just far enough to put the caret in its last column, 79: 500 - 79 = 421.
    // Column 2000 is first cut to the limit of 1024, so the offset is 1024 - 79 = 945.
    const Case cases[] = {{0, 0, 0}, {79, 0, 79}, {80, 1, 79}, {500, 421, 79}, {2000, 945, 79}};
    for (const Case& c : cases) {
        TextModel model = ModelWith("x");
        model.MoveCaret(0, c.column);
        EXPECT_EQ(model.horzOffset(), c.horzOffset) << c.column;
        EXPECT_EQ(model.caretColumn(), c.caretColumn) << c.column;
    }
    TextModel model = ModelWith("x");
    model.MoveCaret(0, 500);
    // Going left of the window scrolls by the least amount too, so the caret ends in column 0 of
    // the window and not in the middle.
    model.MoveCaret(0, 10);
    EXPECT_EQ(model.horzOffset(), 10);
    EXPECT_EQ(model.caretColumn(), 0);
}

TEST(ViewRule, MovingToAFarLineScrollsTheWindow) {
    std::string text;
    for (int i = 0; i < 50; ++i) {
        text += "line\n";
    }
    TextModel model = ModelWith(text);
    model.MoveCaret(30, 0);
    EXPECT_EQ(model.topLine(), 11);
    EXPECT_EQ(model.caretRow(), 19);
    model.MoveCaret(5, 0);
    EXPECT_EQ(model.topLine(), 5);
    EXPECT_EQ(model.caretRow(), 0);
}

TEST(Undo, TypedRunIsOneStepAndASecondUndoRedoes) {
    TextModel model = ModelWith("x = ;");
    model.MoveCaret(0, 4);
    TypeText(model, "abc");
    EXPECT_EQ(model.lineText(0), "x = abc;");
    model.Undo();
    EXPECT_EQ(model.lineText(0), "x = ;");
    EXPECT_EQ(model.caretTextColumn(), 4);
    // Undoing leaves the reverse of the change in the record, so a further Undo puts the text back
    // and the calls alternate.
    model.Undo();
    EXPECT_EQ(model.lineText(0), "x = abc;");
    model.Undo();
    EXPECT_EQ(model.lineText(0), "x = ;");
}

TEST(Undo, TypingElsewhereStartsANewRecord) {
    TextModel model = ModelWith("ab");
    model.MoveCaret(0, 2);
    TypeText(model, "cd");
    model.MoveCaret(0, 0);
    // Position 0 does not continue the run that ended at 4, so z gets its own record and Undo
    // leaves "cd" in place.
    TypeText(model, "z");
    model.Undo();
    EXPECT_EQ(model.lineText(0), "abcd");
}

TEST(Undo, DeletionsMergeForwardAndBackward) {
    TextModel model = ModelWith("0123456789");
    // Delete pressed three times at 5, then Back Space twice from 5.
    model.MoveCaret(0, 5);
    for (int i = 0; i < 3; ++i) {
        // Deleting again at the same position adds to the end of the record: 5, 6 and 7 become
        // "567".
        model.DeleteText(5, 1);
    }
    EXPECT_EQ(model.undoRecord().text, "567");
    // This deletion ends where the record starts, so its character goes in front and the position
    // moves down: first "4567" at 4, then "34567" at 3.
    model.DeleteText(4, 1);
    model.DeleteText(3, 1);
    EXPECT_EQ(model.lineText(0), "01289");
    EXPECT_EQ(model.undoRecord().text, "34567");
    EXPECT_EQ(model.undoRecord().position, 3u);
    model.Undo();
    EXPECT_EQ(model.lineText(0), "0123456789");
}

TEST(Undo, LineBreaksMoveBookmarksBack) {
    TextModel model = ModelWith("a\nb\nc");
    model.ToggleBookmark(2);
    model.MoveCaret(0, 1);
    model.InsertText(1, "\n\n");
    model.ShiftBookmarks(0, 2);
    EXPECT_TRUE(model.HasBookmark(4));
    model.Undo();
    EXPECT_EQ(model.storage().text(), "a\nb\nc");
    EXPECT_TRUE(model.HasBookmark(2));
    model.Undo();
    EXPECT_EQ(model.storage().text(), "a\n\n\nb\nc");
    EXPECT_TRUE(model.HasBookmark(4));
}

TEST(Undo, OverwriteIsNotRecordedAndEmptyRecordDoesNothing) {
    TextModel model = ModelWith("abc");
    model.Undo();
    EXPECT_EQ(model.lineText(0), "abc");
    EXPECT_FALSE(model.modified());
    // Overwriting leaves no record, so the Undo after it finds nothing to take back and X stays.
    model.setInsertMode(false);
    model.TypeChar('X');
    EXPECT_EQ(model.undoRecord().kind, UndoKind::None);
    model.Undo();
    EXPECT_EQ(model.lineText(0), "Xbc");
}

TEST(Indentation, CountsLeadingBlanksInColumns) {
    struct Case {
        const char* line;
        int indentation;
    };
    // The blanks of "  \t x" reach column 2, the tab goes on to 4 and the last space to 5. A line
    // of blanks counts in full.
    const Case cases[] = {{"    foo", 4}, {"   ", 3}, {"", 0}, {"\tfoo", 4}, {"  \t x", 5}};
    for (const Case& c : cases) {
        const TextModel model = ModelWith(c.line);
        EXPECT_EQ(model.Indentation(0), c.indentation) << c.line;
    }
    EXPECT_EQ(ModelWith("x").Indentation(-1), 0);
}

TEST(Settings, ApplyCopiesModesAndKeepsATabSizeOfAtLeastOne) {
    TextModel model = ModelWith("\tx");
    EditorSettings settings;
    settings.insertMode = false;
    settings.autoIndent = false;
    settings.unindents = false;
    settings.unixStyle = false;
    // A size of 0 is raised to 1, so the tab in "\tx" still takes a column and the line has two.
    settings.tabSize = 0;
    model.ApplySettings(settings);
    EXPECT_FALSE(model.insertMode());
    EXPECT_FALSE(model.autoIndent());
    EXPECT_FALSE(model.unindents());
    EXPECT_FALSE(model.unixStyle());
    EXPECT_EQ(model.tabSize(), 1);
    EXPECT_EQ(model.lineColumns(0), 2);
}

} // namespace
} // namespace quillane
