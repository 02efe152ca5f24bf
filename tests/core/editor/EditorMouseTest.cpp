/*
 * Drives a TextModel with mouse presses, moves, releases, wheel turns and scroll actions and
 * checks the caret, selection, scroll position and marks that result. Columns and rows given to
 * the mouse functions are window cells, so a text line is the top line plus the row and a text
 * column is the horizontal offset plus the column. A press sets the caret and the anchor, moves
 * with the button held extend the selection, and a release ends the gesture. Table tests build a
 * new model for each case, so no case depends on the one before. Where repaint flags matter,
 * TakeDirty is called first to drop those left by the setup.
 */
#include "EditorKeyPress.h"

#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

// A complete single click: the last argument of the press says it is not a double click, and the
// release gives no position of its own.
void Click(TextModel& model, int column, int row, EditorModifiers modifiers = Plain) {
    EditorMouseDown(model, column, row, modifiers, false);
    EditorMouseUp(model);
}

// The first click is complete, but the second press is left held, so the caller can still test
// moves and the release that follow it.
void DoubleClick(TextModel& model, int column, int row) {
    Click(model, column, row);
    EditorMouseDown(model, column, row, Plain, true);
}

TEST(MousePoint, MapsToACaretInTheWindow) {
    struct Case {
        int horzOffset;
        int column;
        int row;
        int line;
        int textColumn;
    };
    const Case cases[] = {
        {0, 3, 1, 1, 3},   {0, -1, 0, 0, 0},   // the gutter is column 0
        {0, 50, 2, 2, 19}, {0, 2, 4, 2, 2},    // right of the window, below the text
        {0, 2, 9, 2, 2},   {0, 30, -4, 0, 19}, // outside the window
        {10, 3, 0, 0, 13}, {0, 12, 0, 0, 12},  // virtual space
    };
    for (const Case& c : cases) {
        TextModel model = ModelWith(Lines(3), 20, 5);
        // The offset must be set before the click, because it is added to the clicked column:
        // offset 10 and column 3 give text column 13.
        model.ScrollHorizontally(c.horzOffset);
        Click(model, c.column, c.row);
        EXPECT_EQ(model.caretLine(), c.line) << c.column << "," << c.row;
        EXPECT_EQ(model.caretTextColumn(), c.textColumn) << c.column << "," << c.row;
        EXPECT_FALSE(model.hasSelection());
    }
}

TEST(MousePoint, InsideATabGoesToTheNearerSide) {
    // The tab fills columns 0-3; the middle counts as its far side, as a cell's right half does.
    struct Case {
        int column;
        int caretColumn;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 4}, Case{3, 4}, Case{4, 4}}) {
        TextModel model = ModelWith("\tx");
        Click(model, c.column, 0);
        EXPECT_EQ(model.caretTextColumn(), c.caretColumn) << c.column;
    }
}

TEST(MouseDrag, SelectsOverTabsInDisplayColumns) {
    // a at column 0, a tab over 1-3, b at 4, a tab over 5-7, c at 8.
    struct Case {
        int column;
        int caretColumn;
        const char* selected;
    };
    // The tab over 1-3 has its sides at 1 and 4, so column 2 goes back to 1 and column 3 on to 4.
    // At 15 the caret stands in virtual space, but the selection ends with the text at "c".
    const Case cases[] = {{1, 1, "a"},      {2, 1, "a"},       {3, 4, "a\t"},      {6, 5, "a\tb"},
                          {7, 8, "a\tb\t"}, {9, 9, "a\tb\tc"}, {15, 15, "a\tb\tc"}};
    for (const Case& c : cases) {
        TextModel model = ModelWith("a\tb\tc");
        EditorMouseDown(model, 0, 0, Plain, false);
        EditorMouseMove(model, c.column, 0, true);
        EXPECT_EQ(model.caretTextColumn(), c.caretColumn) << c.column;
        EXPECT_EQ(model.SelectedText(), c.selected) << c.column;
        EditorMouseUp(model);
        EXPECT_EQ(model.SelectedText(), c.selected) << c.column;
    }
    // A drag from the right backwards leaves the anchor after the end.
    TextModel model = ModelWith("a\tb\tc");
    // Column 9 is the line end, offset 5. Column 3 rounds to the far side of the first tab, column
    // 4, which is offset 2.
    EditorMouseDown(model, 9, 0, Plain, false);
    EditorMouseMove(model, 3, 0, true);
    EXPECT_EQ(model.selectionAnchor(), 5u);
    EXPECT_EQ(model.selectionEnd(), 2u);
}

TEST(MouseDrag, MovesWithoutTheButtonSelectNothing) {
    TextModel model = ModelWith("abcdef");
    EditorMouseMove(model, 4, 0, false);
    EXPECT_FALSE(model.hasSelection());
    EXPECT_EQ(model.caretTextColumn(), 0);
    // A release without its press changes nothing either.
    EditorMouseUp(model, 3, 0, Plain);
    EXPECT_EQ(model.caretTextColumn(), 0);
}

TEST(MouseDrag, RepaintsAllLinesOnlyWhenTheRowChanges) {
    TextModel model = ModelWith(Lines(5));
    EditorMouseDown(model, 1, 1, Plain, false);
    // Taking the flags here also empties them, so the next check sees only what the move within
    // row 1 caused.
    EXPECT_TRUE(model.TakeDirty().allLines);
    EditorMouseMove(model, 4, 1, true);
    EditorDirty dirty = model.TakeDirty();
    EXPECT_TRUE(dirty.caretLine);
    EXPECT_FALSE(dirty.allLines);
    EditorMouseMove(model, 4, 2, true);
    EXPECT_TRUE(model.TakeDirty().allLines);
}

TEST(MouseDrag, OutsideTheWindowScrollsOneLinePerMove) {
    TextModel model = ModelWith(Lines(30), 80, 10);
    model.SetTopLine(5);
    EditorMouseDown(model, 0, 3, Plain, false); // line 8
    EditorMouseMove(model, 0, -1, true);
    EXPECT_EQ(model.topLine(), 4);
    EXPECT_EQ(model.caretLine(), 4);
    // The distance outside doesn't count: row -20 scrolls by one line, just as row -1 did.
    EditorMouseMove(model, 0, -20, true);
    EXPECT_EQ(model.topLine(), 3);
    EditorMouseMove(model, 0, 10, true);
    EXPECT_EQ(model.topLine(), 4);
    EXPECT_EQ(model.caretLine(), 13);
    EXPECT_EQ(model.SelectedText(), "line 8\r\nline 9\r\nline 10\r\nline 11\r\nline 12\r\n");
    EXPECT_TRUE(model.TakeDirty().vertBar);

    TextModel top = ModelWith(Lines(30), 80, 10);
    EditorMouseDown(top, 0, 3, Plain, false);
    EditorMouseMove(top, 0, -1, true);
    EXPECT_EQ(top.topLine(), 0);
    EXPECT_EQ(top.caretLine(), 0);
}

TEST(DoubleClick, SelectsTheWordUnderTheCaret) {
    struct Case {
        int column;
        const char* selected;
    };
    // Column 5 is the space right after "first" and column 20 lies beyond the line end; neither
    // selects a word. The underscore and the digit belong to "word_2".
    const Case cases[] = {{0, "first"}, {3, "first"}, {5, ""}, {8, "word_2"}, {20, ""}};
    for (const Case& c : cases) {
        TextModel model = ModelWith("first word_2 here");
        DoubleClick(model, c.column, 0);
        EXPECT_EQ(model.SelectedText(), c.selected) << c.column;
        // The release of the second press and moves while it is held leave the word.
        EditorMouseMove(model, 15, 0, true);
        EditorMouseUp(model);
        EXPECT_EQ(model.SelectedText(), c.selected) << c.column;
        // The caret stays where it was clicked, even in the middle of the word, and doesn't go to
        // an end of the selection.
        EXPECT_EQ(model.caretTextColumn(), c.column) << c.column;
    }
}

TEST(Gutter, ShiftClickTogglesTheBookmarkOfTheLine) {
    TextModel model = ModelWith(Lines(10), 80, 5);
    model.SetTopLine(2);
    Click(model, -1, 1, Shift);
    EXPECT_TRUE(model.HasBookmark(3));
    EXPECT_TRUE(model.TakeDirty().gutter);
    Click(model, -1, 1, Shift);
    EXPECT_FALSE(model.HasBookmark(3));
    // Released over another line, or in the text, nothing is marked.
    EditorMouseDown(model, -1, 1, Shift, false);
    EditorMouseMove(model, -1, 2, true);
    EditorMouseUp(model);
    EditorMouseDown(model, -1, 1, Shift, false);
    // This release names its own position, column 3, which is in the text and no longer in the
    // gutter.
    EditorMouseUp(model, 3, 1, Shift);
    // A plain click marks nothing.
    Click(model, -1, 1);
    for (int line = 0; line < 10; ++line) {
        EXPECT_FALSE(model.HasBookmark(line)) << line;
    }
}

TEST(Gutter, CtrlClickTogglesABreakpointOnlyWithTheDebugGutter) {
    TextModel model = ModelWith(Lines(10));
    Click(model, -1, 4, Ctrl);
    EXPECT_FALSE(model.HasBreakpoint(4));
    model.setDebugGutter(true);
    Click(model, -1, 4, Ctrl);
    EXPECT_TRUE(model.HasBreakpoint(4));
    EXPECT_FALSE(model.HasBookmark(4));
}

TEST(Gutter, BelowTheTextMarksNothing) {
    TextModel model = ModelWith(Lines(3));
    // Row 7 is inside the 20-line window but has no text line. The caret still goes to the last
    // line, 2.
    Click(model, -1, 7, Shift);
    EXPECT_FALSE(model.HasBookmark(7));
    EXPECT_EQ(model.caretLine(), 2);
}

TEST(MouseDown, ClearsTheErrorLineAndDropsTheSelection) {
    TextModel model = ModelWith(Lines(10));
    model.GotoLine(6);
    model.SelectAll();
    // There is no release here: the press alone has to do both.
    EditorMouseDown(model, 2, 1, Plain, false);
    EXPECT_EQ(model.errorLine(), 0);
    EXPECT_FALSE(model.hasSelection());
}

TEST(Wheel, ScrollsThreeLinesOrAPageWithCtrl) {
    struct Case {
        int top;
        int delta;
        EditorModifiers modifiers;
        int topAfter;
    };
    // A delta of 120 is one wheel notch and moves three lines, so -240 moves six. A smaller turn
    // such as -30 still moves a full three, and 0 nothing. A page is 9 lines, one less than the
    // window, and with two modifiers set the step is three lines again. The top line stays within
    // 0 to 39.
    const Case cases[] = {
        {10, -120, Plain, 13}, {10, 120, Plain, 7},
        {1, 120, Plain, 0},    {10, -240, Plain, 16},
        {10, -30, Plain, 13},  {10, 0, Plain, 10},
        {38, -120, Plain, 39}, {10, -120, Ctrl, 19},
        {10, 120, Ctrl, 1},    {10, -120, EditorModifiers{true, true, false}, 13},
    };
    for (const Case& c : cases) {
        TextModel model = ModelWith(Lines(40), 80, 10);
        model.SetTopLine(c.top);
        model.MoveCaret(c.top + 4, 2);
        EditorWheel(model, c.delta, c.modifiers);
        EXPECT_EQ(model.topLine(), c.topAfter) << c.top << " " << c.delta;
        EXPECT_EQ(model.caretTextColumn(), 2);
    }
    // Without the keys the caret stays on its text line while it can.
    TextModel model = ModelWith(Lines(40), 80, 10);
    model.SetTopLine(10);
    model.MoveCaret(14, 0);
    EditorWheel(model, -120);
    EXPECT_EQ(model.caretLine(), 14);
    EXPECT_EQ(model.caretRow(), 1);
}

TEST(Wheel, KeepsTheSelection) {
    TextModel model = ModelWith(Lines(40), 80, 10);
    model.SetSelection(0, 5);
    EditorWheel(model, -120);
    EXPECT_TRUE(model.hasSelection());
}

TEST(VerticalScroll, ActionsAtBothEnds) {
    struct Case {
        int top;
        int row;
        ScrollAction action;
        int position;
        int topAfter;
        int rowAfter;
    };
    const Case cases[] = {
        {0, 3, ScrollAction::LineUp, 0, 0, 3},     {5, 3, ScrollAction::LineUp, 0, 4, 4},
        {29, 0, ScrollAction::LineDown, 0, 29, 0}, {5, 3, ScrollAction::LineDown, 0, 6, 2},
        {0, 3, ScrollAction::PageUp, 0, 0, 3},     {3, 3, ScrollAction::PageUp, 0, 0, 3},
        {25, 3, ScrollAction::PageDown, 0, 29, 0}, {29, 0, ScrollAction::PageDown, 0, 29, 0},
        {0, 5, ScrollAction::Track, 12, 12, 5},    {0, 5, ScrollAction::Track, 29, 29, 0},
        {4, 5, ScrollAction::Track, 40, 4, 5},     {12, 5, ScrollAction::Top, 0, 0, 0},
        {0, 5, ScrollAction::Bottom, 0, 29, 0},
    };
    for (const Case& c : cases) {
        TextModel model = ModelWith(Lines(30), 80, 10);
        model.SetTopLine(c.top);
        model.MoveCaret(c.top + c.row, 0);
        EditorScroll(model, true, c.action, c.position);
        EXPECT_EQ(model.topLine(), c.topAfter) << static_cast<int>(c.action) << " " << c.top;
        EXPECT_EQ(model.caretRow(), c.rowAfter) << static_cast<int>(c.action) << " " << c.top;
    }
}

TEST(HorizontalScroll, ActionsAtBothEnds) {
    struct Case {
        int offset;
        ScrollAction action;
        int position;
        int offsetAfter;
    };
    // The limit 1005 leaves the 20 columns 1005 to 1024 in view, and Track to 2000 is clamped to
    // it. A page here is the full 20 columns.
    const Case cases[] = {
        {0, ScrollAction::LineUp, 0, 0},         {0, ScrollAction::LineDown, 0, 1},
        {0, ScrollAction::PageDown, 0, 20},      {5, ScrollAction::PageUp, 0, 0},
        {0, ScrollAction::Track, 500, 500},      {0, ScrollAction::Track, 2000, 1005},
        {0, ScrollAction::Bottom, 0, 1005},      {1005, ScrollAction::LineDown, 0, 1005},
        {1005, ScrollAction::PageDown, 0, 1005}, {300, ScrollAction::Top, 0, 0},
    };
    for (const Case& c : cases) {
        TextModel model = ModelWith("short", 20, 5);
        model.ScrollHorizontally(c.offset);
        // Seven columns right of the offset, so the caret starts at window column 7 in each case.
        model.MoveCaret(0, c.offset + 7);
        model.TakeDirty();
        EditorScroll(model, false, c.action, c.position);
        EXPECT_EQ(model.horzOffset(), c.offsetAfter)
            << static_cast<int>(c.action) << " " << c.offset;
        // The caret keeps its place in the window.
        EXPECT_EQ(model.caretColumn(), 7);
        // This holds even for the cases that start at an end and don't move.
        EXPECT_TRUE(model.TakeDirty().allLines);
    }
}

TEST(HorizontalScroll, ReachesTheLongestLoadedLine) {
    TextModel model = ModelWith(std::string(1500, 'x'), 20, 5);
    EditorScroll(model, false, ScrollAction::Bottom);
    // A line longer than the usual limit extends it: 1500 characters have 1501 caret columns, and
    // the last 20 of them fill the window.
    EXPECT_EQ(model.horzOffset(), 1501 - 20);
}

} // namespace
} // namespace quillane
