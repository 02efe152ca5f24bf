/*
 * Checks the table that records, for each line, whether it starts inside a block comment. A
 * rebuild scans the whole text, while replaceLines takes an edit, rescans from there and returns
 * the range of lines after the edit whose start state changed. The tests apply the same edit to a
 * plain vector of lines and compare the table with one rebuilt from scratch. The line vector has
 * to be edited before replaceLines is called, because the rescan reads the new text through the
 * source. Fixed cases pin the exact range, and random edits look for a state left stale.
 */
#include "core/editor/SyntaxCommentStates.h"

#include "core/editor/SyntaxTokenizer.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillane {

// googletest finds this by argument-dependent lookup when a comparison fails, so it stands in
// quillane and not in the unnamed namespace below. The output shows the range as half-open: end is
// the first line past it.
void PrintTo(const LineRange& range, std::ostream* out) {
    *out << "[" << range.first << ", " << range.end << ")";
}

namespace {

// The returned source refers to the vector and hands out views of its strings, so the vector must
// outlive the source. Since at() checks the index, a scan that reads past the last line, or a
// negative one, throws and fails the test instead of reading stray memory.
LineTextSource Source(const std::vector<std::string>& lines) {
    return
        [&lines](int line) { return std::string_view(lines.at(static_cast<std::size_t>(line))); };
}

std::vector<bool> Starts(const SyntaxCommentStates& states) {
    std::vector<bool> starts;
    for (int line = 0; line < states.lineCount(); ++line) {
        starts.push_back(states.startsInComment(line));
    }
    return starts;
}

// The reference result: a new table filled by one full scan, with no trace of earlier edits.
std::vector<bool> Rebuilt(const std::vector<std::string>& lines) {
    SyntaxCommentStates states;
    states.rebuild(static_cast<int>(lines.size()), Source(lines));
    return Starts(states);
}

std::vector<std::string> TwentyLinesOfCode() {
    std::vector<std::string> lines;
    for (int i = 0; i < 20; ++i) {
        lines.push_back("int v" + std::to_string(i) + " = " + std::to_string(i) + ";");
    }
    return lines;
}

TEST(SyntaxCommentStates, CommentOpenedOnOneLineColoursUntilItCloses) {
    std::vector<std::string> lines = TwentyLinesOfCode();
    lines[10] = "int a; /* opened here";
    lines[13] = "closed */ int b;";
    SyntaxCommentStates states;
    states.rebuild(20, Source(lines));

    std::vector<SyntaxRun> runs;
    for (int line = 0; line < 20; ++line) {
        const bool inside = line >= 11 && line <= 13;
        EXPECT_EQ(states.startsInComment(line), inside) << line;
        TokenizeLine(lines[static_cast<std::size_t>(line)], states.startsInComment(line), runs);
        if (line == 11 || line == 12) {
            ASSERT_EQ(runs.size(), 1u) << line;
            EXPECT_EQ(runs[0].element, SyntaxElement::Comment) << line;
        }
    }
    TokenizeLine(lines[13], states.startsInComment(13), runs);
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0], (SyntaxRun{0, 9, SyntaxElement::Comment}));
    EXPECT_EQ(runs[2], (SyntaxRun{10, 3, SyntaxElement::Keyword}));
}

TEST(SyntaxCommentStates, NewTextIsOneLineOutsideComments) {
    const SyntaxCommentStates states;
    EXPECT_EQ(states.lineCount(), 1);
    EXPECT_FALSE(states.startsInComment(0));
}

// One edit of CommentedText: at line first, removed lines give way to the inserted ones. The
// expected range is counted in the new text and begins right after the inserted lines, at first
// plus their number. Equal bounds mean that no later line changed its state.
struct EditCase {
    const char* name;
    int first;
    int removed;
    std::vector<std::string> inserted;
    LineRange changed;
};

class SyntaxCommentEdits : public testing::TestWithParam<EditCase> {};

// The text: a comment on lines 3 to 6, another on lines 12 to 13, code elsewhere.
std::vector<std::string> CommentedText() {
    std::vector<std::string> lines = TwentyLinesOfCode();
    lines[3] = "x; /* first";
    lines[6] = "end */ y;";
    lines[12] = "/* second";
    lines[13] = "*/";
    return lines;
}

// Checks both results of an edit: the reported range, which must be neither too short nor too
// long, and the whole table, which must match a fresh scan.
TEST_P(SyntaxCommentEdits, RescanReachesExactlyTheLinesThatChange) {
    const EditCase& c = GetParam();
    std::vector<std::string> lines = CommentedText();
    SyntaxCommentStates states;
    states.rebuild(static_cast<int>(lines.size()), Source(lines));

    lines.erase(lines.begin() + c.first, lines.begin() + c.first + c.removed);
    lines.insert(lines.begin() + c.first, c.inserted.begin(), c.inserted.end());
    // The source already shows the text after the edit, while first and removed count lines of the
    // text before it.
    const LineRange changed =
        states.replaceLines(c.first, c.removed, static_cast<int>(c.inserted.size()), Source(lines));
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(Starts(states), Rebuilt(lines));
}

const EditCase EditCases[] = {
    {"TypingALetterChangesNothing", 8, 1, {"int v8 = 8;x"}, {9, 9}},
    {"TypingAStarAfterASlash", 8, 1, {"int v8 = 8; /*"}, {9, 13}},
    {"TypingInsideACommentChangesNothing", 4, 1, {"more comment"}, {5, 5}},
    {"OpeningACommentReachesIntoTheNextComment", 8, 1, {"int /* v8"}, {9, 13}},
    {"OpeningBeforeAnOpenCommentStopsAtIt", 1, 1, {"/*"}, {2, 4}},
    {"ClosingEarlyFreesTheRestOfTheComment", 4, 1, {"*/"}, {5, 7}},
    {"RemovingTheCloseReachesIntoTheNextComment", 6, 1, {"end y;"}, {7, 13}},
    {"OpeningInTheLastCodeRunsToTheEnd", 15, 1, {"/* to the end"}, {16, 20}},
    {"SplittingALineMovesTheState", 3, 1, {"x; /*", " first"}, {5, 5}},
    {"JoiningTheOpenAndCloseLines", 3, 4, {"x; /* first end */ y;"}, {4, 4}},
    {"InsertingAnOpeningLine", 0, 0, {"/* new"}, {1, 5}},
    {"RemovingTheOpeningLine", 3, 1, {}, {3, 6}},
    {"ReplacingTheLastLine", 19, 1, {"/* last"}, {20, 20}},
    {"PairInAStringStillOpens", 8, 1, {"s = \"/*\";"}, {9, 13}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SyntaxCommentEdits, testing::ValuesIn(EditCases),
                         [](const testing::TestParamInfo<EditCase>& info) {
                             return std::string(info.param.name);
                         });

// Random edits of random comment-heavy lines always leave the states a fresh scan would give.
TEST(SyntaxCommentStates, RandomEditsMatchAFullScan) {
    const std::vector<std::string> pieces = {"/*", "*/", "x", " ", "//", "*", "/", "\"/*\""};
    // The fixed seed repeats the same edits on every run, so a round number in a failure can be
    // reproduced.
    std::mt19937 random(6);
    auto randomLine = [&] {
        std::string line;
        for (int n = std::uniform_int_distribution<int>(0, 5)(random); n > 0; --n) {
            line +=
                pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        }
        return line;
    };
    std::vector<std::string> lines(30);
    for (std::string& line : lines) {
        line = randomLine();
    }
    SyntaxCommentStates states;
    states.rebuild(30, Source(lines));
    for (int round = 0; round < 2000; ++round) {
        const int count = static_cast<int>(lines.size());
        const int first = std::uniform_int_distribution<int>(0, count - 1)(random);
        // Limited by the lines left from first on, since removing more would be refused with
        // out_of_range.
        const int removed =
            std::uniform_int_distribution<int>(0, std::min(3, count - first))(random);
        int inserted = std::uniform_int_distribution<int>(0, 3)(random);
        // An edit may not leave the text without lines, so when everything would be removed and
        // nothing inserted, one line is put in.
        if (count - removed + inserted < 1) {
            inserted = 1;
        }
        std::vector<std::string> replacement;
        for (int n = 0; n < inserted; ++n) {
            replacement.push_back(randomLine());
        }
        lines.erase(lines.begin() + first, lines.begin() + first + removed);
        lines.insert(lines.begin() + first, replacement.begin(), replacement.end());
        // Taken before replaceLines, while the table still holds the states of the old text,
        // although lines already has the new one.
        const std::vector<bool> before = Starts(states);
        const LineRange changed = states.replaceLines(first, removed, inserted, Source(lines));
        const std::vector<bool> expected = Rebuilt(lines);
        ASSERT_EQ(Starts(states), expected) << round;
        // Past the reported range every line keeps its former start state.
        const int shift = inserted - removed;
        for (int line = changed.end; line < static_cast<int>(lines.size()); ++line) {
            ASSERT_EQ(expected[static_cast<std::size_t>(line)],
                      before[static_cast<std::size_t>(line - shift)])
                << round << " line " << line;
        }
    }
}

TEST(SyntaxCommentStates, RefusesEditsOutsideTheText) {
    const std::vector<std::string> lines = {"a", "b"};
    SyntaxCommentStates states;
    states.rebuild(2, Source(lines));
    EXPECT_THROW(states.replaceLines(1, 2, 1, Source(lines)), std::out_of_range);
    EXPECT_THROW(states.replaceLines(-1, 0, 1, Source(lines)), std::out_of_range);
    EXPECT_THROW(states.replaceLines(0, 2, 0, Source(lines)), std::out_of_range);
    EXPECT_THROW(states.rebuild(0, Source(lines)), std::invalid_argument);
    EXPECT_EQ(states.lineCount(), 2);
}

} // namespace
} // namespace quillane
