/*
 * Draws the gutter pictures in code and hands the same set to each editor that giveTo is called
 * with. The first call of instance() does the drawing, and since the pattern is a QPixmap, the Qt
 * application object must exist by then.
 */
#include "ui/editor/EditorMarks.h"

#include "ui/editor/TEditor.h"

#include <QPainter>
#include <QPixmap>

namespace quillane::ui {

namespace {

constexpr int MarkSize = 11;
constexpr int PatternSize = 8;

QImage Blank() {
    QImage image(MarkSize, MarkSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and what the mark leaves uncovered must stay
    // transparent.
    image.fill(Qt::transparent);
    return image;
}

// A blue flag on its pole.
QImage Bookmark() {
    QImage image = Blank();
    QPainter painter(&image);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.drawLine(2, 0, 2, 10);
    painter.setPen(QColor(0x00, 0x00, 0x80));
    painter.setBrush(QColor(0x30, 0x60, 0xE0));
    painter.drawPolygon(QPolygon({QPoint(3, 0), QPoint(10, 3), QPoint(3, 6)}));
    return image;
}

// A red dot with a dark rim.
QImage Breakpoint() {
    QImage image = Blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x80, 0x00, 0x00));
    painter.setBrush(QColor(0xE0, 0x20, 0x20));
    // The one-pixel rim is centred on the outline, so an outline from 0.5 to 10.5 fills exactly
    // the pixels 0 to 10.
    painter.drawEllipse(QRectF(0.5, 0.5, 10, 10));
    return image;
}

// A green arrow pointing at the line.
QImage Trace() {
    QImage image = Blank();
    QPainter painter(&image);
    painter.setPen(QColor(0x00, 0x50, 0x00));
    painter.setBrush(QColor(0x20, 0xB0, 0x20));
    painter.drawPolygon(QPolygon({QPoint(0, 3), QPoint(5, 3), QPoint(5, 0), QPoint(10, 5),
                                  QPoint(5, 10), QPoint(5, 7), QPoint(0, 7)}));
    return image;
}

// A light grey with a sparse dot grid, as a gutter beside the text.
QBrush Gutter() {
    QPixmap pattern(PatternSize, PatternSize);
    pattern.fill(QColor(0xD4, 0xD0, 0xC8));
    QPainter painter(&pattern);
    painter.setPen(QColor(0xF0, 0xEE, 0xE8));
    // Sets (0,1), (2,5), (4,1) and (6,5); the dots repeat every four columns, so neighbouring
    // tiles join without a seam.
    for (int i = 0; i < PatternSize; i += 2)
        painter.drawPoint(i, (i / 2 % 2) * 4 + 1);
    return QBrush(pattern);
}

} // namespace

const EditorMarks& EditorMarks::instance() {
    // The order must follow the members' declaration order; swapped images would still compile.
    static const EditorMarks marks{Bookmark(), Breakpoint(), Trace(), Gutter()};
    return marks;
}

void EditorMarks::giveTo(TEditor& editor) const {
    editor.setGutterImages(bookmark, breakpoint, trace);
    editor.setGutterPattern(gutter);
}

} // namespace quillane::ui
