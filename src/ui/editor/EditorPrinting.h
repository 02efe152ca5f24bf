#pragma once

#include <QString>

class QFont;
class QPrinter;
class QWidget;

namespace quillane {
class TextModel;
}

namespace quillane::ui {

// Characters a row and rows a page of the text area below the heading.
struct PrintGeometry {
    int columns = 1;
    int rows = 1;
};
PrintGeometry PrintGeometryFor(QPrinter& printer, const QFont& font, int lineCount);

// Lays the text out in pages, each headed by the job title and its page number, the line
// numbers in a narrow column before the text, in the editor's font; long lines wrap. The job
// title names the print job. False when the printer could not be started.
bool PrintEditorText(QPrinter& printer, const TextModel& model, const QFont& font,
                     const QString& jobTitle);
// The print dialog, with its own choice of printing to a PDF file, then PrintEditorText; a
// printer that does not start is reported.
void PrintEditorPage(QWidget* parent, const TextModel& model, const QFont& font,
                     const QString& jobTitle);

} // namespace quillane::ui
