#include "EditorKeyPress.h"

#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

struct WindowCase {
    int lines; // of the text; the window shows 10
    int top;
    int row;
    EditorKey key;
    EditorModifiers modifiers;
    int topAfter;
    int rowAfter;
};

void CheckWindowMoves(const WindowCase* cases, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const WindowCase& c = cases[i];
        TextModel model = ModelWith(Lines(c.lines), 80, 10);
        Place(model, c.top, c.row, 3);
        EXPECT_TRUE(Press(model, c.key, c.modifiers));
        EXPECT_EQ(model.topLine(), c.topAfter) << "case " << i;
        EXPECT_EQ(model.caretRow(), c.rowAfter) << "case " << i;
        EXPECT_EQ(model.caretTextColumn(), 3) << "case " << i; // vertical moves keep the column
    }
}

TEST(VerticalMoves, UpAndDownWithAndWithoutCtrl) {
    const WindowCase cases[] = {
        {30, 0, 0, EditorKey::Up, Plain, 0, 0},     // line 0: nothing
        {30, 5, 0, EditorKey::Up, Plain, 4, 0},     // row 0 scrolls
        {30, 5, 3, EditorKey::Up, Plain, 5, 2},     //
        {30, 0, 3, EditorKey::Up, Ctrl, 0, 3},      // top 0: nothing
        {30, 5, 3, EditorKey::Up, Ctrl, 4, 4},      // the caret stays on its line
        {30, 5, 9, EditorKey::Up, Ctrl, 4, 9},      // ... unless it would leave the window
        {30, 20, 9, EditorKey::Down, Plain, 20, 9}, // the last line: nothing
        {30, 5, 7, EditorKey::Down, Plain, 5, 8},   // above row 8 the caret moves
        {30, 5, 8, EditorKey::Down, Plain, 6, 8},   // on row 8 the window scrolls
        {30, 5, 3, EditorKey::Down, Ctrl, 6, 2},    //
        {30, 5, 0, EditorKey::Down, Ctrl, 6, 0},    // the caret stays on the new top line
        {30, 29, 0, EditorKey::Down, Ctrl, 29, 0},  // the top line is the last
    };
    CheckWindowMoves(cases, std::size(cases));
}

TEST(VerticalMoves, PagesAtTheEnds) {
    const WindowCase cases[] = {
        {30, 0, 4, EditorKey::PageUp, Plain, 0, 4},     // top 0: nothing
        {30, 5, 4, EditorKey::PageUp, Plain, 0, 4},     // up to a page
        {30, 15, 4, EditorKey::PageUp, Plain, 6, 4},    //
        {30, 0, 4, EditorKey::PageDown, Plain, 9, 4},   // a page is one line less than the window
        {30, 25, 3, EditorKey::PageDown, Plain, 29, 0}, // fewer lines left: the last line
        {30, 29, 0, EditorKey::PageDown, Plain, 29, 0}, // the last line on top: nothing
        {30, 5, 6, EditorKey::PageUp, Ctrl, 5, 0},      // the top row
        {30, 5, 2, EditorKey::PageDown, Ctrl, 5, 9},    // the bottom row
        {5, 0, 1, EditorKey::PageDown, Ctrl, 0, 4},     // or the last line above it
    };
    CheckWindowMoves(cases, std::size(cases));
}

TEST(VerticalMoves, ColumnMayLieBeyondTheNewLine) {
    TextModel model = ModelWith("a long line\nab\nanother line");
    model.MoveCaret(0, 8);
    Press(model, EditorKey::Down);
    EXPECT_EQ(model.caretTextColumn(), 8);
    Press(model, EditorKey::Down);
    EXPECT_EQ(model.caretTextColumn(), 8);
    EXPECT_EQ(model.caretOffset(), 15u + 8u);
}

TEST(HomeAndEnd, PlainAndCtrl) {
    const std::string wide(200, 'w');
    TextModel model = ModelWith(Lines(49) + "\n" + wide, 80, 20);
    model.MoveCaret(10, 150);
    Press(model, EditorKey::Home);
    EXPECT_EQ(model.caretTextColumn(), 0);
    EXPECT_EQ(model.horzOffset(), 0);
    EXPECT_EQ(model.caretLine(), 10);
    // A second Home stays where the first went.
    Press(model, EditorKey::Home);
    EXPECT_EQ(model.caretTextColumn(), 0);
    EXPECT_EQ(model.caretLine(), 10);

    Press(model, EditorKey::End);
    EXPECT_EQ(model.caretTextColumn(), 7);
    EXPECT_EQ(model.horzOffset(), 0);

    // Ctrl+End on a text of 50 lines makes line 49 the top line.
    Press(model, EditorKey::End, Ctrl);
    EXPECT_EQ(model.topLine(), 49);
    EXPECT_EQ(model.caretLine(), 49);
    EXPECT_EQ(model.caretColumn(), 79);
    EXPECT_EQ(model.horzOffset(), 200 - 79);

    Press(model, EditorKey::Home, Ctrl);
    EXPECT_EQ(model.topLine(), 0);
    EXPECT_EQ(model.caretLine(), 0);
    EXPECT_EQ(model.caretTextColumn(), 0);
    EXPECT_EQ(model.horzOffset(), 0);
}

TEST(HomeAndEnd, EndOverTabsIsTheDisplayWidth) {
    TextModel model = ModelWith("\tab\tc");
    Press(model, EditorKey::End);
    EXPECT_EQ(model.caretTextColumn(), 9);
    EXPECT_EQ(model.caretOffset(), 5u);
}

TEST(LeftAndRight, StepOverCharactersAndThroughVirtualSpace) {
    struct Case {
        const char* text;
        int column;
        EditorKey key;
        int after;
    };
    const Case cases[] = {
        {"abc", 0, EditorKey::Left, 0}, // no wrap at the line start
        {"abc", 2, EditorKey::Left, 1},        {"abc", 2, EditorKey::Right, 3},
        {"abc", 3, EditorKey::Right, 4},       // into virtual space
        {"abc", 6, EditorKey::Left, 5},        //
        {"a\tb", 1, EditorKey::Right, 4},      // a tab is stepped over whole
        {"a\tb", 4, EditorKey::Left, 1},       //
        {"a\tb", 2, EditorKey::Left, 1},       // from inside a tab to its start
        {"a\tb", 2, EditorKey::Right, 4},      // ... or its end
        {"abc", 1024, EditorKey::Right, 1024}, // not beyond the last column
    };
    for (const Case& c : cases) {
        TextModel model = ModelWith(c.text);
        model.MoveCaret(0, c.column);
        Press(model, c.key);
        EXPECT_EQ(model.caretTextColumn(), c.after) << c.text << " " << c.column;
    }
}

TEST(WordMoves, StopAtWordStarts) {
    struct Case {
        const char* text;
        int line;
        int column;
        EditorKey key;
        int lineAfter;
        int columnAfter;
    };
    const Case cases[] = {
        {"foo bar_1 (x)", 0, 0, EditorKey::Right, 0, 4},
        {"foo bar_1 (x)", 0, 4, EditorKey::Right, 0, 11},
        {"foo bar_1 (x)", 0, 11, EditorKey::Right, 0, 13}, // the line end
        {"foo bar_1 (x)", 0, 13, EditorKey::Left, 0, 11},
        {"foo bar_1 (x)", 0, 11, EditorKey::Left, 0, 4},
        {"foo bar_1 (x)", 0, 6, EditorKey::Left, 0, 4},
        {"foo bar_1 (x)", 0, 4, EditorKey::Left, 0, 0},
        {"foo\tbar", 0, 0, EditorKey::Right, 0, 4}, // over a tab in display columns
        {"foo\tbar", 0, 4, EditorKey::Left, 0, 0},
        {"ab\ncd", 0, 2, EditorKey::Right, 1, 0},  // at the line end: the next line
        {"ab\ncd", 0, 7, EditorKey::Right, 1, 0},  // also from virtual space
        {"ab\ncd", 1, 2, EditorKey::Right, 1, 2},  // the last line: nothing
        {"ab\ncd", 1, 0, EditorKey::Left, 0, 2},   // at column 0: the end of the line above
        {"ab\ncd", 0, 0, EditorKey::Left, 0, 0},   // line 0: nothing
        {"ab\ncd", 1, 6, EditorKey::Left, 1, 2},   // from virtual space: the line end
        {"ab\n\ncd", 1, 3, EditorKey::Left, 1, 0}, // an empty line: its end
    };
    for (const Case& c : cases) {
        TextModel model = ModelWith(c.text);
        model.MoveCaret(c.line, c.column);
        Press(model, c.key, Ctrl);
        EXPECT_EQ(model.caretLine(), c.lineAfter) << c.text << " " << c.column;
        EXPECT_EQ(model.caretTextColumn(), c.columnAfter) << c.text << " " << c.column;
    }
}

TEST(WordMoves, RightFromTheBottomRowScrolls) {
    TextModel model = ModelWith(Lines(30), 80, 10);
    Place(model, 0, 9, 6);
    Press(model, EditorKey::Right, Ctrl);
    EXPECT_EQ(model.topLine(), 1);
    EXPECT_EQ(model.caretLine(), 10);
    Place(model, 0, 8, 6);
    Press(model, EditorKey::Right, Ctrl);
    EXPECT_EQ(model.topLine(), 0);
    EXPECT_EQ(model.caretRow(), 9);
}

TEST(ShiftMoves, SelectFromTheAnchor) {
    TextModel model = ModelWith("foo bar\nbaz");
    Press(model, EditorKey::Right, ShiftCtrl);
    EXPECT_EQ(model.SelectedText(), "foo ");
    Press(model, EditorKey::Right, Shift);
    EXPECT_EQ(model.SelectedText(), "foo b");
    EXPECT_EQ(model.selectionAnchor(), 0u);
    // Shift and Ctrl combine: to the end of the text.
    Press(model, EditorKey::End, ShiftCtrl);
    EXPECT_EQ(model.selectionEnd(), model.storage().size());
    // A move without Shift drops the selection.
    Press(model, EditorKey::Left);
    EXPECT_FALSE(model.hasSelection());
    EXPECT_EQ(model.caretTextColumn(), 2);
}

TEST(ShiftMoves, AnchorAfterTheEndAndBackAcrossIt) {
    TextModel model = ModelWith("abcdefg");
    model.MoveCaret(0, 5);
    Press(model, EditorKey::Left, Shift);
    Press(model, EditorKey::Left, Shift);
    EXPECT_TRUE(model.hasSelection());
    EXPECT_EQ(model.selectionAnchor(), 5u);
    EXPECT_EQ(model.selectionEnd(), 3u);
    EXPECT_EQ(model.SelectedText(), "de");
    Press(model, EditorKey::Right, Shift);
    Press(model, EditorKey::Right, Shift);
    // Back on the anchor the selection is inactive.
    EXPECT_FALSE(model.hasSelection());
    Press(model, EditorKey::Right, Shift);
    EXPECT_TRUE(model.hasSelection());
    EXPECT_EQ(model.SelectedText(), "f");
}

TEST(ShiftMoves, VirtualSpaceSelectsToTheLineEnd) {
    TextModel model = ModelWith("abc\nabcdefgh");
    model.MoveCaret(0, 6);
    Press(model, EditorKey::Left, Shift);
    // Both ends clamp to the line end: nothing is selected.
    EXPECT_FALSE(model.hasSelection());
    Press(model, EditorKey::Down, Shift);
    EXPECT_EQ(model.selectionAnchor(), 3u);
    EXPECT_EQ(model.selectionEnd(), 4u + 5u);
    EXPECT_EQ(model.SelectedText(), "\r\nabcde");
}

TEST(Moves, DirtyFlagsNameWhatChanged) {
    TextModel model = ModelWith(Lines(30), 80, 10);
    model.TakeDirty();
    Press(model, EditorKey::Down);
    EditorDirty dirty = model.TakeDirty();
    EXPECT_TRUE(dirty.caretLine);
    EXPECT_FALSE(dirty.allLines);
    EXPECT_FALSE(dirty.vertBar);
    Press(model, EditorKey::Down, Ctrl);
    dirty = model.TakeDirty();
    EXPECT_TRUE(dirty.allLines);
    EXPECT_TRUE(dirty.vertBar);
    EXPECT_TRUE(dirty.gutter);
    Press(model, EditorKey::End);
    Press(model, EditorKey::Right, Shift);
    dirty = model.TakeDirty();
    EXPECT_TRUE(dirty.allLines); // the selection shows
}

} // namespace
} // namespace quillane
