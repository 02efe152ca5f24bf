/*
 * These tests cover the two keys that split and join lines, Enter and BackSpace. Both work from
 * the caret column, look at the blanks around it and then change the text, the caret and the
 * bookmarks together. How far they reach depends on insert mode, the auto-indent and unindent
 * settings, and the column limit of a line. Undo takes back one whole Enter or a run of BackSpaces
 * in a single step.
 */
#include "EditorTestText.h"
#include "core/shell/Settings.h"

#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

TEST(Enter, AutoIndentTakesTheIndentationOfTheLineSplit) {
    TextModel model = ModelWith("    foo(bar);");
    // Column 7 is just after "foo", so "(bar);" moves down behind four new spaces, the indentation
    // of the line being split.
    model.MoveCaret(0, 7);
    model.Enter();
    EXPECT_EQ(model.lineText(0), "    foo");
    EXPECT_EQ(model.lineText(1), "    (bar);");
    EXPECT_EQ(model.caretLine(), 1);
    EXPECT_EQ(model.caretTextColumn(), 4);
    // The break and the added spaces form one record, so both go at once.
    model.Undo();
    EXPECT_EQ(model.storage().text(), "    foo(bar);");
}

TEST(Enter, WithoutAutoIndentAndFromVirtualSpace) {
    TextModel model = ModelWith("  ab");
    EditorSettings settings;
    settings.autoIndent = false;
    model.ApplySettings(settings);
    // Column 9 is past the end of "  ab", but Enter adds no padding there, unlike typing a
    // character.
    model.MoveCaret(0, 9);
    model.Enter();
    EXPECT_EQ(model.storage().text(), "  ab\n");
    EXPECT_EQ(model.caretTextColumn(), 0);
}

TEST(Enter, BookmarksMoveWithTheTextThatMoves) {
    struct Case {
        int column;
        bool caretLineMarkMoves;
    };
    // At columns 0 and 2 only blanks stand before the caret, so all the visible text goes down and
    // its bookmark goes with it. At 3 the x stays, and so does the bookmark. The mark of the line
    // below moves to 2 either way.
    for (const Case& c : {Case{0, true}, Case{2, true}, Case{3, false}}) {
        TextModel model = ModelWith("  x\ny");
        model.ToggleBookmark(0);
        model.ToggleBookmark(1);
        model.MoveCaret(0, c.column);
        model.Enter();
        EXPECT_EQ(model.HasBookmark(0), !c.caretLineMarkMoves) << c.column;
        EXPECT_EQ(model.HasBookmark(1), c.caretLineMarkMoves) << c.column;
        EXPECT_TRUE(model.HasBookmark(2)) << c.column;
    }
}

TEST(Enter, OnTheBottomRowScrolls) {
    TextModel model = ModelWith("a\nb\nc", 80, 3);
    model.MoveCaret(2, 1);
    model.Enter();
    EXPECT_EQ(model.topLine(), 1);
    EXPECT_EQ(model.caretRow(), 2);
}

TEST(Enter, OverwriteModeOnlyMoves) {
    TextModel model = ModelWith("ab\ncd");
    model.setInsertMode(false);
    model.MoveCaret(0, 1);
    model.Enter();
    EXPECT_EQ(model.caretLine(), 1);
    EXPECT_EQ(model.caretTextColumn(), 0);
    // On the last line there is no line to move to, so the caret stays and no break is added.
    model.Enter();
    EXPECT_EQ(model.caretLine(), 1);
    EXPECT_EQ(model.storage().text(), "ab\ncd");
    EXPECT_FALSE(model.modified());
}

TEST(BackSpace, UnindentsToTheLineAbove) {
    struct Case {
        bool unindents;
        std::string line;
        int column;
        std::string result;
        int caret;
    };
    const std::string eight(8, ' ');
    // The line above is indented by 4. With only blanks before the caret, BackSpace at 8 goes back
    // to 4 at once; with unindents off it takes one space. If a character other than a blank
    // stands before the caret, as in "    x   ", one space goes as well.
    const Case cases[] = {
        {true, eight, 8, "    ", 4},
        {false, eight, 8, "       ", 7},
        // Left of the line above's indentation one space goes.
        {true, "  " + eight, 2, " " + eight, 1},
        {true, "    x   ", 8, "    x  ", 7},
        {true, "ab", 1, "b", 0},
    };
    for (const Case& c : cases) {
        TextModel model = ModelWith("    above\n" + c.line);
        EditorSettings settings;
        settings.unindents = c.unindents;
        model.ApplySettings(settings);
        model.MoveCaret(1, c.column);
        model.BackSpace();
        EXPECT_EQ(model.lineText(1), c.result) << c.line << " " << c.column;
        EXPECT_EQ(model.caretTextColumn(), c.caret) << c.line << " " << c.column;
    }
}

TEST(BackSpace, InVirtualSpaceOnlyTheCaretMoves) {
    struct Case {
        std::string line;
        int column;
        int caret;
    };
    // On an empty line the caret goes back from 9 to the indentation above, 4, but from 3 by one
    // column. The x on the last line also limits the step to one.
    for (const Case& c : {Case{"", 9, 4}, Case{"", 3, 2}, Case{"x", 9, 8}}) {
        TextModel model = ModelWith("    above\n" + c.line);
        model.MoveCaret(1, c.column);
        model.BackSpace();
        EXPECT_EQ(model.lineText(1), c.line);
        EXPECT_EQ(model.caretTextColumn(), c.caret) << c.line << " " << c.column;
        EXPECT_FALSE(model.modified());
    }
}

TEST(BackSpace, JoinsLinesWithinTheLimit) {
    TextModel model = ModelWith("ab\ncd\nef");
    model.ToggleBookmark(2);
    model.MoveCaret(1, 0);
    // The break between the lines goes, and the bookmark below it moves up from 2 to 1.
    model.BackSpace();
    EXPECT_EQ(model.storage().text(), "abcd\nef");
    EXPECT_EQ(model.caretLine(), 0);
    EXPECT_EQ(model.caretTextColumn(), 2);
    EXPECT_TRUE(model.HasBookmark(1));

    const std::string six(600, 'x');
    TextModel full = ModelWith(six + "\n" + six);
    full.MoveCaret(1, 0);
    // Joined, the two lines would have 1200 columns, over the limit of 1024, so the break stays.
    full.BackSpace();
    EXPECT_EQ(full.lineCount(), 2);
    TextModel first = ModelWith("ab");
    // At the start of the text there is nothing to join or delete.
    first.BackSpace();
    EXPECT_EQ(first.lineText(0), "ab");
}

TEST(BackSpace, RunIsOneUndoStep) {
    TextModel model = ModelWith("abcdef");
    model.MoveCaret(0, 5);
    model.BackSpace();
    model.BackSpace();
    model.BackSpace();
    EXPECT_EQ(model.lineText(0), "abf");
    model.Undo();
    EXPECT_EQ(model.lineText(0), "abcdef");
    // The caret goes to where the restored text begins, 2, and not back to 5, where the run
    // started.
    EXPECT_EQ(model.caretTextColumn(), 2);
}

TEST(BackSpace, InsideATabDeletesTheTab) {
    TextModel model = ModelWith("a\tb");
    model.MoveCaret(0, 4);
    // Column 4 is just after the tab, and the tab goes as one character, not one column at a time.
    model.BackSpace();
    EXPECT_EQ(model.lineText(0), "ab");
    model.MoveCaret(0, 1);
    model.BackSpace();
    EXPECT_EQ(model.lineText(0), "b");
}

TEST(BackSpace, DeletesTheSelectionFirst) {
    TextModel model = ModelWith("abcdef");
    model.SetSelection(1, 4);
    // The selection alone is deleted; a is not taken as well.
    model.BackSpace();
    EXPECT_EQ(model.lineText(0), "aef");
}

} // namespace
} // namespace quillane
