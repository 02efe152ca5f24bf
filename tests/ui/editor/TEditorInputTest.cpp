/*
 * Sends Qt key, text, mouse, wheel and scroll bar events to the editor control and checks what it
 * makes of them. Most tests plug in the recording input and compare its lines with the expected
 * calls, so the model changes just where a test does it. Taking the calls also empties the list,
 * which lets one test check several steps in a row. The last test uses a control without such an
 * input and checks the text, the selection and the clipboard instead.
 */
#include "RecordingEditorInput.h"
#include "ui/editor/TEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

using test::RecordingEditorInput;
using Calls = std::vector<std::string>;

class TEditorInput : public ::testing::Test {
protected:
    void SetUp() override {
        editor.resize(400, 300);
        editor.setInput(&input);
        editor.model().SetText("int main(void)\n{\n\treturn 0;\n}\n");
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        // Showing the window can already cause calls, such as pointer moves, which must not count
        // in a test.
        input.calls.clear();
    }

    Calls takeCalls() { return std::exchange(input.calls, {}); }

    // Without the moves the pointer makes on its way.
    Calls takeButtonCalls() {
        Calls calls;
        for (std::string& call : takeCalls()) {
            // A call is a move when "move" stands at its very start.
            if (call.rfind("move", 0) != 0) {
                calls.push_back(std::move(call));
            }
        }
        return calls;
    }

    void sendWheel(int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPointF at(50, 50);
        // Just the angle delta is set, in units where 120 is one notch; the pixel delta stays
        // empty. The event goes straight to the viewport, where the control receives its wheel
        // events.
        QWheelEvent event(at, editor.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(editor.viewport(), &event);
    }

    // The button is the one that changed and the buttons are those held down. A move has no
    // changed button, so a drag passes NoButton with LeftButton held.
    void sendMouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), editor.viewport()->mapToGlobal(QPointF(at)), button,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &event);
    }

    // Declared before the editor, which keeps a pointer to it and so must be destroyed first.
    RecordingEditorInput input;
    TEditor editor;
};

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Calls expected;
};

TEST_F(TEditorInput, KeysBecomeEditorKeysWithTheirModifiers) {
    // Letters are reported as capitals whatever the Shift state. As lettersHandled is off, a plain
    // letter is also typed, but one with Ctrl or Alt is not. Digits skip the key call, Backtab
    // turns into Tab with Shift, and the keypad modifier is dropped.
    const KeyCase cases[] = {
        {Qt::Key_Left, Qt::NoModifier, {"key Left"}},
        {Qt::Key_Right, Qt::ShiftModifier, {"key Right shift"}},
        {Qt::Key_Up, Qt::ControlModifier, {"key Up ctrl"}},
        {Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier, {"key Down shift ctrl"}},
        {Qt::Key_Home, Qt::NoModifier, {"key Home"}},
        {Qt::Key_End, Qt::ControlModifier, {"key End ctrl"}},
        {Qt::Key_PageUp, Qt::NoModifier, {"key PageUp"}},
        {Qt::Key_PageDown, Qt::ShiftModifier, {"key PageDown shift"}},
        {Qt::Key_Insert, Qt::NoModifier, {"key Insert"}},
        {Qt::Key_Delete, Qt::NoModifier, {"key Delete"}},
        {Qt::Key_Backspace, Qt::NoModifier, {"key BackSpace"}},
        {Qt::Key_Tab, Qt::NoModifier, {"key Tab"}},
        {Qt::Key_Backtab, Qt::ShiftModifier, {"key Tab shift"}},
        {Qt::Key_Return, Qt::NoModifier, {"key Enter"}},
        {Qt::Key_Enter, Qt::KeypadModifier, {"key Enter"}},
        {Qt::Key_Escape, Qt::NoModifier, {"key Escape"}},
        {Qt::Key_T, Qt::ControlModifier, {"key Letter ctrl T"}},
        {Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier, {"key Letter shift ctrl Y"}},
        {Qt::Key_N, Qt::AltModifier, {"key Letter alt N"}},
        // A letter the commands leave alone is typed, as the character it makes.
        {Qt::Key_A, Qt::NoModifier, {"key Letter A", "char 97"}},
        {Qt::Key_5, Qt::NoModifier, {"char 53"}},
        {Qt::Key_F5, Qt::NoModifier, {}},
    };
    for (const KeyCase& c : cases) {
        QTest::keyClick(&editor, c.key, c.modifiers);
        EXPECT_EQ(takeCalls(), c.expected) << static_cast<int>(c.key);
    }
}

TEST_F(TEditorInput, HandledLettersAreNotTyped) {
    input.lettersHandled = true;
    QTest::keyClick(&editor, Qt::Key_B);
    EXPECT_EQ(takeCalls(), (Calls{"key Letter B"}));
}

TEST_F(TEditorInput, TabStaysInTheEditor) {
    // The window comes first so that its children on the stack are destroyed before it; the other
    // way round it would delete them itself.
    QWidget window;
    TEditor first(&window);
    // Gives Tab somewhere to go: without a second widget the focus could not move, and the test
    // would prove nothing.
    TEditor second(&window);
    first.setInput(&input);
    window.show();
    first.setFocus();
    QTest::keyClick(&first, Qt::Key_Tab);
    EXPECT_EQ(takeCalls(), (Calls{"key Tab"}));
    EXPECT_FALSE(second.hasFocus());
}

TEST_F(TEditorInput, UnhandledKeysGoOnToTheWindow) {
    input.escapeHandled = false;
    // Sent by hand rather than with keyClick, because the accepted flag of the event is what the
    // test reads. An event that is not accepted is passed on to the parent.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&editor, &escape);
    EXPECT_FALSE(escape.isAccepted());
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&editor, &left);
    EXPECT_TRUE(left.isAccepted());
}

TEST_F(TEditorInput, TextArrivesAsPalmCharacters) {
    // Dead keys and input methods commit their text; each character becomes one Palm byte.
    QInputMethodEvent commit;
    // The euro sign is beyond Latin-1 but has a byte of its own in the Palm character set, 128,
    // while "é" keeps its code 233.
    commit.setCommitString(QString::fromUtf8("é€"));
    QApplication::sendEvent(&editor, &commit);
    EXPECT_EQ(takeCalls(), (Calls{"char 233", "char 128"}));
    QKeyEvent shifted(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
    QApplication::sendEvent(&editor, &shifted);
    EXPECT_EQ(takeCalls(), (Calls{"key Letter shift A", "char 65"}));
    // Key code 0 stands for text without a known key, so there is no key call before the
    // character.
    QKeyEvent composed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("ü"));
    QApplication::sendEvent(&editor, &composed);
    EXPECT_EQ(takeCalls(), (Calls{"char 252"}));
    // Control characters are dropped and do not reach the input as text.
    QKeyEvent control(QEvent::KeyPress, 0, Qt::NoModifier, QString("\x01"));
    QApplication::sendEvent(&editor, &control);
    EXPECT_EQ(takeCalls(), Calls{});
}

TEST_F(TEditorInput, PointsBecomeViewCells) {
    const int gutter = editor.gutterWidth();
    const int width = editor.charWidth();
    const int height = editor.lineHeight();
    struct PointCase {
        QPoint point;
        Qt::KeyboardModifiers modifiers;
        std::string down;
    };
    // Points left of the gutter's edge give column -1, and the row is the height divided by the
    // line height, rounded down: height - 1 is still row 0.
    const PointCase cases[] = {
        {{3, 2 * height + 1}, Qt::ShiftModifier, "down -1 2 shift"},
        {{gutter - 1, 0}, Qt::ControlModifier, "down -1 0 ctrl"},
        {{gutter, height - 1}, Qt::NoModifier, "down 0 0"},
        // Past the middle of a column the caret goes after its character.
        {{gutter + 3 * width + width / 2 + 1, 3 * height}, Qt::NoModifier, "down 4 3"},
        {{gutter + 3 * width + 1, 3 * height + height / 2}, Qt::NoModifier, "down 3 3"},
    };
    for (const PointCase& c : cases) {
        QTest::mouseClick(editor.viewport(), Qt::LeftButton, c.modifiers, c.point);
        EXPECT_EQ(takeButtonCalls(), (Calls{c.down, "up"})) << c.down;
    }
    // Sent alone, without the press and release of a whole double click, so there is no "up" to
    // expect.
    sendMouse(QEvent::MouseButtonDblClick, QPoint(gutter + 1, 1), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(takeButtonCalls(), (Calls{"down 0 0 double"}));
    // The right button must not reach the input at all.
    QTest::mouseClick(editor.viewport(), Qt::RightButton, {}, QPoint(gutter + 1, 1));
    EXPECT_EQ(takeButtonCalls(), Calls{});
}

TEST_F(TEditorInput, MovesTellWhetherTheButtonIsHeld) {
    const QPoint inText(editor.gutterWidth() + 2 * editor.charWidth(), editor.lineHeight() + 1);
    sendMouse(QEvent::MouseMove, inText, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(takeCalls(), (Calls{"move 2 1"}));
    // Dragging above the view stays on its first row.
    sendMouse(QEvent::MouseMove, QPoint(inText.x(), -20), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(takeCalls(), (Calls{"move 2 0 left"}));
}

TEST_F(TEditorInput, WheelScrollsByWholeNotches) {
    // Two notches in one event become two calls. Half a notch gives no call but is remembered, so
    // 60 and another 60 make one call of 120.
    sendWheel(-240);
    EXPECT_EQ(takeCalls(), (Calls{"wheel -120", "wheel -120"}));
    sendWheel(60);
    EXPECT_EQ(takeCalls(), Calls{});
    sendWheel(60);
    EXPECT_EQ(takeCalls(), (Calls{"wheel 120"}));
    // With Ctrl alone a notch is a page.
    sendWheel(-120, Qt::ControlModifier);
    // The key is passed without its Ctrl, since Ctrl just chose the page step here. With Shift
    // added the wheel scrolls normally again.
    EXPECT_EQ(takeCalls(), (Calls{"key PageDown"}));
    sendWheel(120, Qt::ControlModifier);
    EXPECT_EQ(takeCalls(), (Calls{"key PageUp"}));
    sendWheel(120, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(takeCalls(), (Calls{"wheel 120"}));
}

TEST_F(TEditorInput, ScrollBarsReportActionsAndShowWhereTheModelWent) {
    std::string text;
    for (int i = 0; i < 100; ++i) {
        text += "line\n";
    }
    editor.model().SetText(text);
    editor.refresh();
    // Moves the model 5 lines down whatever the action asks for. The bar can then show 5 just by
    // following the model, as the action itself asked for 1.
    input.onScroll = [](TextModel& model) { model.SetTopLine(model.topLine() + 5); };
    QScrollBar* vertical = editor.verticalScrollBar();
    EXPECT_TRUE(vertical->isEnabled());
    EXPECT_EQ(vertical->maximum(), 100);
    EXPECT_EQ(vertical->pageStep(), editor.model().visibleLines());
    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(takeCalls(), (Calls{"scroll v LineDown 1"}));
    EXPECT_EQ(vertical->value(), 5);
    // From 5 a page up would go below zero, so the reported position is 0. The hook runs for both
    // actions, which takes the top line from 5 to 10 and then to 15, not to the requested 0 and
    // 100.
    vertical->triggerAction(QAbstractSlider::SliderPageStepSub);
    vertical->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(takeCalls(), (Calls{"scroll v PageUp 0", "scroll v Bottom 100"}));
    EXPECT_EQ(vertical->value(), 15);
    vertical->setSliderDown(true);
    vertical->setSliderPosition(40);
    vertical->setSliderDown(false);
    // The first call alone is compared, because letting go of the slider may report more.
    EXPECT_EQ(takeCalls()[0], "scroll v Track 40");
    input.onScroll = nullptr;
    QScrollBar* horizontal = editor.horizontalScrollBar();
    EXPECT_EQ(horizontal->maximum(), 1025 - editor.model().visibleColumns());
    // The bar is already at 0, so the position stays there, but the action is still reported.
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(takeCalls(), (Calls{"scroll h LineUp 0"}));
}

TEST_F(TEditorInput, VerticalBarIsDisabledWithNothingToScroll) {
    editor.model().SetText("one line");
    editor.refresh();
    EXPECT_FALSE(editor.verticalScrollBar()->isEnabled());
    // The horizontal bar does not depend on how short the text is.
    EXPECT_TRUE(editor.horizontalScrollBar()->isEnabled());
}

// Without an input of its own the control edits through the core's commands and the
// desktop's clipboard.
TEST(TEditorCommands, TypingSelectingAndCopyingReachTheModelAndTheClipboard) {
    TEditor editor;
    editor.resize(400, 300);
    editor.model().SetText("x\n");
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    editor.setFocus();
    // Typed before the "x", so Shift+Home selects just the 4 new characters and Ctrl+Insert copies
    // them.
    QTest::keyClicks(&editor, "int ");
    QTest::keyClick(&editor, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(&editor, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(editor.model().SelectedText(), "int ");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("int "));
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral(u"\u00e9"));
    QApplication::sendEvent(&editor, &accented);
    // The typed character replaces the selection left by the copy, and it is stored as the single
    // byte 0xE9, not as UTF-8.
    EXPECT_EQ(editor.model().storage().text(), "\xe9x\n");
}

} // namespace
} // namespace quillane::ui
