/*
 * Turns Qt events into calls on the EditorInput, which works on the text model, and then repaints
 * what changed. The key, mouse, wheel and scroll bar handlers lead to refresh(), which takes the
 * model's dirty flags, invalidates the matching areas and copies the scroll ranges to the bars.
 * recomputeMetrics() derives the cell and view sizes, so it has to follow a change of font, gutter
 * width or viewport size. paintedTopLine_ and paintedCaret_ hold what the last paint showed, for
 * refresh() to compare with the model.
 */
#include "ui/editor/TEditor.h"

#include "ui/shell/Text.h"

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace quillane::ui {
namespace {

// Wheel angles come in eighths of a degree, and a usual wheel step is 15 degrees: 15 * 8 = 120.
constexpr int WheelNotch = 120;

QBrush DefaultGutterPattern() {
    QPixmap pattern(8, 8);
    pattern.fill(QColor(0xD4, 0xD0, 0xC8));
    QPainter painter(&pattern);
    painter.setPen(QColor(0xB0, 0xAC, 0xA4));
    // Dots stand four pixels apart on every second row, shifted by two from one dotted row to the
    // next: x is 0 and 4 on row 0, then 2 and 6 on row 2. The tile therefore repeats without a
    // seam.
    for (int i = 0; i < 8; i += 2) {
        painter.drawPoint(i, i);
        painter.drawPoint((i + 4) % 8, i);
    }
    return QBrush(pattern);
}

std::optional<EditorInputKey> KeyOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return EditorInputKey::Left;
    case Qt::Key_Right:
        return EditorInputKey::Right;
    case Qt::Key_Up:
        return EditorInputKey::Up;
    case Qt::Key_Down:
        return EditorInputKey::Down;
    case Qt::Key_Home:
        return EditorInputKey::Home;
    case Qt::Key_End:
        return EditorInputKey::End;
    case Qt::Key_PageUp:
        return EditorInputKey::PageUp;
    case Qt::Key_PageDown:
        return EditorInputKey::PageDown;
    case Qt::Key_Insert:
        return EditorInputKey::Insert;
    case Qt::Key_Delete:
        return EditorInputKey::Delete;
    case Qt::Key_Backspace:
        return EditorInputKey::BackSpace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return EditorInputKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EditorInputKey::Enter;
    case Qt::Key_Escape:
        return EditorInputKey::Escape;
    default:
        // Letters are reported too, so that the input can match them with Ctrl or Alt; other keys
        // give nullopt and can only type.
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            return EditorInputKey::Letter;
        }
        return std::nullopt;
    }
}

EditorInputModifiers ModifiersOf(Qt::KeyboardModifiers modifiers, int key = 0) {
    // Shift+Tab arrives as its own key, with or without the Shift flag.
    return {modifiers.testFlag(Qt::ShiftModifier) || key == Qt::Key_Backtab,
            modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier)};
}

} // namespace

TEditor::TEditor(QWidget* parent)
    : QAbstractScrollArea(parent), gutterPattern_(DefaultGutterPattern()) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Qt does not clear the viewport before painting, so paintEvent has to fill every pixel of the
    // damaged area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is down, and the cursor shape would not
    // change over the gutter.
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::IBeamCursor);
    // This signal comes after the slider position has moved but before the bar's value follows,
    // which lets the handler replace the position.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { scrollBarAction(true, action); });
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { scrollBarAction(false, action); });
    applySettings(EditorSettings{});
}

// The settings and fonts are stored first because recomputeMetrics() reads both.
void TEditor::applySettings(const EditorSettings& settings) {
    settings_ = settings;
    model_.ApplySettings(settings);
    fonts_ = EditorFonts(settings);
    recomputeMetrics();
}

// Colouring leaves the cell size alone, so a repaint is enough.
void TEditor::setColourSyntax(bool on) {
    colourSyntax_ = on;
    viewport()->update();
}

void TEditor::setDebugGutter(bool on) {
    // The gutter's width depends on this flag, and with it the number of text columns that fit.
    debugGutter_ = on;
    recomputeMetrics();
}

void TEditor::setGutterImages(const QImage& bookmark, const QImage& breakpoint,
                              const QImage& trace) {
    // The order has to agree with MarkImageIndex(), which picks the picture when painting.
    markImages_ = {bookmark, breakpoint, trace};
    viewport()->update(0, 0, gutterWidth(), viewport()->height());
}

void TEditor::setGutterPattern(const QBrush& pattern) {
    gutterPattern_ = pattern;
    viewport()->update(0, 0, gutterWidth(), viewport()->height());
}

void TEditor::recomputeMetrics() {
    // Every style is spaced to one whole-pixel cell, the widest the styles with their extra
    // space ask for: a run drawn in one piece then ends where the next run's cell begins,
    // even where the font's advance is a fraction of a pixel.
    std::array<qreal, FontStyleCount> advances{};
    // Starting at 1 keeps the width usable as a divisor in the column calculations.
    charWidth_ = 1;
    for (int style = 0; style < FontStyleCount; ++style) {
        // Spacing left by an earlier call would otherwise be measured as part of the letter and
        // grow with each call.
        fonts_[style].setLetterSpacing(QFont::AbsoluteSpacing, 0);
        advances[style] = QFontMetricsF(fonts_[style]).horizontalAdvance(QLatin1Char('W'));
        charWidth_ = std::max(charWidth_, static_cast<int>(std::ceil(advances[style])) +
                                              settings_.extraSpace[style]);
    }
    // The difference pads each style to the shared cell. With advances of 7.4 and 8.2 and no extra
    // space the cell is 9, so the styles get 1.6 and 0.8 pixels.
    for (int style = 0; style < FontStyleCount; ++style)
        fonts_[style].setLetterSpacing(QFont::AbsoluteSpacing, charWidth_ - advances[style]);
    const QFontMetrics metrics(fonts_[0]);
    lineHeight_ = std::max(1, metrics.height());
    const QSize size = viewport()->size();
    // The added one counts a column or row cut off at the edge: 100 pixels of text in cells of 8
    // give 100 / 8 + 1 = 13 columns. A viewport narrower than the gutter still gives one column.
    model_.SetViewSize(std::max(0, size.width() - gutterWidth()) / charWidth_ + 1,
                       size.height() / lineHeight_ + 1);
    // The pending flags are dropped because the full repaint below covers them.
    model_.TakeDirty();
    viewport()->update();
    updateScrollBars();
}

StyleWidths TEditor::styleWidths() const {
    return StyleWidthsOf(fonts_);
}

void TEditor::refresh() {
    const EditorDirty dirty = model_.TakeDirty();
    QWidget* view = viewport();
    // A changed top line moves the content of every row, so it needs a full repaint even if the
    // flags do not ask for one.
    if (dirty.allLines || model_.topLine() != paintedTopLine_) {
        view->update();
    } else {
        if (dirty.caretLine) {
            view->update(rowRect(model_.caretRow()));
        }
        if (dirty.gutter) {
            view->update(0, 0, gutterWidth(), view->height());
        }
        // The caret moves without its line changing, as after a mouse move.
        if (hasFocus() && caretRect() != paintedCaret_) {
            // Repainting the old place removes the bar, and repainting the new place draws it.
            view->update(paintedCaret_);
            view->update(caretRect());
        }
    }
    updateScrollBars();
}

QRect TEditor::rowRect(int row) const {
    return QRect(0, row * lineHeight_, viewport()->width(), lineHeight_);
}

QPoint TEditor::cellAt(QPoint point) const {
    // Points above or below the view are clamped to its first or last row, so a drag leaving the
    // viewport still yields a usable cell.
    const int row =
        std::clamp(std::max(0, point.y()) / lineHeight_, 0, std::max(0, model_.visibleLines() - 1));
    if (point.x() < gutterWidth()) {
        // Column -1 tells the input that the point is in the gutter.
        return {-1, row};
    }
    const int x = point.x() - gutterWidth();
    int column = x / charWidth_;
    // The column is the nearest gap between characters, since the caret stands between them. With
    // 8-pixel cells, x = 20 leaves 4 and stays at column 2, while x = 21 leaves 5 and gives column
    // 3.
    if (x % charWidth_ > charWidth_ / 2) {
        ++column;
    }
    // The column counts from the left edge of the view, without the horizontal scroll offset.
    return {std::min(column, std::max(0, model_.visibleColumns() - 1)), row};
}

// This follows the model's present caret, while paintedCaret_ keeps the bar as last painted.
QRect TEditor::caretRect() const {
    const PixelRect bar =
        CaretRect(gutterWidth(), model_.caretColumn(), model_.caretRow(), charWidth_, lineHeight_);
    // Overwrite mode widens the bar over the character it would replace.
    const int width = model_.insertMode() ? bar.width : charWidth_ + 1;
    return QRect(bar.x, bar.y, width, bar.height);
}

bool TEditor::event(QEvent* event) {
    // Tab and Shift+Tab are editing keys here, not focus moves.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The base class would try to move the focus before keyPressEvent() saw these keys.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TEditor::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    recomputeMetrics();
}

void TEditor::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Besides measuring again, this repaints the whole viewport, which brings back the caret that
    // paintEvent draws only with focus.
    recomputeMetrics();
}

void TEditor::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // The focus is already gone, so repainting this area leaves the caret out.
    viewport()->update(paintedCaret_);
}

void TEditor::keyPressEvent(QKeyEvent* event) {
    const std::optional<EditorInputKey> key = KeyOf(event->key());
    const EditorInputModifiers modifiers = ModifiersOf(event->modifiers(), event->key());
    if (input_ == nullptr) {
        event->ignore();
        return;
    }
    bool handled = false;
    if (key) {
        // Qt's letter codes run in order from A to Z, so Key_C gives 'A' + 2 = 'C'. The result is
        // upper case whatever the Shift state; the typed case comes from event->text().
        const char letter = *key == EditorInputKey::Letter
                                ? static_cast<char>('A' + (event->key() - Qt::Key_A))
                                : 0;
        // The input gets the key first. A plain letter it does not handle falls through to typing
        // below.
        handled = input_->keyDown(model_, *key, modifiers, letter);
    }
    // Command keys never type; Ctrl and Alt combinations are commands or shortcuts.
    const bool typing =
        (!key || *key == EditorInputKey::Letter) && !modifiers.ctrl && !modifiers.alt;
    if (!handled && typing && !event->text().isEmpty()) {
        typeText(event->text());
        handled = true;
    }
    if (!handled) {
        // An ignored key goes on to the parent widget.
        event->ignore();
        return;
    }
    event->accept();
    refresh();
}

void TEditor::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text is typed; a composition still in progress changes nothing in the model.
    if (input_ != nullptr && !event->commitString().isEmpty()) {
        typeText(event->commitString());
        refresh();
    }
    event->accept();
}

QVariant TEditor::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        // The caret is measured in the viewport, while the query is answered in the control's own
        // coordinates, so the viewport's offset is added.
        return caretRect().translated(viewport()->pos());
    case Qt::ImFont:
        return fonts_[0];
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// Callers have to make sure that input_ is not null. The text is converted first, so each byte is
// one character to type.
void TEditor::typeText(const QString& text) {
    for (const char byte : FromQString(text)) {
        // Where char is signed, bytes above 127 would be negative and fail the comparison with 32.
        const auto character = static_cast<unsigned char>(byte);
        // Control codes type nothing; Tab, Enter and Back Space arrive as keys.
        if (character >= 32 && character != 127) {
            input_->charTyped(model_, character);
        }
    }
}

// Qt sends the second press of a double click as a double-click event in place of a press, so both
// handlers share this path. Any button takes the focus, but only the left one reaches the input.
void TEditor::pressAt(QMouseEvent* event, bool doubleClick) {
    setFocus(Qt::MouseFocusReason);
    if (input_ == nullptr || event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint cell = cellAt(event->position().toPoint());
    input_->mouseDown(model_, cell.x(), cell.y(), ModifiersOf(event->modifiers()), doubleClick);
    refresh();
}

void TEditor::mousePressEvent(QMouseEvent* event) {
    pressAt(event, false);
}

void TEditor::mouseDoubleClickEvent(QMouseEvent* event) {
    pressAt(event, true);
}

void TEditor::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    viewport()->setCursor(point.x() < gutterWidth() ? Qt::ArrowCursor : Qt::IBeamCursor);
    if (input_ == nullptr) {
        return;
    }
    const QPoint cell = cellAt(point);
    // Moves without the left button are passed on as well, with the flag telling them from a drag.
    input_->mouseMove(model_, cell.x(), cell.y(), event->buttons().testFlag(Qt::LeftButton));
    refresh();
}

void TEditor::mouseReleaseEvent(QMouseEvent* event) {
    if (input_ == nullptr || event->button() != Qt::LeftButton) {
        return;
    }
    input_->mouseUp(model_);
    refresh();
}

void TEditor::wheelEvent(QWheelEvent* event) {
    event->accept();
    if (input_ == nullptr) {
        return;
    }
    // Fine-grained wheels and touch pads send fractions of a notch; only whole notches scroll.
    wheelPending_ += event->angleDelta().y();
    // Only Ctrl by itself pages; Ctrl together with Shift scrolls like a plain wheel.
    const bool pageWise = event->modifiers() == Qt::ControlModifier;
    // Three deltas of 50 add up to 150, which scrolls one notch and leaves 30 for the next event.
    // One large delta can scroll several notches.
    while (std::abs(wheelPending_) >= WheelNotch) {
        const int notch = wheelPending_ > 0 ? WheelNotch : -WheelNotch;
        wheelPending_ -= notch;
        if (pageWise) {
            input_->keyDown(model_, notch < 0 ? EditorInputKey::PageDown : EditorInputKey::PageUp,
                            {}, 0);
        } else {
            input_->wheel(model_, notch);
        }
    }
    refresh();
}

void TEditor::scrollContentsBy(int, int) {
    // The model scrolls; the bars only report what the user does to them.
}

void TEditor::scrollBarAction(bool vertical, int action) {
    QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    if (input_ != nullptr) {
        // Both bars share these actions, with the vertical flag passed along to tell them apart,
        // so LineDown on the horizontal bar stands for a single step forward.
        std::optional<EditorScrollAction> scroll;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            scroll = EditorScrollAction::LineDown;
            break;
        case QAbstractSlider::SliderSingleStepSub:
            scroll = EditorScrollAction::LineUp;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            scroll = EditorScrollAction::PageDown;
            break;
        case QAbstractSlider::SliderPageStepSub:
            scroll = EditorScrollAction::PageUp;
            break;
        case QAbstractSlider::SliderToMinimum:
            scroll = EditorScrollAction::Top;
            break;
        case QAbstractSlider::SliderToMaximum:
            scroll = EditorScrollAction::Bottom;
            break;
        case QAbstractSlider::SliderMove:
            scroll = EditorScrollAction::Track;
            break;
        default:
            break;
        }
        if (scroll) {
            input_->scroll(model_, vertical, *scroll, bar->sliderPosition());
            refresh();
        }
    }
    // The bar shows where the model went, not where the slider would have gone by itself.
    const ScrollRange range = vertical ? model_.VerticalRange() : model_.HorizontalRange();
    // Qt takes the bar's value from this position once the handler returns. With no input the
    // model has not moved, so the slider returns to where it was.
    bar->setSliderPosition(range.position);
}

void TEditor::updateScrollBars() {
    const ScrollRange vertical = model_.VerticalRange();
    syncScrollBar(verticalScrollBar(), vertical.maximum, vertical.page, vertical.position);
    // The horizontal range counts columns, the last position leaving a page of them in view.
    const ScrollRange horizontal = model_.HorizontalRange();
    // With a maximum of 255 and a page of 80, the last position is 255 + 1 - 80 = 176, which shows
    // columns 176 to 255.
    syncScrollBar(horizontalScrollBar(), horizontal.maximum + 1 - horizontal.page, horizontal.page,
                  horizontal.position);
}

void TEditor::syncScrollBar(QScrollBar* bar, int maximum, int page, int position) {
    // Blocking the signals keeps the scroll area from treating the model's own movement as a
    // scroll to carry out.
    const QSignalBlocker blocker(bar);
    // The range has to be set before the value, because setValue() clamps to the range in force.
    bar->setRange(0, std::max(0, maximum));
    bar->setPageStep(std::max(1, page));
    bar->setValue(position);
    // The bars are shown at all times, so one with nothing to scroll is disabled.
    bar->setEnabled(maximum > 0);
}

} // namespace quillane::ui
