/*
 * Prints text on a grid of equal character cells. The font is measured for the printer, the page
 * size is divided into columns and rows, LayOutForPrint splits the text to fit, and the pages are
 * then drawn row by row. Wrapping and drawing both take their sizes from MetricsFor, so the two
 * must keep using the same font and line count to agree.
 */
#include "ui/editor/EditorPrinting.h"

#include "core/editor/PrintLayout.h"
#include "core/editor/TextModel.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"
#include "ui/shell/Text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>

namespace quillane::ui {

namespace {

// A blank character between the line numbers and the text.
constexpr int NumberGap = 1;

struct PrintMetrics {
    double charWidth;
    double lineHeight;
    double ascent;
    double headingHeight;
    double numberWidth;
};

PrintMetrics MetricsFor(QPrinter& printer, const QFont& font, int lineCount) {
    // Measuring against the printer gives sizes at its resolution, the same units as its width()
    // and height().
    const QFontMetricsF metrics(font, &printer);
    // The lower limit of 1 here and for the line height keeps PrintGeometryFor from dividing by
    // zero.
    const double charWidth = std::max(metrics.horizontalAdvance(QLatin1Char('W')), 1.0);
    const double lineHeight = std::max(metrics.lineSpacing(), 1.0);
    // The heading takes two line heights: the title, then a rule at 1.5. With three digits the
    // number column is 3 + 1 = 4 characters wide.
    return {charWidth, lineHeight, metrics.ascent(), 2 * lineHeight,
            (LineNumberDigits(lineCount) + NumberGap) * charWidth};
}

} // namespace

PrintGeometry PrintGeometryFor(QPrinter& printer, const QFont& font, int lineCount) {
    const PrintMetrics metrics = MetricsFor(printer, font, lineCount);
    // The cast drops a partial column or row: a width of 4800 with a number column of 200 and
    // characters of 50 gives 92 columns, and 71.3 rows become 71.
    return {static_cast<int>((printer.width() - metrics.numberWidth) / metrics.charWidth),
            static_cast<int>((printer.height() - metrics.headingHeight) / metrics.lineHeight)};
}

bool PrintEditorText(QPrinter& printer, const TextModel& model, const QFont& font,
                     const QString& jobTitle) {
    printer.setDocName(jobTitle);
    const PrintGeometry geometry = PrintGeometryFor(printer, font, model.lineCount());
    const PrintMetrics metrics = MetricsFor(printer, font, model.lineCount());
    const std::vector<PrintPage> pages =
        LayOutForPrint(model.storage(), geometry.columns, geometry.rows, model.tabSize());
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    QFont heading = font;
    heading.setBold(true);
    const double width = printer.width();
    const int digits = LineNumberDigits(model.lineCount());
    for (std::size_t index = 0; index < pages.size(); ++index) {
        // Starting the painter already opens the first page, so a new one is asked for only
        // between pages.
        if (index > 0) {
            printer.newPage();
        }
        // Set again on each page, because the rows below switch back to the plain font.
        painter.setFont(heading);
        const QRectF headingRow(0, 0, width, metrics.lineHeight);
        painter.drawText(headingRow, Qt::AlignLeft | Qt::AlignVCenter, jobTitle);
        painter.drawText(headingRow, Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(PrintPageHeading(static_cast<int>(index) + 1,
                                                                 static_cast<int>(pages.size()))));
        painter.drawLine(QPointF(0, metrics.lineHeight * 1.5),
                         QPointF(width, metrics.lineHeight * 1.5));
        painter.setFont(font);
        // Text drawn at a point sits on its baseline, so the ascent is added: with a line height
        // of 90 and an ascent of 70 the first row lies at 180 + 70 = 250.
        double baseline = metrics.headingHeight + metrics.ascent;
        for (const PrintRow& row : pages[index]) {
            if (row.lineNumber > 0) {
                // Padding with spaces lines the digits up only in a fixed-pitch font; with three
                // digits, 7 gets two spaces before it.
                painter.drawText(QPointF(0, baseline),
                                 QString::number(row.lineNumber).rightJustified(digits));
            }
            painter.drawText(QPointF(metrics.numberWidth, baseline), ToQString(row.text));
            baseline += metrics.lineHeight;
        }
    }
    return painter.end();
}

void PrintEditorPage(QWidget* parent, const TextModel& model, const QFont& font,
                     const QString& jobTitle) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobTitle);
    // The dialog stores the user's choices in the printer, so the page is measured only after it
    // has been accepted.
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("dPrint");
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (!PrintEditorText(printer, model, font, jobTitle)) {
        ReportMessage(MessageError,
                      Format("{Can't print %s}\n\n\t- The printer or the output file could not "
                             "be opened.",
                             FromQString(jobTitle).c_str()));
    }
}

} // namespace quillane::ui
