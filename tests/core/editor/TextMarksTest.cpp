/*
 * These tests follow the line marks of a TextModel and the commands that jump to a line. Bookmarks
 * and breakpoints are separate sets of line numbers: the first move with edits, the second do not.
 * Jumps set the top line, caret row and column together, each command placing the line differently
 * in the window. Lines makes a text with the given number of lines, so the last valid line is one
 * less.
 */
#include "EditorTestText.h"

#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

TEST(Bookmarks, HundredAndFirstIsNotSet) {
    TextModel model = ModelWith(Lines(150));
    for (int line = 0; line < 101; ++line) {
        model.ToggleBookmark(line);
    }
    for (int line = 0; line < 100; ++line) {
        EXPECT_TRUE(model.HasBookmark(line)) << line;
    }
    EXPECT_FALSE(model.HasBookmark(100));
    // Toggling a marked line removes its mark even when the set is full.
    model.ToggleBookmark(3);
    EXPECT_FALSE(model.HasBookmark(3));
    model.ClearBookmarks();
    EXPECT_FALSE(model.HasBookmark(0));
}

TEST(Bookmarks, NextAndPreviousWrap) {
    struct Case {
        int caret;
        bool next;
        int shown;
    };
    // The search leaves out the caret's own line: from 5 the next is 12, and from 12 it wraps to
    // 5. The marks are set in descending order below, so the result cannot depend on the order of
    // setting.
    const Case cases[] = {{0, true, 5},    {5, true, 12},  {12, true, 5},  {20, true, 5},
                          {20, false, 12}, {12, false, 5}, {5, false, 12}, {0, false, 12}};
    for (const Case& c : cases) {
        TextModel model = ModelWith(Lines(30));
        model.ToggleBookmark(12);
        model.ToggleBookmark(5);
        model.MoveCaret(c.caret, 3);
        c.next ? model.NextBookmark() : model.PreviousBookmark();
        EXPECT_EQ(model.caretLine(), c.shown) << c.caret << " " << c.next;
        // The mark's line becomes the top line even where it was already in view.
        EXPECT_EQ(model.topLine(), c.shown);
        EXPECT_EQ(model.caretTextColumn(), 0);
    }
}

TEST(Bookmarks, NoneMeansNoMove) {
    TextModel model = ModelWith(Lines(30));
    model.MoveCaret(7, 2);
    model.NextBookmark();
    EXPECT_EQ(model.caretLine(), 7);
    EXPECT_EQ(model.caretTextColumn(), 2);
}

TEST(Bookmarks, MarkBeyondAShorterTextIsSkipped) {
    TextModel model = ModelWith(Lines(30));
    model.ToggleBookmark(25);
    model.ToggleBookmark(2);
    model.SetText(Lines(10));
    model.MoveCaret(5, 0);
    model.NextBookmark();
    EXPECT_EQ(model.caretLine(), 2);
    EXPECT_TRUE(model.HasBookmark(25));
}

TEST(Breakpoints, ToggleAndStayPutThroughEdits) {
    TextModel model = ModelWith(Lines(10));
    model.ToggleBreakpoint(4);
    EXPECT_TRUE(model.HasBreakpoint(4));
    EXPECT_FALSE(model.HasBookmark(4));
    model.SetSelection(0, model.storage().lineStart(2));
    // Two lines above the breakpoint go, yet it stays at number 4, where a bookmark would move to
    // 2.
    model.DeleteSelection();
    EXPECT_TRUE(model.HasBreakpoint(4));
    model.ToggleBreakpoint(4);
    EXPECT_FALSE(model.HasBreakpoint(4));
}

TEST(GotoLine, ShowsTheLineNearTheMiddle) {
    struct Case {
        int lines;
        int line;
        int top;
        int row;
    };
    const Case cases[] = {{10, 5, 0, 5}, {100, 50, 40, 10}, {100, 0, 0, 0}, {100, 99, 89, 10}};
    for (const Case& c : cases) {
        TextModel model = ModelWith(Lines(c.lines));
        model.MoveCaret(0, 30);
        model.GotoLine(c.line);
        EXPECT_EQ(model.topLine(), c.top) << c.line;
        EXPECT_EQ(model.caretRow(), c.row) << c.line;
        EXPECT_EQ(model.caretTextColumn(), 0);
        EXPECT_EQ(model.horzOffset(), 0);
        // The error line counts from 1, so that 0 can mean there is none.
        EXPECT_EQ(model.errorLine(), c.line + 1);
    }
}

TEST(GotoLine, MissingLineDoesNothing) {
    TextModel model = ModelWith(Lines(10));
    model.MoveCaret(3, 1);
    // The lines are 0 to 9, so 10 is the first one past the end.
    for (const int line : {-1, 10, 500}) {
        model.GotoLine(line);
        model.ShowLineAtTop(line);
        model.SetTopLine(line);
    }
    EXPECT_EQ(model.caretLine(), 3);
    EXPECT_EQ(model.errorLine(), 0);
}

TEST(SetTopLine, CaretKeepsItsRowOrGoesToTheLastLine) {
    TextModel model = ModelWith(Lines(100));
    model.MoveCaret(8, 4);
    model.SetTopLine(50);
    EXPECT_EQ(model.topLine(), 50);
    EXPECT_EQ(model.caretRow(), 8);
    EXPECT_EQ(model.caretTextColumn(), 4);
    model.SetTopLine(95);
    EXPECT_EQ(model.caretLine(), 99);
    model.ShowLineAtTop(20);
    EXPECT_EQ(model.topLine(), 20);
    EXPECT_EQ(model.caretRow(), 0);
    EXPECT_EQ(model.caretColumn(), 0);
}

TEST(ScrollRanges, FollowTheTextAndTheView) {
    TextModel model = ModelWith(Lines(50), 40, 10);
    EXPECT_EQ(model.VerticalRange().maximum, 49);
    EXPECT_EQ(model.VerticalRange().page, 10);
    EXPECT_EQ(model.HorizontalRange().maximum, 1024);
    EXPECT_EQ(model.HorizontalRange().page, 40);
    model.SetTopLine(30);
    EXPECT_EQ(model.VerticalRange().position, 30);
    model.MoveCaret(30, 1024);
    // The caret can stand after the last of 1024 columns, at 1024; to show it in window column 39
    // the offset must be 985.
    EXPECT_EQ(model.HorizontalRange().position, 1025 - 40);
}

TEST(ViewSize, ShrinkingKeepsTheCaretInTheWindow) {
    TextModel model = ModelWith(Lines(50));
    model.MoveCaret(15, 70);
    model.SetViewSize(20, 5);
    EXPECT_EQ(model.caretLine(), 15);
    EXPECT_EQ(model.caretRow(), 4);
    EXPECT_EQ(model.caretTextColumn(), 70);
    EXPECT_EQ(model.caretColumn(), 19);
}

} // namespace
} // namespace quillane
