/*
 * Loads each colour scheme from the shipped ini file, paints a sample source with it and compares
 * single pixels with the scheme's own colours. The sample is given a selection, an error line and
 * a bookmark, so that one image covers the marked parts as well as plain text. On request it also
 * writes pictures to a folder.
 */
#include "core/shell/ColorSchemes.h"
#include "core/shell/IniFile.h"
#include "ui/editor/TEditor.h"

#include <QDir>
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

// The test names lines of this text by number, counted from 0: 4 is the function's head, 6
// declares "handled", 9 is the "if", and 14 lies below the text.
const char* const SampleSource = "#include <PalmOS.h>\n"
                                 "\n"
                                 "/* The main form's handler:\n"
                                 "   every event passes here. */\n"
                                 "static Boolean MainFormHandleEvent(EventPtr event)\n"
                                 "{\n"
                                 "\tBoolean handled = false;\n"
                                 "\tchar label[] = \"Count: %d\";\n"
                                 "\tint count = 0x1F; // hex\n"
                                 "\tif (event->eType == ctlSelectEvent && label[0] != '\\0')\n"
                                 "\t\thandled = true;\n"
                                 "\treturn handled;\n"
                                 "}\n";

QRgb Rgb(ColorRef color) {
    return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

// Each shipped scheme paints the marked parts in its own colours; with QUILLANE_SHOT_DIR set
// the pictures of two of them are saved there for a look.
TEST(TEditorSchemes, ShippedSchemesPaintTheirColours) {
    const IniFile shipped(std::filesystem::path(QUILLANE_DATA_DIR) / "quillane.ini");
    const char* shotDir = std::getenv("QUILLANE_SHOT_DIR");
    for (int scheme = 0; scheme < EditorSchemeCount; ++scheme) {
        EditorSettings settings;
        settings.elements = LoadEditorScheme(shipped, static_cast<EditorScheme>(scheme));
        TEditor editor;
        // The settings are applied twice because the extra space is computed from style widths
        // that the editor has only once it knows the fonts and styles.
        editor.applySettings(settings);
        settings.extraSpace = ComputeExtraSpace(editor.styleWidths(), settings.elements);
        editor.applySettings(settings);
        editor.setColourSyntax(true);
        editor.resize(640, 300);
        editor.model().SetText(SampleSource);
        const std::size_t line6 = editor.model().storage().lineStart(6);
        // Skips the tab and covers the 15 characters of "Boolean handled".
        editor.model().SetSelection(line6 + 1, line6 + 16);
        editor.model().ToggleBookmark(4);
        editor.model().setErrorLine(9 + 1);
        const QImage image =
            editor.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int gutter = editor.gutterWidth();
        const int width = editor.charWidth();
        const int height = editor.lineHeight();
        const auto back = [&](SyntaxElement element) {
            return Rgb(settings.elements[ElementIndex(element)].back);
        };
        const char* name = EditorSchemeSections[scheme];
        // One pixel below a row's top lies above the glyphs, so a single pixel gives the
        // background.
        EXPECT_EQ(image.pixel(gutter + 2 * width, 9 * height + 1), back(SyntaxElement::ErrorLine))
            << name;
        EXPECT_EQ(image.pixel(gutter + 6 * width, 6 * height + 1), back(SyntaxElement::Selected))
            << name;
        EXPECT_EQ(image.pixel(gutter + 2 * width, 14 * height + 1), back(SyntaxElement::NormalText))
            << name;
        // Both points have the same place within their rows, so only the mark on row 4 can make
        // them differ.
        EXPECT_NE(image.pixel(4 + 5, 4 * height + 2 + 5), image.pixel(4 + 5, 3 * height + 2 + 5))
            << name << ": the bookmark";
        if (shotDir != nullptr && (scheme == SchemeDefault || scheme == SchemeTwilight)) {
            const QString file =
                QDir(QString::fromLocal8Bit(shotDir)).filePath(QString("%1.png").arg(name));
            // save() creates no folders and returns false when the target folder does not exist,
            // which fails the test.
            EXPECT_TRUE(editor.grab().save(file)) << file.toStdString();
        }
    }
}

} // namespace
} // namespace quillane::ui
