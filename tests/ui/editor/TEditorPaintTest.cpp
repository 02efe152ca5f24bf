/*
 * Paints an editor widget into an image and checks its pixels, so that syntax colours, selection,
 * marked lines, gutter, caret and repaint regions are tested by what is really drawn. Tests start
 * from the fixture's six lines of source, change the model or the view, then call render() and
 * sample the image by text cell. cellColour() finds a cell's background and inkInCells() looks for
 * glyphs of a colour. Both depend on DistinctColours(), since a pixel points to one element only
 * while the palette's colours stay apart.
 */
#include "core/shell/Colors.h"
#include "ui/editor/TEditor.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace quillane::ui {
namespace {

QRgb Rgb(ColorRef color) {
    return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

// Every element in colours of its own, so that a pixel tells which element painted it.
EditorSettings DistinctColours() {
    // The formulas stay within 0 to 255 for indexes up to 12, where the ink's blue is 15; index 13
    // would give -5. Element 2, for instance, gets ink (180, 80, 215) on back (239, 200, 124).
    EditorSettings settings;
    settings.fontName = "Monospace";
    for (int i = 0; i < EditorElementCount; ++i) {
        settings.elements[i].color = MakeColor(i * 90 % 256, i * 150 % 220, 255 - 20 * i);
        settings.elements[i].back = MakeColor(255 - 8 * i, 230 - 15 * i, 100 + 12 * i);
    }
    settings.elements[ElementIndex(SyntaxElement::Keyword)].bold = true;
    settings.elements[ElementIndex(SyntaxElement::Comment)].italic = true;
    return settings;
}

ColorRef Back(const EditorSettings& settings, SyntaxElement element) {
    return settings.elements[ElementIndex(element)].back;
}
ColorRef Fore(const EditorSettings& settings, SyntaxElement element) {
    return settings.elements[ElementIndex(element)].color;
}

class TEditorPaint : public ::testing::Test {
protected:
    void SetUp() override {
        editor.applySettings(settings);
        editor.setColourSyntax(true);
        editor.resize(420, 260);
        // Cells count from 0. Row 0 has "int" in columns 0 to 2 and its comment in 7 to 16; the
        // tab of row 1 fills columns 0 to 3. The comment opened on row 3 closes in columns 6 and 7
        // of row 4, so "return" sits in 9 to 14. An edit here shifts the cells and offsets the
        // tests name.
        editor.model().SetText("int x; /* note */\n"
                               "\tchar c = 'a';\n"
                               "#include \"a.h\"\n"
                               "/* open\n"
                               "still */ return;\n"
                               "last line");
    }

    // grab() paints a hidden widget too, which the tests that never call show() rely on. RGB32
    // pixels are opaque and so compare directly with qRgb() values. Sampling assumes one image
    // pixel per widget pixel.
    QImage render() {
        return editor.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The colour covering most of a cell of the text area.
    QRgb cellColour(const QImage& image, int column, int row) const {
        // Glyph strokes cover less of a cell than its background, so the most frequent pixel value
        // is the background. The cell must lie inside the image and have a size above zero, as an
        // empty map has no greatest entry.
        std::map<QRgb, int> counts;
        const int left = editor.gutterWidth() + column * editor.charWidth();
        const int top = row * editor.lineHeight();
        for (int y = top; y < top + editor.lineHeight(); ++y) {
            for (int x = left; x < left + editor.charWidth(); ++x) {
                ++counts[image.pixel(x, y)];
            }
        }
        return std::max_element(counts.begin(), counts.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    }

    // Whether some pixel of cells [column, column + count) comes near the colour: the glyphs.
    bool inkInCells(const QImage& image, int column, int count, int row, ColorRef ink) const {
        const QColor wanted(Rgb(ink));
        const int left = editor.gutterWidth() + column * editor.charWidth();
        const int top = row * editor.lineHeight();
        for (int y = top; y < top + editor.lineHeight(); ++y) {
            for (int x = left; x < left + count * editor.charWidth(); ++x) {
                const QColor pixel(image.pixel(x, y));
                // The channel differences are summed and must stay below 60, because smoothed
                // strokes blend ink with background and may hold no pixel of the exact colour. For
                // ink (180, 80, 215) a pixel of (190, 95, 200) differs by 10 + 15 + 15 = 40 and
                // counts.
                if (std::abs(pixel.red() - wanted.red()) +
                        std::abs(pixel.green() - wanted.green()) +
                        std::abs(pixel.blue() - wanted.blue()) <
                    60) {
                    return true;
                }
            }
        }
        return false;
    }

    EditorSettings settings = DistinctColours();
    TEditor editor;
};

struct CellCase {
    int column;
    int row;
    SyntaxElement element;
};

TEST_F(TEditorPaint, RunsTakeTheirElementsColours) {
    const QImage image = render();
    // Cells right of a line's end continue its last run: column 30 is Comment on row 0 but
    // NormalText on row 5. Column 3 of row 4 still belongs to the comment opened one row above.
    const CellCase cases[] = {
        {1, 0, SyntaxElement::Keyword},     {4, 0, SyntaxElement::NormalText},
        {5, 0, SyntaxElement::Symbol},      {10, 0, SyntaxElement::Comment},
        {0, 1, SyntaxElement::NormalText},  {5, 1, SyntaxElement::Keyword}, // after the tab
        {14, 1, SyntaxElement::Character},  {3, 2, SyntaxElement::Preprocessor},
        {3, 3, SyntaxElement::Comment},     {3, 4, SyntaxElement::Comment},
        {10, 4, SyntaxElement::Keyword},    {30, 0, SyntaxElement::Comment},   // the last run's
        {30, 5, SyntaxElement::NormalText}, {3, 7, SyntaxElement::NormalText}, // below the text
    };
    for (const CellCase& c : cases) {
        EXPECT_EQ(cellColour(image, c.column, c.row), Rgb(Back(settings, c.element)))
            << "column " << c.column << " row " << c.row;
    }
    EXPECT_TRUE(inkInCells(image, 0, 3, 0, Fore(settings, SyntaxElement::Keyword)));
    EXPECT_TRUE(inkInCells(image, 7, 10, 0, Fore(settings, SyntaxElement::Comment)));
    EXPECT_FALSE(inkInCells(image, 0, 3, 0, Fore(settings, SyntaxElement::Comment)));
}

// A long run drawn in one piece ends on the column grid, in every style, so the run after it
// starts right behind it: no gap, no overlap however far along the line.
TEST_F(TEditorPaint, LongRunsOfEveryStyleStayOnTheColumnGrid) {
    editor.resize(1000, 120);
    render(); // delivers the resize to the hidden widget
    // A bracket in the last cell but one the view shows, after a run of each style.
    const int bracket = editor.model().visibleColumns() - 2;
    // A small width error per character adds up along a run, so the line must be long enough for
    // it to show.
    ASSERT_GT(bracket, 80);
    std::string keywords;
    while (static_cast<int>(keywords.size()) + 4 < bracket)
        keywords += " int";
    // Pads on the left so that the last keyword ends two cells before the bracket. With bracket =
    // 100 the loop stops at 96 characters; 4 spaces and the 95 left by substr(1) make 99, and the
    // " (" added below puts the bracket in column 100.
    keywords =
        std::string(static_cast<std::size_t>(bracket) - keywords.size(), ' ') + keywords.substr(1);
    const std::string names(static_cast<std::size_t>(bracket), 'M');
    const std::string comment = "/*" + std::string(static_cast<std::size_t>(bracket) - 4, 'M');
    editor.model().SetText(names + "(\n" + keywords + " (\n" + comment + "*/(\n");
    const QImage image = render();
    const SyntaxElement runs[] = {SyntaxElement::NormalText, SyntaxElement::Keyword,
                                  SyntaxElement::Comment};
    const int lastOfRun[] = {bracket - 1, bracket - 2, bracket - 1};
    for (int row = 0; row < 3; ++row) {
        const ColorRef ink = Fore(settings, runs[row]);
        // A run drawn too short leaves its last cell without ink, and one drawn too long spills
        // into the bracket's cell. The third check shows that the bracket itself is in place.
        EXPECT_TRUE(inkInCells(image, lastOfRun[row], 1, row, ink)) << "row " << row;
        EXPECT_FALSE(inkInCells(image, bracket, 1, row, ink)) << "row " << row;
        EXPECT_TRUE(inkInCells(image, bracket, 1, row, Fore(settings, SyntaxElement::Symbol)))
            << "row " << row;
    }
}

TEST_F(TEditorPaint, PlainPaintingIsNormalText) {
    editor.setColourSyntax(false);
    const QImage image = render();
    // With colouring on, this cell would be a keyword and the next one a comment.
    EXPECT_EQ(cellColour(image, 1, 0), Rgb(Back(settings, SyntaxElement::NormalText)));
    EXPECT_EQ(cellColour(image, 3, 3), Rgb(Back(settings, SyntaxElement::NormalText)));
}

TEST_F(TEditorPaint, SelectionIsSplitOutOfTheRunsAndFillsPastALineItRunsOver) {
    // From "x" on line 0 into line 1, up to "ch".
    const std::size_t start = 4;
    const std::size_t end = editor.model().storage().lineStart(1) + 3;
    editor.model().SetSelection(end, start);
    const QImage image = render();
    const QRgb selected = Rgb(Back(settings, SyntaxElement::Selected));
    EXPECT_EQ(cellColour(image, 1, 0), Rgb(Back(settings, SyntaxElement::Keyword)));
    EXPECT_EQ(cellColour(image, 4, 0), selected);
    EXPECT_EQ(cellColour(image, 10, 0), selected);
    EXPECT_EQ(cellColour(image, 30, 0), selected); // right of the line end
    EXPECT_EQ(cellColour(image, 0, 1), selected);  // the tab
    EXPECT_EQ(cellColour(image, 5, 1), selected);
    EXPECT_EQ(cellColour(image, 6, 1), Rgb(Back(settings, SyntaxElement::Keyword)));
    // The selection ends inside row 1, so the space behind that line keeps the back of its last
    // run, the semicolon.
    EXPECT_EQ(cellColour(image, 30, 1), Rgb(Back(settings, SyntaxElement::Symbol)));
    // The selected part keeps its token's style but takes the selection's ink.
    EXPECT_TRUE(inkInCells(image, 4, 10, 0, Fore(settings, SyntaxElement::Selected)));
}

TEST_F(TEditorPaint, ErrorAndTraceLinesArePaintedWhole) {
    // With everything selected, the checks below also show that the error line wins over the
    // selection, and the trace line too once the debug gutter is on.
    editor.model().SetSelection(0, editor.model().storage().size());
    // Error and trace lines are numbered from 1, while the cell helpers count rows from 0.
    editor.model().setErrorLine(2 + 1);
    editor.model().setTraceLine(4 + 1);
    QImage image = render();
    const QRgb error = Rgb(Back(settings, SyntaxElement::ErrorLine));
    EXPECT_EQ(cellColour(image, 0, 2), error);
    EXPECT_EQ(cellColour(image, 3, 2), error);
    EXPECT_EQ(cellColour(image, 30, 2), error);
    // The trace line shows only with the debug gutter.
    EXPECT_EQ(cellColour(image, 3, 4), Rgb(Back(settings, SyntaxElement::Selected)));
    editor.setDebugGutter(true);
    image = render();
    EXPECT_EQ(cellColour(image, 3, 4), Rgb(Back(settings, SyntaxElement::TraceLine)));
    EXPECT_EQ(cellColour(image, 30, 4), Rgb(Back(settings, SyntaxElement::TraceLine)));
}

TEST_F(TEditorPaint, ScrolledViewShowsTheRestOfACutToken) {
    editor.setColourSyntax(false);
    editor.model().SetText("0123456789/* comment */");
    editor.setColourSyntax(true);
    // Reaching column 10 + visibleColumns() - 1 scrolls just far enough to make column 10 the
    // first one shown, and going back to 10 then needs no scrolling. The comment starts there, and
    // cellColour() counts from the view's left edge.
    editor.model().MoveCaret(0, 10 + editor.model().visibleColumns() - 1);
    editor.model().MoveCaret(0, 10);
    ASSERT_EQ(editor.model().horzOffset(), 10);
    const QImage image = render();
    EXPECT_EQ(cellColour(image, 0, 0), Rgb(Back(settings, SyntaxElement::Comment)));
}

TEST_F(TEditorPaint, GutterShowsItsPatternEdgeAndMarks) {
    QImage bookmark(GutterMarkSize, GutterMarkSize, QImage::Format_RGB32);
    bookmark.fill(qRgb(255, 0, 255));
    QImage breakpoint(GutterMarkSize, GutterMarkSize, QImage::Format_RGB32);
    breakpoint.fill(qRgb(0, 255, 255));
    editor.setGutterImages(bookmark, breakpoint, QImage());
    editor.setGutterPattern(QBrush(QColor(10, 20, 30)));
    editor.model().ToggleBookmark(3);
    editor.model().ToggleBreakpoint(1);
    const int height = editor.lineHeight();
    QImage image = render();
    // Each sample is a mark's left edge plus 5, and the row's top plus 2 plus 5, a point inside
    // the mark. The narrow gutter has the bookmark at 4; the wide one has bookmark, breakpoint and
    // trace mark at 1, 12 and 23. Row 2 has no mark and shows the pattern.
    EXPECT_EQ(image.pixel(4 + 5, 3 * height + 2 + 5), qRgb(255, 0, 255));
    EXPECT_EQ(image.pixel(4 + 5, 2 * height + 2 + 5), qRgb(10, 20, 30));
    EXPECT_EQ(image.pixel(editor.gutterWidth() - 1, 1),
              Rgb(Back(settings, SyntaxElement::NormalText)));
    // Breakpoints need the wide gutter; the trace mark is drawn without a picture.
    EXPECT_EQ(image.pixel(12 + 5, 1 * height + 2 + 5), qRgb(10, 20, 30));
    editor.model().setTraceLine(0 + 1);
    editor.setDebugGutter(true);
    ASSERT_EQ(editor.gutterWidth(), 36);
    image = render();
    EXPECT_EQ(image.pixel(1 + 5, 3 * height + 2 + 5), qRgb(255, 0, 255));
    EXPECT_EQ(image.pixel(12 + 5, 1 * height + 2 + 5), qRgb(0, 255, 255));
    EXPECT_NE(image.pixel(23 + 5, 0 * height + 2 + 5), qRgb(10, 20, 30));
}

TEST_F(TEditorPaint, CaretInvertsABarLeftOfItsColumn) {
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    editor.setFocus();
    // Column 4 of the last line is the space between its words, and y below is the row's lowest
    // pixel line, so no glyph disturbs the samples.
    editor.model().MoveCaret(5, 4);
    editor.refresh();
    const QImage image = render();
    const int x = editor.gutterWidth() + 4 * editor.charWidth() - 1;
    const int y = 5 * editor.lineHeight() + editor.lineHeight() - 1;
    const QColor back(Rgb(Back(settings, SyntaxElement::NormalText)));
    const QRgb inverted = qRgb(255 - back.red(), 255 - back.green(), 255 - back.blue());
    // The insert bar is two pixels wide and starts one pixel left of the column, so x + 2 is the
    // first pixel it leaves alone.
    EXPECT_EQ(image.pixel(x, y), inverted);
    EXPECT_EQ(image.pixel(x + 1, y), inverted);
    EXPECT_EQ(image.pixel(x + 2, y), back.rgb());
    // Overwrite mode covers the character.
    editor.model().setInsertMode(false);
    const QImage overwrite = render();
    EXPECT_EQ(overwrite.pixel(x + 2, y), inverted);
}

// Collects the rectangles the viewport is asked to paint.
struct PaintRecorder : QObject {
    QRegion painted;
    // Returning false lets the event go on to the viewport, which still paints. Regions add up
    // until a test assigns an empty one.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

TEST_F(TEditorPaint, RepaintsOnlyWhatTheDirtyFlagsName) {
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    PaintRecorder recorder;
    editor.viewport()->installEventFilter(&recorder);
    editor.model().MoveCaret(4, 8);
    editor.refresh();
    QApplication::processEvents();

    struct EditCase {
        char typed;
        bool wholeView;
    };
    for (const EditCase c : {EditCase{'q', false}, EditCase{'*', true}}) {
        recorder.painted = QRegion();
        editor.model().TypeChar(c.typed);
        editor.refresh();
        QApplication::processEvents();
        const QRegion expected =
            c.wholeView ? QRegion(editor.viewport()->rect()) : QRegion(editor.rowRect(4));
        EXPECT_EQ(recorder.painted, expected) << c.typed;
    }
    // Only the gutter after a bookmark.
    recorder.painted = QRegion();
    editor.model().ToggleBookmark(1);
    editor.refresh();
    QApplication::processEvents();
    EXPECT_EQ(recorder.painted.boundingRect(),
              QRect(0, 0, editor.gutterWidth(), editor.viewport()->height()));
}

TEST_F(TEditorPaint, CommentStatesFollowEdits) {
    QImage image = render();
    EXPECT_EQ(cellColour(image, 3, 5), Rgb(Back(settings, SyntaxElement::NormalText)));
    // Opening a comment on line 2 reaches down to the close on line 4.
    editor.model().InsertText(editor.model().storage().lineStart(2), "/*");
    editor.refresh();
    image = render();
    EXPECT_EQ(cellColour(image, 3, 2), Rgb(Back(settings, SyntaxElement::Comment)));
    EXPECT_EQ(cellColour(image, 3, 3), Rgb(Back(settings, SyntaxElement::Comment)));
    EXPECT_EQ(cellColour(image, 10, 4), Rgb(Back(settings, SyntaxElement::Keyword)));
    // Closed and opened again on line 3.
    editor.model().InsertText(editor.model().storage().lineStart(3), "*/ ");
    editor.refresh();
    image = render();
    EXPECT_EQ(cellColour(image, 0, 3), Rgb(Back(settings, SyntaxElement::Comment)));
    EXPECT_EQ(cellColour(image, 2, 3), Rgb(Back(settings, SyntaxElement::NormalText)));
    EXPECT_EQ(cellColour(image, 4, 3), Rgb(Back(settings, SyntaxElement::Comment)));
    EXPECT_EQ(cellColour(image, 3, 4), Rgb(Back(settings, SyntaxElement::Comment)));
    // Without the opening on line 2, the close on line 3 is two symbols.
    editor.model().DeleteText(editor.model().storage().lineStart(2), 2);
    editor.refresh();
    image = render();
    EXPECT_EQ(cellColour(image, 0, 3), Rgb(Back(settings, SyntaxElement::Symbol)));
    EXPECT_EQ(cellColour(image, 3, 2), Rgb(Back(settings, SyntaxElement::Preprocessor)));
}

} // namespace
} // namespace quillane::ui
