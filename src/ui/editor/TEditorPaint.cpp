/*
 * Paints the viewport row by row from the text model. For each damaged row paintEvent draws the
 * gutter, then the line's text or, past the last line, plain background; the caret comes last
 * because it inverts the pixels under it. A line is turned into syntax runs, then into a plan of
 * segments, which paintSegments maps to screen cells. The members runs_ and plan_ are reused from
 * line to line, so they are only good for the line being painted.
 */
#include "core/editor/SyntaxLineStates.h"
#include "core/editor/TextColumns.h"
#include "core/shell/Colors.h"
#include "ui/editor/TEditor.h"
#include "ui/shell/QtColors.h"
#include "ui/shell/Text.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace quillane::ui {
namespace {

// Marks drawn when the editor window gives no pictures of its own.
void DrawDefaultMark(QPainter& painter, GutterMarkKind kind, const QRect& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case GutterMarkKind::Bookmark:
        painter.setPen(QColor(0x00, 0x00, 0x80));
        painter.setBrush(QColor(0x40, 0x80, 0xFF));
        // The half-pixel inset puts the outline on pixel centres, so it stays inside the
        // rectangle.
        painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        break;
    case GutterMarkKind::Breakpoint:
        painter.setPen(QColor(0x80, 0x00, 0x00));
        painter.setBrush(QColor(0xE0, 0x20, 0x20));
        painter.drawEllipse(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case GutterMarkKind::Trace: {
        painter.setPen(QColor(0x00, 0x60, 0x00));
        painter.setBrush(QColor(0x20, 0xC0, 0x20));
        // right() and bottom() name the last pixel inside the rectangle, so half a pixel is added
        // here too: 11 pixels from 0 end at 10, and the tip lies at 10.5.
        const QPointF arrow[] = {QPointF(rect.left() + 0.5, rect.top() + 0.5),
                                 QPointF(rect.right() + 0.5, rect.center().y() + 0.5),
                                 QPointF(rect.left() + 0.5, rect.bottom() + 0.5)};
        painter.drawPolygon(arrow, 3);
        break;
    }
    }
    painter.restore();
}

// The numbers follow the order in which setGutterImages() stores the pictures.
int MarkImageIndex(GutterMarkKind kind) {
    switch (kind) {
    case GutterMarkKind::Bookmark:
        return 0;
    case GutterMarkKind::Breakpoint:
        return 1;
    case GutterMarkKind::Trace:
        return 2;
    }
    return 0;
}

} // namespace

const QFont& TEditor::fontFor(SyntaxElement style) const {
    const EditorElementStyle& element = settings_.elements[ElementIndex(style)];
    // Bold adds 1 and italic adds 2, so plain text uses font 0 and bold italic 1 + 2 = 3.
    return fonts_[(element.bold ? 1 : 0) + (element.italic ? 2 : 0)];
}

std::vector<GutterMark> TEditor::visibleMarks() const {
    std::vector<int> bookmarks;
    std::vector<int> breakpoints;
    // The range reaches one line past the view but stops at the last line of the model, so the
    // lookups below never go beyond the text.
    const int last = std::min(model_.topLine() + model_.visibleLines(), model_.lineCount() - 1);
    for (int line = model_.topLine(); line <= last; ++line) {
        if (model_.HasBookmark(line)) {
            bookmarks.push_back(line);
        }
        if (model_.HasBreakpoint(line)) {
            breakpoints.push_back(line);
        }
    }
    const GutterView view{model_.topLine(), model_.visibleLines(), lineHeight_, debugGutter_};
    // The model counts the trace line from 1, while bookmarks and breakpoints are collected here
    // from 0.
    return PlanGutterMarks(view, bookmarks, breakpoints, model_.traceLine() - 1);
}

void TEditor::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int firstRow = std::max(0, area.top() / lineHeight_);
    // bottom() is the last damaged pixel row itself, so this row is included in the loop.
    const int lastRow = area.bottom() / lineHeight_;
    const std::vector<GutterMark> marks = visibleMarks();
    for (int row = firstRow; row <= lastRow; ++row) {
        paintGutterRow(painter, row, marks);
        const int line = model_.topLine() + row;
        if (line < model_.lineCount()) {
            paintLineText(painter, row, line);
        } else {
            const QRect rect = rowRect(row);
            // Only the part right of the gutter is filled, as paintGutterRow() has already painted
            // the rest.
            painter.fillRect(rect.adjusted(gutterWidth(), 0, 0, 0),
                             ToQColor(settings_.elements[0].back));
        }
    }
    paintedTopLine_ = model_.topLine();
    // Without focus the remembered rectangle is null, which also keeps the caret from being drawn.
    paintedCaret_ = hasFocus() ? caretRect() : QRect();
    // Painting is clipped to the damaged region, whose pixels are fresh by now, so they are
    // inverted once. Inverting a caret already on screen would erase it.
    if (!paintedCaret_.isNull() && paintedCaret_.intersects(area)) {
        paintCaret(painter);
    }
}

void TEditor::paintGutterRow(QPainter& painter, int row, const std::vector<GutterMark>& marks) {
    const QRect rect = rowRect(row);
    const int width = gutterWidth();
    painter.save();
    // A mark may reach beyond this row. The clip limits it to the row's own slice, and a
    // neighbouring row draws its part when it is painted.
    painter.setClipRect(QRect(0, rect.top(), width, rect.height()));
    painter.fillRect(QRect(0, rect.top(), width - 1, rect.height()), gutterPattern_);
    // The last pixel column takes the text background and so separates the pattern from the text.
    painter.fillRect(QRect(width - 1, rect.top(), 1, rect.height()),
                     ToQColor(settings_.elements[0].back));
    for (const GutterMark& mark : marks) {
        const QRect markRect(mark.rect.x, mark.rect.y, mark.rect.width, mark.rect.height);
        if (!markRect.intersects(rect)) {
            continue;
        }
        const QImage& image = markImages_[MarkImageIndex(mark.kind)];
        if (image.isNull()) {
            DrawDefaultMark(painter, mark.kind, markRect);
        } else {
            painter.drawImage(markRect, image);
        }
    }
    painter.restore();
}

void TEditor::paintLineText(QPainter& painter, int row, int line) {
    const std::string text = model_.lineText(line);
    const int length = static_cast<int>(text.size());
    // The error line wins over the trace line, and both replace syntax colours and selection. The
    // model counts these lines from 1, hence line + 1.
    if (model_.errorLine() == line + 1) {
        PlanMarkedLinePaint(length, SyntaxElement::ErrorLine, plan_);
    } else if (debugGutter_ && model_.traceLine() == line + 1) {
        PlanMarkedLinePaint(length, SyntaxElement::TraceLine, plan_);
    } else {
        if (colourSyntax_) {
            TokenizeLine(text, StartsInComment(model_, line), runs_);
        } else {
            // Without colouring, a single run covers the whole line, so the planning below works
            // the same way.
            runs_.assign(1, SyntaxRun{0, length, SyntaxElement::NormalText});
        }
        LineSelection selection;
        if (model_.hasSelection()) {
            // The offsets are relative to the line and signed, since a selection may begin before
            // it. A selection from 100 to 120 on a line starting at 110 becomes -10 to 10.
            const auto start = static_cast<std::int64_t>(model_.storage().lineStart(line));
            const auto anchor = static_cast<std::int64_t>(model_.selectionAnchor());
            const auto end = static_cast<std::int64_t>(model_.selectionEnd());
            // A backward selection has its anchor after its end, so the two are put in order.
            selection = {std::min(anchor, end) - start, std::max(anchor, end) - start};
        }
        PlanLinePaint(runs_, length, selection, plan_);
    }
    paintSegments(painter, row, text, plan_);
}

void TEditor::paintSegments(QPainter& painter, int row, const std::string& text,
                            const LinePaint& plan) {
    const int top = row * lineHeight_;
    const int left = gutterWidth();
    const int first = model_.horzOffset();
    const int end = first + model_.visibleColumns();
    const int tabSize = model_.tabSize();
    // One baseline from the plain font serves all styles, so mixed bold and italic text stays
    // level.
    const int baseline = top + QFontMetrics(fonts_[0]).ascent();
    int column = 0;
    for (const PaintSegment& segment : plan.segments) {
        if (column >= end) {
            return; // the rest of the line, and of the row, lies right of the view
        }
        // The shown characters of the segment, a tab as the spaces up to its stop.
        std::string shown;
        const int startColumn = column;
        for (int i = segment.start; i < segment.start + segment.length; ++i) {
            const char c = text[static_cast<std::size_t>(i)];
            const int width = c == '\t' ? TabWidthAt(column, tabSize) : 1;
            for (int k = 0; k < width; ++k, ++column) {
                // The test is made for each column because the view's edge can cut a tab. A tab
                // over columns 4 to 7 adds two spaces when the view starts at 6.
                if (column >= first && column < end) {
                    shown += c == '\t' ? ' ' : c;
                }
            }
        }
        const VisibleSpan span =
            ClipToView(startColumn, column - startColumn, first, model_.visibleColumns());
        if (span.count == 0) {
            // A segment wholly left of the view draws nothing, but its columns have already been
            // counted for those after it.
            continue;
        }
        const EditorElementStyle& colours = settings_.elements[ElementIndex(segment.colours)];
        const QRect cells(left + span.screenColumn * charWidth_, top, span.count * charWidth_,
                          lineHeight_);
        painter.fillRect(cells, ToQColor(colours.back));
        // The font comes from the segment's style and the colours from a separate element, so text
        // can change colours and keep its bold or italic.
        painter.setFont(fontFor(segment.style));
        painter.setPen(ToQColor(colours.color));
        painter.drawText(cells.left(), baseline, ToQString(shown));
    }
    // The fill begins where the text ended. For a line that ends left of the view, such as column
    // 5 with the view starting at 20, the maximum with 0 makes it start at the gutter's edge.
    const int fillFrom = left + std::max(0, column - first) * charWidth_;
    painter.fillRect(QRect(fillFrom, top, viewport()->width() - fillFrom, lineHeight_),
                     ToQColor(settings_.elements[ElementIndex(plan.fill)].back));
}

void TEditor::paintCaret(QPainter& painter) {
    painter.save();
    // XOR with white inverts each pixel, so the bar shows on light and dark backgrounds and the
    // character under a wide overwrite caret stays readable.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(paintedCaret_, Qt::white);
    painter.restore();
}

} // namespace quillane::ui
