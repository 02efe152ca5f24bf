/*
 * These tests look for text from the caret onwards and pick out the word or file name that the
 * caret stands on. FindText selects its match and puts the caret after it, so repeated calls go
 * from match to match and stop at the end without wrapping. The two caret queries read one line
 * and give an empty result if nothing fits.
 */
#include "EditorTestText.h"

#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

TEST(FindText, WholeWordAndCase) {
    struct Case {
        const char* text;
        const char* what;
        bool matchCase;
        bool wholeWord;
        bool found;
    };
    // A match that fails the whole-word test does not end the search: in "print int" the first is
    // passed over and the second found. The underscore counts as a word boundary here, so "a_int"
    // matches, while WordAtCaret takes it as part of a word.
    const Case cases[] = {
        {"int x;", "int", true, true, true},    {"(int)", "int", true, true, true},
        {"print", "int", true, true, false},    {"print", "int", true, false, true},
        {"INT x;", "int", false, true, true},   {"INT x;", "int", true, false, false},
        {"print int", "int", true, true, true}, {"a_int", "int", true, true, true},
    };
    for (const Case& c : cases) {
        TextModel model = ModelWith(c.text);
        EXPECT_EQ(model.FindText(c.what, c.matchCase, c.wholeWord), c.found)
            << c.text << " / " << c.what;
    }
}

TEST(FindText, SelectsTheMatchAndFindsTheNextOneAfterIt) {
    TextModel model = ModelWith("int a;\nint b; int c;\n");
    ASSERT_TRUE(model.FindText("int", true, true));
    EXPECT_EQ(model.selectionAnchor(), 0u);
    EXPECT_EQ(model.selectionEnd(), 3u);
    EXPECT_EQ(model.caretTextColumn(), 3);
    ASSERT_TRUE(model.FindText("int", true, true));
    EXPECT_EQ(model.caretLine(), 1);
    EXPECT_EQ(model.selectionAnchor(), 7u);
    ASSERT_TRUE(model.FindText("int", true, true));
    EXPECT_EQ(model.caretTextColumn(), 10);
    // A failed search leaves the caret where the last match put it.
    EXPECT_FALSE(model.FindText("int", true, true));
    EXPECT_EQ(model.caretLine(), 1);
    EXPECT_EQ(model.caretTextColumn(), 10);
}

TEST(FindText, EmptyTextFindsNothingInsteadOfStandingStill) {
    TextModel model = ModelWith("abc");
    // An empty text would match at the caret itself, and repeated searches would not advance.
    EXPECT_FALSE(model.FindText("", true, false));
    EXPECT_FALSE(model.hasSelection());
}

TEST(FindText, CaretBeyondTheLineEndSearchesFromTheNextLine) {
    TextModel model = ModelWith("ab x\nx");
    model.MoveCaret(0, 9);
    ASSERT_TRUE(model.FindText("x", true, false));
    EXPECT_EQ(model.caretLine(), 1);
}

TEST(FindText, MatchFarBelowStandsThreeRowsAboveTheBottom) {
    std::string text;
    for (int i = 0; i < 100; ++i) {
        text += i == 70 ? "target\n" : "filler\n";
    }
    TextModel model = ModelWith(text);
    ASSERT_TRUE(model.FindText("target", true, false));
    EXPECT_EQ(model.caretLine(), 70);
    // Row 17 of rows 0 to 19 leaves two lines in view below the match, and the top line is 53.
    EXPECT_EQ(model.caretRow(), 17);
}

TEST(FindText, ColumnsCountTabs) {
    TextModel model = ModelWith("\tx = y;");
    ASSERT_TRUE(model.FindText("y", true, false));
    // The tab reaches column 4, y stands at 8, and the caret goes after it.
    EXPECT_EQ(model.caretTextColumn(), 9);
}

TEST(WordAtCaret, WordOfWordCharacters) {
    struct Case {
        int column;
        const char* word;
        std::size_t start;
        std::size_t end;
    };
    // "  foo_1(bar)"
    const Case cases[] = {{2, "foo_1", 2, 7}, {6, "foo_1", 2, 7}, {7, "", 0, 0},
                          {9, "bar", 8, 11},  {0, "", 0, 0},      {40, "", 0, 0}};
    for (const Case& c : cases) {
        TextModel model = ModelWith("x\n  foo_1(bar)");
        model.MoveCaret(1, c.column);
        const WordRange word = model.WordAtCaret();
        EXPECT_EQ(word.word, c.word) << c.column;
        // Offsets count from the start of the text, so the "x" and break before the line add 2.
        // Where no word is expected, both ends stay 0.
        EXPECT_EQ(word.start, c.start == 0 ? 0 : c.start + 2) << c.column;
        EXPECT_EQ(word.end, c.end == 0 ? 0 : c.end + 2) << c.column;
    }
}

TEST(FileNameAtCaret, TextBetweenQuotesOrAngleBrackets) {
    struct Case {
        const char* line;
        int column;
        const char* name;
    };
    // The caret must be between the two marks. In the first text they stand at columns 9 and 15,
    // and on either of them the result is empty. It is also empty if one mark is missing or the
    // caret is past the line end.
    const Case cases[] = {
        {"#include \"app.h\"", 12, "app.h"},
        {"#include <PalmOS.h>", 11, "PalmOS.h"},
        {"#include \"app.h\"", 9, ""},
        {"#include \"app.h", 12, ""},
        {"app.h\"", 2, ""},
        {"#include \"app.h\"", 30, ""},
        {"#include \"app.h\"", 15, ""},
    };
    for (const Case& c : cases) {
        TextModel model = ModelWith(c.line);
        model.MoveCaret(0, c.column);
        EXPECT_EQ(model.FileNameAtCaret(), c.name) << c.line << " at " << c.column;
    }
}

} // namespace
} // namespace quillane
