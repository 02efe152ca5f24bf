#pragma once

#include "core/editor/SyntaxPainting.h"
#include "core/editor/TextModel.h"
#include "core/shell/ExtraSpace.h"
#include "core/shell/Settings.h"
#include "ui/editor/EditorFonts.h"
#include "ui/editor/EditorInput.h"
#include "ui/editor/QtEditorClipboard.h"

#include <QAbstractScrollArea>
#include <QBrush>
#include <QFont>
#include <QImage>
#include <array>
#include <vector>

class QScrollBar;

namespace quillane::ui {

// The source editor control: paints its text model (coloured C, the gutter with its marks,
// the selection, the error and trace line, the caret) and hands keys, characters, mouse,
// wheel and scroll bar actions to its EditorInput, then repaints what the model's dirty
// flags name.
class TEditor : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TEditor(QWidget* parent = nullptr);

    TextModel& model() { return model_; }
    const TextModel& model() const { return model_; }
    // Not owned; the control's own commands by default, nothing but showing the text with
    // null.
    void setInput(EditorInput* input) { input_ = input; }

    void applySettings(const EditorSettings& settings);
    bool colourSyntax() const { return colourSyntax_; }
    void setColourSyntax(bool on);
    bool debugGutter() const { return debugGutter_; }
    void setDebugGutter(bool on);
    // 11 x 11 pictures; a null image is drawn as a plain mark of its own.
    void setGutterImages(const QImage& bookmark, const QImage& breakpoint, const QImage& trace);
    void setGutterPattern(const QBrush& pattern);

    // Takes the model's dirty flags after a change made from outside the control's own input
    // and schedules the repaint they ask for.
    void refresh();

    // The widths of "W" in the four styles of the applied font, from which the settings
    // compute the extra spacing that keeps every style on the column grid.
    StyleWidths styleWidths() const;

    // The applied font in its plain style.
    const QFont& textFont() const { return fonts_[0]; }
    int charWidth() const { return charWidth_; }
    int lineHeight() const { return lineHeight_; }
    int gutterWidth() const { return GutterWidth(debugGutter_); }
    // The viewport's rectangle of a row of the view, gutter included.
    QRect rowRect(int row) const;
    // The view cell under a viewport point, as the mouse commands take it.
    QPoint cellAt(QPoint point) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void recomputeMetrics();
    void typeText(const QString& text);
    void pressAt(QMouseEvent* event, bool doubleClick);
    void scrollBarAction(bool vertical, int action);
    void updateScrollBars();
    void syncScrollBar(QScrollBar* bar, int maximum, int page, int position);
    void paintRow(QPainter& painter, int row);
    void paintGutterRow(QPainter& painter, int row, const std::vector<GutterMark>& marks);
    void paintLineText(QPainter& painter, int row, int line);
    void paintSegments(QPainter& painter, int row, const std::string& text, const LinePaint& plan);
    void paintCaret(QPainter& painter);
    QRect caretRect() const;
    const QFont& fontFor(SyntaxElement style) const;
    std::vector<GutterMark> visibleMarks() const;

    TextModel model_;
    QtEditorClipboard clipboard_;
    CommandEditorInput commands_{clipboard_};
    EditorInput* input_ = &commands_;
    EditorSettings settings_;
    bool colourSyntax_ = false;
    bool debugGutter_ = false;
    EditorFontStyles fonts_;
    std::array<QImage, 3> markImages_;
    QBrush gutterPattern_;
    int charWidth_ = 8;
    int lineHeight_ = 16;
    int paintedTopLine_ = -1;
    QRect paintedCaret_;
    int wheelPending_ = 0;
    std::vector<SyntaxRun> runs_;
    LinePaint plan_;
};

} // namespace quillane::ui
