#pragma once

#include "core/editor/SyntaxTokenizer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quillane {

// The selection as character offsets from the line's first character, start <= end. It may
// begin before the line and end past it; an offset equal to the line length stands for the
// line break.
struct LineSelection {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

// Characters drawn in the foreground and background of `colours` with the bold, italic and
// character spacing of `style`: a selected part of a token keeps the token's style.
struct PaintSegment {
    int start = 0;
    int length = 0;
    SyntaxElement colours = SyntaxElement::NormalText;
    SyntaxElement style = SyntaxElement::NormalText;

    bool operator==(const PaintSegment&) const = default;
};

// A line as drawn: its segments in order, then the row filled to the right edge in the
// background of `fill`.
struct LinePaint {
    std::vector<PaintSegment> segments;
    SyntaxElement fill = SyntaxElement::NormalText;
};

// Splits a run against the selection into at most three segments, appended to `out`.
void SplitRunBySelection(const SyntaxRun& run, LineSelection selection,
                         std::vector<PaintSegment>& out);

// The runs of a line (one run of normal text when colouring is off) split against the
// selection. The area right of the line shows the selection when the selection takes in the
// line break, and otherwise the background of the line's last run.
void PlanLinePaint(std::span<const SyntaxRun> runs, int lineLength, LineSelection selection,
                   LinePaint& out);

// The error or trace line: the whole line in the mark's element, not split by the selection
// and not coloured.
void PlanMarkedLinePaint(int lineLength, SyntaxElement mark, LinePaint& out);

// The part of a segment that lies in the view, in display columns.
struct VisibleSpan {
    int skipped = 0;      // leading columns left of the view
    int count = 0;        // columns to draw; 0 draws nothing
    int screenColumn = 0; // column in the text area where the first drawn column goes
};

VisibleSpan ClipToView(int column, int length, int horzOffset, int visibleColumns);

// Pixel geometry of the gutter, the marks drawn in it and the caret.
int GutterWidth(bool debugGutter);

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

enum class GutterMarkKind { Bookmark, Breakpoint, Trace };

struct GutterMark {
    GutterMarkKind kind = GutterMarkKind::Bookmark;
    int line = 0;
    PixelRect rect;

    bool operator==(const GutterMark&) const = default;
};

inline constexpr int GutterMarkSize = 11;

struct GutterView {
    int topLine = 0;
    int visibleLines = 0;
    int lineHeight = 0;
    bool debugGutter = false;
};

// The marks of the lines TopLine to TopLine + VisibleLines, bookmarks first,
// then (with the debug gutter) breakpoints and the trace line; traceLine < 0 for none.
// Breakpoints and the trace line are not drawn without the debug gutter.
std::vector<GutterMark> PlanGutterMarks(const GutterView& view, std::span<const int> bookmarkLines,
                                        std::span<const int> breakpointLines, int traceLine);

// The 2-pixel bar, inverted over the pixels under it, left of the caret's column.
PixelRect CaretRect(int gutterWidth, int caretColumn, int caretRow, int charWidth, int lineHeight);

} // namespace quillane
