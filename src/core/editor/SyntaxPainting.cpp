/*
 * Plans what the editor draws without drawing it: coloured segments of a line, the part of a
 * segment inside the view, gutter marks and the caret's rectangle. A line's syntax runs are cut by
 * the selection into segments first, and ClipToView then works in display columns, so offsets have
 * to be converted in between.
 */
#include "core/editor/SyntaxPainting.h"

#include <algorithm>

namespace quillane {
namespace {

void AddSegment(std::vector<PaintSegment>& out, std::int64_t start, std::int64_t end,
                SyntaxElement colours, SyntaxElement style) {
    out.push_back({static_cast<int>(start), static_cast<int>(end - start), colours, style});
}

void AddMarks(std::vector<GutterMark>& out, const GutterView& view, std::span<const int> lines,
              GutterMarkKind kind, int x) {
    for (const int line : lines) {
        if (line >= view.topLine && line <= view.topLine + view.visibleLines) {
            out.push_back(
                {kind,
                 line,
                 {x, (line - view.topLine) * view.lineHeight + 2, GutterMarkSize, GutterMarkSize}});
        }
    }
}

} // namespace

void SplitRunBySelection(const SyntaxRun& run, LineSelection selection,
                         std::vector<PaintSegment>& out) {
    // Compared in 64 bits because the selection may reach far outside the line; the segments are
    // cut to the run's own bounds before they are narrowed to int.
    const std::int64_t first = run.start;
    const std::int64_t last = first + run.length;
    const std::int64_t s = selection.start;
    const std::int64_t e = selection.end;
    const SyntaxElement own = run.element;
    const SyntaxElement selected = SyntaxElement::Selected;
    // An empty run passes through as one empty segment in its own colours, even when the selection
    // surrounds it.
    if (run.length == 0 || e <= s || e <= first || s >= last) {
        AddSegment(out, first, last, own, own);
    } else if (s <= first && e >= last) {
        AddSegment(out, first, last, selected, own);
    } else if (s <= first) {
        AddSegment(out, first, e, selected, own);
        AddSegment(out, e, last, own, own);
    } else if (e >= last) {
        AddSegment(out, first, s, own, own);
        AddSegment(out, s, last, selected, own);
    } else {
        // A run from 2 to 10 with a selection from 4 to 7 gives 2 to 4, 4 to 7 and 7 to 10, with
        // the selected colours on the middle one only.
        AddSegment(out, first, s, own, own);
        AddSegment(out, s, e, selected, own);
        AddSegment(out, e, last, own, own);
    }
}

void PlanLinePaint(std::span<const SyntaxRun> runs, int lineLength, LineSelection selection,
                   LinePaint& out) {
    out.segments.clear();
    for (const SyntaxRun& run : runs) {
        SplitRunBySelection(run, selection, out.segments);
    }
    // On a 5-character line a selection from 0 to 5 leaves the line break out, and one from 0 to 6
    // takes it in.
    const bool breakSelected = selection.start <= lineLength && selection.end > lineLength;
    if (breakSelected) {
        out.fill = SyntaxElement::Selected;
    } else {
        out.fill = runs.empty() ? SyntaxElement::NormalText : runs.back().element;
    }
}

void PlanMarkedLinePaint(int lineLength, SyntaxElement mark, LinePaint& out) {
    out.segments.assign(1, {0, lineLength, mark, mark});
    out.fill = mark;
}

VisibleSpan ClipToView(int column, int length, int horzOffset, int visibleColumns) {
    const int screen = column - horzOffset;
    VisibleSpan span;
    // Column 3, length 10, offset 5 and 4 visible columns give a screen position of -2, so 2
    // columns are skipped and 4 are drawn from screen column 0. A segment wholly left of the view
    // skips its full length, and one wholly to the right gets a negative remainder that is raised
    // to 0.
    span.skipped = std::clamp(-screen, 0, std::max(length, 0));
    span.screenColumn = std::max(screen, 0);
    span.count = std::max(0, std::min(length - span.skipped, visibleColumns - span.screenColumn));
    return span;
}

int GutterWidth(bool debugGutter) {
    return debugGutter ? 36 : 20;
}

std::vector<GutterMark> PlanGutterMarks(const GutterView& view, std::span<const int> bookmarkLines,
                                        std::span<const int> breakpointLines, int traceLine) {
    std::vector<GutterMark> marks;
    AddMarks(marks, view, bookmarkLines, GutterMarkKind::Bookmark, view.debugGutter ? 1 : 4);
    if (view.debugGutter) {
        AddMarks(marks, view, breakpointLines, GutterMarkKind::Breakpoint, 12);
        if (traceLine >= 0) {
            const int trace[] = {traceLine};
            AddMarks(marks, view, trace, GutterMarkKind::Trace, 23);
        }
    }
    return marks;
}

PixelRect CaretRect(int gutterWidth, int caretColumn, int caretRow, int charWidth, int lineHeight) {
    // Starting one pixel early makes the bar straddle the column's left edge: gutter 20, column 3
    // and character width 8 give x 43.
    return {gutterWidth + caretColumn * charWidth - 1, caretRow * lineHeight, 2, lineHeight};
}

} // namespace quillane
