/*
 * Exercises the search and replace commands on a text model in memory, checking the text, the
 * caret, the selection and the outcome after each call. The first tests cover how the search
 * fields are filled from the selection or the word at the caret. Later ones cover repeated
 * searching and replacing. State passes from one call to the next through the model: a hit is left
 * selected, and the following call starts from there. Searches run downward from the caret and do
 * not wrap to the top.
 */
#include "core/editor/FindReplace.h"

#include "EditorTestText.h"

#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

// The first member is match case and the second whole words.
constexpr SearchOptions AnyCase{};
constexpr SearchOptions ExactCase{true, false};
constexpr SearchOptions WholeWord{false, true};

// Offsets into the whole text, where a line break counts as one character. The anchor may be
// greater than the end, as in a selection made backward.
struct Selection {
    std::size_t anchor;
    std::size_t end;
};

TEST(SearchTextAtCursor, LastSelectedLineElseTheWordAtTheCaret) {
    struct Case {
        const char* text;
        int line;
        int column;
        std::optional<Selection> selection;
        bool fromCursor;
        const char* expected;
    };
    // In "first line\nsecond line" the offsets 6 to 17 select "line", the break and "second", and
    // the part on the last line, "second", is taken. Offsets 0 to 11 end right after the break, so
    // that part is empty, and the word at the caret is not used in its place.
    const Case cases[] = {
        {"int count = 0;", 0, 5, std::nullopt, true, "count"},
        {"int count = 0;", 0, 9, std::nullopt, true, ""},  // on the blank after the word
        {"int count = 0;", 0, 40, std::nullopt, true, ""}, // beyond the line end
        {"int count = 0;", 0, 5, std::nullopt, false, ""},
        {"int count = 0;", 0, 0, Selection{4, 11}, true, "count ="},
        {"int count = 0;", 0, 0, Selection{11, 4}, true, "count ="},
        {"first line\nsecond line", 0, 0, Selection{6, 17}, true, "second"},
        {"first line\nsecond", 0, 0, Selection{0, 11}, true, ""}, // ends on the line break
        {"int count = 0;", 0, 0, Selection{4, 11}, false, ""},
    };
    for (const Case& c : cases) {
        TextModel model = ModelWith(c.text);
        model.MoveCaret(c.line, c.column);
        if (c.selection) {
            model.SetSelection(c.selection->anchor, c.selection->end);
        }
        EXPECT_EQ(SearchTextAtCursor(model, c.fromCursor), c.expected)
            << c.text << " at " << c.column << (c.selection ? " with a selection" : "");
    }
}

// The word covers offsets 4 to 9. The caret starts inside it at 6 and moves to 9, the end of the
// new selection.
TEST(ReplaceTextAtCursor, SelectsTheWordAtTheCaretWithTheCaretAfterIt) {
    TextModel model = ModelWith("int count = 0;");
    model.MoveCaret(0, 6);
    EXPECT_EQ(ReplaceTextAtCursor(model, true), "count");
    EXPECT_TRUE(model.hasSelection());
    EXPECT_EQ(model.selectionAnchor(), 4u);
    EXPECT_EQ(model.selectionEnd(), 9u);
    EXPECT_EQ(model.caretTextColumn(), 9);
}

TEST(ReplaceTextAtCursor, LeavesTheCaretAndSelectionAloneOtherwise) {
    struct Case {
        int column;
        std::optional<Selection> selection;
        bool fromCursor;
        const char* expected;
    };
    // In order: the option is off, the caret is on the blank after the word, and a selection
    // exists already. In the last case the selected "int" is used, not the word "count" at the
    // caret.
    const Case cases[] = {
        {6, std::nullopt, false, ""},
        {9, std::nullopt, true, ""},
        {6, Selection{0, 3}, true, "int"},
    };
    for (const Case& c : cases) {
        TextModel model = ModelWith("int count = 0;");
        model.MoveCaret(0, c.column);
        if (c.selection) {
            model.SetSelection(c.selection->anchor, c.selection->end);
        }
        EXPECT_EQ(ReplaceTextAtCursor(model, c.fromCursor), c.expected) << c.column;
        // Setting a selection does not move the caret in this model, so it must still be in the
        // column given by the case.
        EXPECT_EQ(model.caretTextColumn(), c.column);
        EXPECT_EQ(model.hasSelection(), c.selection.has_value()) << c.column;
        if (c.selection) {
            EXPECT_EQ(model.selectionAnchor(), c.selection->anchor);
            EXPECT_EQ(model.selectionEnd(), c.selection->end);
        }
    }
}

TEST(SearchAgain, EmptyTextIsNoMissAndFindsNothing) {
    TextModel model = ModelWith("abc abc");
    // True means that there is no miss to report, not that something was found, so a caller cannot
    // take it as proof of a selection.
    EXPECT_TRUE(SearchAgain(model, "", AnyCase));
    EXPECT_FALSE(model.hasSelection());
    EXPECT_EQ(model.caretTextColumn(), 0);
}

TEST(SearchAgain, FindsEachOccurrenceDownwardThenMisses) {
    TextModel model = ModelWith("Abc x\nabc abcd");
    // The line break is at offset 5, so the second line starts at 6 and its "abcd" at 10. Each
    // search goes on after the previous hit, which is why the same call gives three different
    // places.
    const std::size_t expectedStarts[] = {0, 6, 10};
    for (const std::size_t start : expectedStarts) {
        ASSERT_TRUE(SearchAgain(model, "abc", AnyCase)) << start;
        EXPECT_EQ(model.selectionAnchor(), start);
    }
    // The miss leaves the caret where the last hit ended: offset 13, which is column 7 of the
    // second line.
    EXPECT_FALSE(SearchAgain(model, "abc", AnyCase));
    EXPECT_EQ(model.caretLine(), 1);
    EXPECT_EQ(model.caretTextColumn(), 7);

    TextModel exact = ModelWith("Abc x\nabc abcd");
    ASSERT_TRUE(SearchAgain(exact, "abc", ExactCase));
    EXPECT_EQ(exact.selectionAnchor(), 6u);
    TextModel whole = ModelWith("abcd x\nabc");
    ASSERT_TRUE(SearchAgain(whole, "abc", WholeWord));
    // The "abc" in "abcd" is passed over, and the whole word after the line break starts at 7.
    EXPECT_EQ(whole.selectionAnchor(), 7u);
}

TEST(FindNextToReplace, NeedsBothTextsAndAnOccurrence) {
    struct Case {
        const char* find;
        const char* with;
        bool found;
    };
    // An empty replacement is refused even though "foo" occurs, so this command cannot be used to
    // delete text.
    const Case cases[] = {
        {"", "x", false},
        {"foo", "", false},
        {"foo", "x", true},
        {"bar", "x", false},
    };
    for (const Case& c : cases) {
        TextModel model = ModelWith("a foo");
        EXPECT_EQ(FindNextToReplace(model, c.find, c.with, AnyCase), c.found) << c.find;
        EXPECT_EQ(model.hasSelection(), c.found) << c.find;
        // Finding just selects the occurrence; the text changes with the replacement that follows.
        EXPECT_EQ(model.storage().text(), "a foo");
    }
}

// NoneLeft beeps although a replacement was made, since it tells the user that the end was
// reached.
TEST(Beeps, OnlyAReplacementWithMoreToComeIsSilent) {
    EXPECT_TRUE(Beeps(ReplaceOutcome::MissingText));
    EXPECT_TRUE(Beeps(ReplaceOutcome::NotFound));
    EXPECT_TRUE(Beeps(ReplaceOutcome::NoneLeft));
    EXPECT_FALSE(Beeps(ReplaceOutcome::NextSelected));
}

// One replacement run. The field all chooses between ReplaceAll and ReplaceOnce, and expected is
// the whole text afterwards.
struct ReplaceCase {
    const char* name;
    const char* text;
    int line;
    int column;
    std::optional<Selection> selection;
    const char* find;
    const char* with;
    SearchOptions options;
    bool all;
    const char* expected;
    ReplaceOutcome outcome;
};

TEST(Replace, OnceAndAllFromTheCaretDownward) {
    using enum ReplaceOutcome;
    // A selection is replaced first only if all of it equals the find text under the given
    // options. With "FOO" selected and exact case it does not, so the search goes on from column 3
    // and gives "FOO x". The selected "foo bar" is no match as a whole, so the search starts at
    // the caret and replaces the "foo" at its beginning. With the caret in column 2 of "foo foo"
    // the first word starts before the caret and stays.
    const ReplaceCase cases[] = {
        {"empty find", "foo foo", 0, 0, std::nullopt, "", "x", AnyCase, true, "foo foo",
         MissingText},
        {"empty replace", "foo foo", 0, 0, std::nullopt, "foo", "", AnyCase, false, "foo foo",
         MissingText},
        {"absent", "foo foo", 0, 0, std::nullopt, "bar", "x", AnyCase, true, "foo foo", NotFound},
        {"once selects the next", "foo foo", 0, 0, std::nullopt, "foo", "x", AnyCase, false,
         "x foo", NextSelected},
        {"once on the last", "foo bar", 0, 0, std::nullopt, "foo", "x", AnyCase, false, "x bar",
         NoneLeft},
        {"all", "foo foo\nbar FOO", 0, 0, std::nullopt, "foo", "x", AnyCase, true, "x x\nbar x",
         NoneLeft},
        {"all with case", "foo foo\nbar FOO", 0, 0, std::nullopt, "foo", "x", ExactCase, true,
         "x x\nbar FOO", NoneLeft},
        {"all whole words", "int print int2 int", 0, 0, std::nullopt, "int", "long", WholeWord,
         true, "long print int2 long", NoneLeft},
        {"nothing above the caret", "foo\nfoo foo", 1, 2, std::nullopt, "foo", "x", AnyCase, true,
         "foo\nfoo x", NoneLeft},
        {"a selection of another text is dropped", "bar foo foo", 0, 0, Selection{0, 3}, "foo", "x",
         AnyCase, false, "bar x foo", NextSelected},
        {"the selection compared in upper case", "FOO foo", 0, 3, Selection{0, 3}, "foo", "x",
         AnyCase, false, "x foo", NextSelected},
        {"the selection compared with case", "FOO foo", 0, 3, Selection{0, 3}, "foo", "x",
         ExactCase, false, "FOO x", NoneLeft},
        {"a selection that only starts with the find text", "foo bar foo", 0, 0, Selection{0, 7},
         "foo", "x", AnyCase, false, "x bar foo", NextSelected},
        {"replace text holding the find text", "a a\na", 0, 0, std::nullopt, "a", "aa", AnyCase,
         true, "aa aa\naa", NoneLeft},
        {"replace text making a new occurrence", "aab", 0, 0, std::nullopt, "ab", "a", AnyCase,
         true, "aa", NoneLeft},
    };
    for (const ReplaceCase& c : cases) {
        TextModel model = ModelWith(c.text);
        model.MoveCaret(c.line, c.column);
        if (c.selection) {
            model.SetSelection(c.selection->anchor, c.selection->end);
        }
        const ReplaceOutcome outcome = c.all ? ReplaceAll(model, c.find, c.with, c.options)
                                             : ReplaceOnce(model, c.find, c.with, c.options);
        EXPECT_EQ(model.storage().text(), c.expected) << c.name;
        EXPECT_EQ(outcome, c.outcome) << c.name;
        // The modified flag must follow the text: a run that replaces nothing may not mark the
        // document as changed.
        EXPECT_EQ(model.modified(), model.storage().text() != c.text) << c.name;
    }
}

TEST(Replace, OnceLeavesTheNextOccurrenceSelectedForTheNextReplace) {
    TextModel model = ModelWith("foo 1 foo 2 foo");
    EXPECT_EQ(ReplaceOnce(model, "foo", "bar", AnyCase), ReplaceOutcome::NextSelected);
    // "bar" is as long as "foo", so the second occurrence keeps its offsets 6 to 9.
    EXPECT_EQ(model.selectionAnchor(), 6u);
    EXPECT_EQ(model.selectionEnd(), 9u);
    EXPECT_EQ(ReplaceOnce(model, "foo", "bar", AnyCase), ReplaceOutcome::NextSelected);
    EXPECT_EQ(ReplaceOnce(model, "foo", "bar", AnyCase), ReplaceOutcome::NoneLeft);
    EXPECT_EQ(model.storage().text(), "bar 1 bar 2 bar");
    // With no occurrence left the call reports NotFound and not NoneLeft, which is kept for a
    // replacement that was made.
    EXPECT_EQ(ReplaceOnce(model, "foo", "bar", AnyCase), ReplaceOutcome::NotFound);
}

// Searching has to resume after the inserted text. If it resumed inside, the second "a" of each
// "aa" would be found again and the loop would not end.
TEST(Replace, AllWhoseReplacementHoldsTheFindTextEndsOverALongText) {
    std::string text;
    std::string expected;
    for (int i = 0; i < 500; ++i) {
        text += "a.a\n";
        expected += "aa.aa\n";
    }
    TextModel model = ModelWith(text);
    EXPECT_EQ(ReplaceAll(model, "a", "aa", AnyCase), ReplaceOutcome::NoneLeft);
    EXPECT_EQ(model.storage().text(), expected);
    // The text ends with a line break, so an empty last line adds one to the 500.
    EXPECT_EQ(model.lineCount(), 501);
}

// The selected occurrence goes first, then every one below it; those above stay.
TEST(Replace, AllOnASelectionStartsWithTheSelectionAndGoesDownward) {
    TextModel model = ModelWith("foo above\nx foo y foo\nfoo below");
    // Column 5 of the second line is offset 15, the end of the selection. A downward search from
    // the caret alone would miss the selected occurrence, so it has to be handled before the
    // search begins.
    model.MoveCaret(1, 5);
    model.SetSelection(12, 15);
    // Confirms that offsets 12 to 15 hold the word, since the rest of the test depends on it.
    ASSERT_EQ(model.SelectedText(), "foo");
    EXPECT_EQ(ReplaceAll(model, "foo", "bar", AnyCase), ReplaceOutcome::NoneLeft);
    EXPECT_EQ(model.storage().text(), "foo above\nx bar y bar\nbar below");
    EXPECT_FALSE(model.hasSelection());
}

TEST(Replace, AllOnASelectionMadeBackwardStillReplacesIt) {
    TextModel model = ModelWith("foo x foo");
    model.MoveCaret(0, 6);
    // The anchor is 9 and the end 6, so the selected text has to be read from the lower offset to
    // the higher. The first "foo" lies above and stays.
    model.SetSelection(9, 6);
    EXPECT_EQ(ReplaceAll(model, "FOO", "bar", AnyCase), ReplaceOutcome::NoneLeft);
    EXPECT_EQ(model.storage().text(), "foo x bar");
}

// The editor keeps one undo record, so Undo after a replacement takes back only the text the
// last replacement inserted: the occurrence it replaced is not restored. A second Undo puts
// that inserted text back.
TEST(Replace, UndoAfterReplaceAllTakesBackTheLastInsertionOnly) {
    TextModel model = ModelWith("a b a c");
    ASSERT_EQ(ReplaceAll(model, "a", "xy", AnyCase), ReplaceOutcome::NoneLeft);
    ASSERT_EQ(model.storage().text(), "xy b xy c");
    model.Undo();
    // Two blanks remain between "b" and "c": the second "xy" is gone and the "a" it replaced has
    // not come back.
    EXPECT_EQ(model.storage().text(), "xy b  c");
    // The record now describes the removal made by Undo itself, which is what lets the next Undo
    // insert "xy" again.
    EXPECT_EQ(model.undoRecord().kind, UndoKind::Deleted);
    model.Undo();
    EXPECT_EQ(model.storage().text(), "xy b xy c");
}

} // namespace
} // namespace quillane
