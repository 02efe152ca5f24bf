/*
 * Prints editor text to PDF files in a temporary folder and inspects the bytes written. The main
 * test compares the number of pages in the file with the layout computed separately for the same
 * printer, font and text. Others check the job title, a failing output path and the print dialog,
 * which is operated from a timer because it blocks the caller while it is open.
 */
#include "ui/editor/EditorPrinting.h"

#include "core/editor/PrintLayout.h"
#include "core/editor/TextModel.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace quillane::ui {
namespace {

// Line i repeats one letter, starting over after 26 lines: Numbered(2, 3) gives "aaa", "bbb" and a
// newline after each.
std::string Numbered(int lines, std::size_t width = 10) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += std::string(width, static_cast<char>('a' + i % 26)) + "\n";
    }
    return text;
}

// Counts page objects by their type entry. The character after "Page" must not be an "s", which
// keeps the "/Pages" tree node out of the count. The entries have to stand uncompressed in the
// file.
int PdfPageCount(const std::string& pdf) {
    const std::regex page(R"(/Type\s*/Page[^s])");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

class EditorPrinting : public ::testing::Test {
protected:
    void SetUp() override {
        // The hint makes Qt pick another fixed-width font where Courier is not installed.
        font.setStyleHint(QFont::TypeWriter);
        font.setPointSize(10);
    }

    void usePdf(QPrinter& printer, const std::string& file) const {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((dir / file).string()));
    }

    test::TempDir dir;
    QFont font{"Courier"};
};

TEST_F(EditorPrinting, APdfHoldsTheLaidOutPages) {
    struct Case {
        int lines;
        std::size_t width;
    };
    // The order matters, as each case must give more pages than the one before. The last two have
    // equally many lines, so the extra pages of the last come from the width of its lines.
    const Case cases[] = {{1, 10}, {200, 10}, {1000, 10}, {1000, 400}};
    int previous = 0;
    for (const Case& c : cases) {
        TextModel model;
        model.SetText(Numbered(c.lines, c.width));
        QPrinter printer(QPrinter::HighResolution);
        const std::string file = std::to_string(c.lines) + "-" + std::to_string(c.width) + ".pdf";
        usePdf(printer, file);
        ASSERT_TRUE(PrintEditorText(printer, model, font, "Hello.c")) << file;
        const std::string pdf = test::ReadFile(dir / file);
        ASSERT_EQ(pdf.rfind("%PDF", 0), 0u) << file;
        // Computed from the printer after printing, with the same font and line count, so that the
        // layout below works with the columns and rows of the printed job.
        const PrintGeometry geometry = PrintGeometryFor(printer, font, model.lineCount());
        EXPECT_GT(geometry.columns, 40) << file;
        EXPECT_GT(geometry.rows, 30) << file;
        const auto laidOut = LayOutForPrint(model.storage(), geometry.columns, geometry.rows, 4);
        EXPECT_EQ(PdfPageCount(pdf), static_cast<int>(laidOut.size())) << file;
        EXPECT_GT(PdfPageCount(pdf), previous) << file;
        previous = PdfPageCount(pdf);
    }
}

TEST_F(EditorPrinting, TheJobTakesThePageName) {
    TextModel model;
    model.SetText("int main(void);\n");
    QPrinter printer(QPrinter::HighResolution);
    usePdf(printer, "title.pdf");
    ASSERT_TRUE(PrintEditorText(printer, model, font, "Hello.c"));
    EXPECT_EQ(printer.docName(), "Hello.c");
    const std::string pdf = test::ReadFile(dir / "title.pdf");
    // The document information holds the title in UTF-16.
    const std::string title("\xFE\xFF\0H\0e\0l\0l\0o\0.\0c", 16);
    EXPECT_NE(pdf.find(title), std::string::npos);
}

TEST_F(EditorPrinting, ThePrintDialogPrintsToTheFileChosenInIt) {
    TextModel model;
    model.SetText(Numbered(100));
    for (const bool accept : {true, false}) {
        const std::string file = accept ? "accepted.pdf" : "cancelled.pdf";
        // Must be queued before PrintEditorPage, which returns after the dialog closes. The timer
        // then fires inside the dialog's own event loop, while the captured locals are still
        // alive.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            auto* name = dialog ? dialog->findChild<QLineEdit*>("filename") : nullptr;
            if (!name) {
                ADD_FAILURE() << "no print dialog with a file name";
                // Closes whatever dialog did open, since otherwise the test would wait in it
                // forever.
                if (modal) {
                    modal->close();
                }
                return;
            }
            EXPECT_EQ(dialog->printer()->docName(), "Hello.c");
            name->setText(QString::fromStdString((dir / file).string()));
            accept ? dialog->accept() : dialog->reject();
        });
        PrintEditorPage(nullptr, model, font, "Hello.c");
        // Cancelling must leave no file behind, not even an empty one.
        EXPECT_EQ(std::filesystem::exists(dir / file), accept) << file;
        if (accept) {
            EXPECT_GE(PdfPageCount(test::ReadFile(dir / file)), 2);
        }
    }
}

TEST_F(EditorPrinting, AnOutputFileThatCannotBeWrittenFails) {
    TextModel model;
    model.SetText("x\n");
    QPrinter printer(QPrinter::HighResolution);
    // The folder does not exist, so the file cannot be opened for writing.
    usePdf(printer, "missing/folder/out.pdf");
    EXPECT_FALSE(PrintEditorText(printer, model, font, "Hello.c"));
}

} // namespace
} // namespace quillane::ui
