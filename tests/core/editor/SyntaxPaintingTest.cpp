/*
 * Checks the planning of how a line is painted, as plain data without a screen. Colour runs are
 * split where the selection begins and ends, the area right of the text gets its own fill, and
 * each stretch is clipped to the visible columns. Further tests place the gutter marks and the
 * caret in pixels. Selections are half-open character ranges relative to the line, so they may
 * start below zero or end past the line when they cover its neighbours.
 */
#include "core/editor/SyntaxPainting.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quillane {
namespace {

constexpr SyntaxElement Sel = SyntaxElement::Selected;
constexpr SyntaxElement Key = SyntaxElement::Keyword;
constexpr SyntaxElement Nrm = SyntaxElement::NormalText;

// In a segment the first two numbers are start and length. The third value is the element it is
// painted in, Selected where the selection covers it, and the fourth stays the element of the run
// it was cut from.
struct SplitCase {
    const char* name;
    LineSelection selection;
    std::vector<PaintSegment> segments;
};

class SplitRunTest : public testing::TestWithParam<SplitCase> {};

// The run under test: a keyword over characters [10, 20).
TEST_P(SplitRunTest, SplitsAgainstTheSelection) {
    const SplitCase& c = GetParam();
    std::vector<PaintSegment> segments;
    SplitRunBySelection({10, 10, Key}, c.selection, segments);
    EXPECT_EQ(segments, c.segments);
}

// The selection's end is not part of it: {2, 10} only touches the run at 10 and leaves it whole,
// while {10, 11} takes one character. A selection within the run gives three pieces: {12, 15} cuts
// 10 characters into 2, 3 and 5. No piece of length 0 appears at either edge.
const SplitCase SplitCases[] = {
    {"NoSelection", {0, 0}, {{10, 10, Key, Key}}},
    {"EmptySelectionInside", {15, 15}, {{10, 10, Key, Key}}},
    {"SelectionBefore", {2, 10}, {{10, 10, Key, Key}}},
    {"SelectionAfter", {20, 30}, {{10, 10, Key, Key}}},
    {"WhollyInside", {10, 20}, {{10, 10, Sel, Key}}},
    {"CoveredFromBeforeLineStart", {-50, 99}, {{10, 10, Sel, Key}}},
    {"EndsInside", {4, 13}, {{10, 3, Sel, Key}, {13, 7, Key, Key}}},
    {"StartsAtRunEndsInside", {10, 11}, {{10, 1, Sel, Key}, {11, 9, Key, Key}}},
    {"InsideTheRun", {12, 15}, {{10, 2, Key, Key}, {12, 3, Sel, Key}, {15, 5, Key, Key}}},
    {"StartsInsideReachesEnd", {18, 20}, {{10, 8, Key, Key}, {18, 2, Sel, Key}}},
    {"StartsInsideRunsPast", {19, 40}, {{10, 9, Key, Key}, {19, 1, Sel, Key}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SplitRunTest, testing::ValuesIn(SplitCases),
                         [](const testing::TestParamInfo<SplitCase>& info) {
                             return std::string(info.param.name);
                         });

// A run without characters has nothing to select, yet it must still give one segment even with a
// selection around it.
TEST(SplitRunBySelection, EmptyRunStaysOneSegment) {
    std::vector<PaintSegment> segments;
    SplitRunBySelection({0, 0, Nrm}, {-5, 5}, segments);
    EXPECT_EQ(segments, (std::vector<PaintSegment>{{0, 0, Nrm, Nrm}}));
}

struct FillCase {
    const char* name;
    LineSelection selection;
    SyntaxElement fill;
};

class RowFillTest : public testing::TestWithParam<FillCase> {};

// The line "int x;" of 6 characters: keyword, space, name, symbol.
TEST_P(RowFillTest, RightAreaIsSelectedOnlyWithTheLineBreak) {
    const FillCase& c = GetParam();
    const std::vector<SyntaxRun> runs = {
        {0, 3, Key}, {3, 1, Nrm}, {4, 1, Nrm}, {5, 1, SyntaxElement::Symbol}};
    LinePaint paint;
    PlanLinePaint(runs, 6, c.selection, paint);
    EXPECT_EQ(paint.fill, c.fill);
}

// The line break counts as character 6, right after the text. The fill is Selected only if the
// selection holds that position, so {2, 12} and {6, 8} do, while {2, 6} ends just before it and
// {7, 9} starts after it. Otherwise the fill takes the element of the last run, here the symbol.
const FillCase FillCases[] = {
    {"NoSelection", {0, 0}, SyntaxElement::Symbol},
    {"RunsIntoTheNextLine", {2, 12}, Sel},
    {"StartsAtTheLineBreak", {6, 8}, Sel},
    {"EndsExactlyAtTheLineEnd", {2, 6}, SyntaxElement::Symbol},
    {"WholeLineWithoutItsBreak", {0, 6}, SyntaxElement::Symbol},
    {"FromAnEarlierLineIntoThisOne", {-30, 3}, SyntaxElement::Symbol},
    {"FromAnEarlierLineOverThisOne", {-30, 40}, Sel},
    {"AfterTheLineBreak", {7, 9}, SyntaxElement::Symbol},
};

INSTANTIATE_TEST_SUITE_P(Cases, RowFillTest, testing::ValuesIn(FillCases),
                         [](const testing::TestParamInfo<FillCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(PlanLinePaint, SplitsEveryRunInOrder) {
    const std::vector<SyntaxRun> runs = {{0, 3, Key}, {3, 1, Nrm}, {4, 2, Nrm}};
    LinePaint paint;
    // Selection [2, 5) cuts the first and last runs but covers the middle one whole. Neighbouring
    // selected pieces stay apart, since each keeps the element of its own run.
    PlanLinePaint(runs, 6, {2, 5}, paint);
    EXPECT_EQ(paint.segments, (std::vector<PaintSegment>{{0, 2, Key, Key},
                                                         {2, 1, Sel, Key},
                                                         {3, 1, Sel, Nrm},
                                                         {4, 1, Sel, Nrm},
                                                         {5, 1, Nrm, Nrm}}));
    EXPECT_EQ(paint.fill, Nrm);
}

TEST(PlanLinePaint, EmptyLineInsideASelectionShowsItsBreakSelected) {
    const std::vector<SyntaxRun> runs = {{0, 0, Nrm}};
    LinePaint paint;
    // The break of an empty line is character 0, which lies in [-4, 3), so the fill alone shows
    // the selection.
    PlanLinePaint(runs, 0, {-4, 3}, paint);
    EXPECT_EQ(paint.segments, (std::vector<PaintSegment>{{0, 0, Nrm, Nrm}}));
    EXPECT_EQ(paint.fill, Sel);
}

TEST(PlanMarkedLinePaint, IgnoresSelectionAndColouring) {
    LinePaint paint;
    // Fills the plan first, so that the next call has old segments and a selected fill to replace;
    // any left over would fail the comparison.
    PlanLinePaint(std::vector<SyntaxRun>{{0, 3, Key}}, 3, {0, 9}, paint);
    PlanMarkedLinePaint(7, SyntaxElement::ErrorLine, paint);
    EXPECT_EQ(paint.segments, (std::vector<PaintSegment>{
                                  {0, 7, SyntaxElement::ErrorLine, SyntaxElement::ErrorLine}}));
    EXPECT_EQ(paint.fill, SyntaxElement::ErrorLine);
}

// column and length place a stretch in the line, and horzOffset is the first column in view. Of
// the results, skipped counts the characters cut off at the left, count those to draw, and
// screenColumn is where drawing starts, measured from the left edge of the view.
struct ClipCase {
    const char* name;
    int column;
    int length;
    int horzOffset;
    int visibleColumns;
    int skipped;
    int count;
    int screenColumn;
};

class ClipToViewTest : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipToViewTest, DrawsOnlyTheVisibleColumns) {
    const ClipCase& c = GetParam();
    const VisibleSpan span = ClipToView(c.column, c.length, c.horzOffset, c.visibleColumns);
    EXPECT_EQ(span.skipped, c.skipped);
    EXPECT_EQ(span.count, c.count);
    EXPECT_EQ(span.screenColumn, c.screenColumn);
}

// A stretch of 8 at column 5 with the view starting at 10 loses 5 characters and draws 3 at screen
// column 0. Left of the view, skipped stops at the length: 5, not 8, for the stretch at column 2.
// At the right edge only count shrinks: from column 70, 10 of 20 characters fit into 80.
const ClipCase ClipCases[] = {
    {"WhollyVisible", 3, 4, 0, 80, 0, 4, 3},
    {"TokenCutAtTheLeftEdge", 5, 8, 10, 80, 5, 3, 0},
    {"WhollyLeftOfTheView", 2, 5, 10, 80, 5, 0, 0},
    {"EndsAtTheLeftEdge", 5, 5, 10, 80, 5, 0, 0},
    {"CutAtTheRightEdge", 70, 20, 0, 80, 0, 10, 70},
    {"WhollyRightOfTheView", 90, 5, 0, 80, 0, 0, 90},
    {"WiderThanTheView", 0, 3000, 100, 80, 100, 80, 0},
    {"EmptyRun", 4, 0, 0, 80, 0, 0, 4},
};

INSTANTIATE_TEST_SUITE_P(Cases, ClipToViewTest, testing::ValuesIn(ClipCases),
                         [](const testing::TestParamInfo<ClipCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(GutterMarks, PlainGutterShowsBookmarksOnVisibleLinesOnly) {
    const int bookmarks[] = {3, 10, 15, 40, 41};
    const int breakpoints[] = {12};
    const std::vector<GutterMark> marks =
        PlanGutterMarks({10, 30, 16, false}, bookmarks, breakpoints, 12);
    EXPECT_EQ(GutterWidth(false), 20);
    EXPECT_EQ(marks, (std::vector<GutterMark>{{GutterMarkKind::Bookmark, 10, {4, 2, 11, 11}},
                                              {GutterMarkKind::Bookmark, 15, {4, 82, 11, 11}},
                                              {GutterMarkKind::Bookmark, 40, {4, 482, 11, 11}}}));
}

TEST(GutterMarks, DebugGutterAddsBreakpointsAndTheTraceLine) {
    const int bookmarks[] = {11};
    const int breakpoints[] = {11, 2};
    const std::vector<GutterMark> marks =
        PlanGutterMarks({10, 30, 16, true}, bookmarks, breakpoints, 13);
    EXPECT_EQ(GutterWidth(true), 36);
    EXPECT_EQ(marks, (std::vector<GutterMark>{{GutterMarkKind::Bookmark, 11, {1, 18, 11, 11}},
                                              {GutterMarkKind::Breakpoint, 11, {12, 18, 11, 11}},
                                              {GutterMarkKind::Trace, 13, {23, 50, 11, 11}}}));
    // Neither a trace line of -1 nor one just above the view gives a mark.
    EXPECT_TRUE(PlanGutterMarks({10, 30, 16, true}, {}, {}, -1).empty());
    EXPECT_TRUE(PlanGutterMarks({10, 30, 16, true}, {}, {}, 9).empty());
}

TEST(CaretRect, BarStandsJustLeftOfTheCaretColumn) {
    EXPECT_EQ(CaretRect(20, 0, 0, 8, 15), (PixelRect{19, 0, 2, 15}));
    // Gutter 36 plus 5 columns of 8 is 76, less one pixel is 75; row 3 at 15 pixels begins at 45.
    EXPECT_EQ(CaretRect(36, 5, 3, 8, 15), (PixelRect{75, 45, 2, 15}));
}

} // namespace
} // namespace quillane
