/*
 * Runs the message dialog modally and checks its answers, layout and focus for each kind of
 * message. Because showing it blocks, the tests queue their clicks and keys on timers that fire
 * inside the dialog's event loop. Two parameterised suites go through the kinds by button and by
 * key, and the single tests cover what must not carry over when one dialog is used again. The last
 * test goes through the core's message function to show that messages can nest.
 */
#include "ui/shell/TfMess.h"

#include "core/shell/Messages.h"
#include "support/TestNames.h"
#include "ui/shell/DialogFontMeasure.h"
#include "ui/shell/DialogMessageReporter.h"
#include "ui/shell/MessageText.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

// Shows the dialog and acts on it once it is up; a dialog left open fails the test
// instead of hanging it.
int RunDialog(TfMess& dialog, int kind, const std::string& text,
              const std::function<void(TfMess&)>& act) {
    // Fires once showMessage runs its event loop. Since act is held by reference, it has to run
    // before this function returns.
    QTimer::singleShot(0, &dialog, [&] { act(dialog); });
    // The -1 matches none of the expected results, so a dialog that had to be ended here shows up
    // as a failure.
    QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
    return dialog.showMessage(kind, text);
}

// Places count from 0 at the left to 2 at the right, and kinds with fewer buttons fill them from
// the right. A single OK therefore sits at place 2 and a Yes/No pair at 1 and 2.
struct ClickCase {
    int kind;
    int place;
    int result;
};

class TfMessClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(TfMessClickTest, ButtonGivesItsResult) {
    const ClickCase& c = GetParam();
    TfMess dialog;
    EXPECT_EQ(
        RunDialog(dialog, c.kind, "Question?", [&](TfMess& d) { d.buttonAt(c.place)->click(); }),
        c.result);
}

// Kind 13 is kind 3 with the offset of 10 for the next-time box and must answer Yes from the same
// place.
INSTANTIATE_TEST_SUITE_P(Kinds, TfMessClickTest,
                         ::testing::Values(ClickCase{1, 2, ResultOk}, ClickCase{2, 2, ResultOk},
                                           ClickCase{3, 1, ResultYes}, ClickCase{3, 2, ResultNo},
                                           ClickCase{4, 1, ResultOk}, ClickCase{4, 2, ResultCancel},
                                           ClickCase{5, 2, ResultOk}, ClickCase{6, 0, ResultYes},
                                           ClickCase{6, 1, ResultNo}, ClickCase{6, 2, ResultCancel},
                                           ClickCase{7, 0, ResultAbort},
                                           ClickCase{7, 1, ResultRetry},
                                           ClickCase{7, 2, ResultIgnore},
                                           ClickCase{13, 1, ResultYes}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) {
                             // Test names must be unique and made of letters and digits, for
                             // example Kind3Place1.
                             return "Kind" + std::to_string(info.param.kind) + "Place" +
                                    std::to_string(info.param.place);
                         });

struct KeyCase {
    int kind;
    // Also the result expected from the close box.
    int escapeResult;
    int enterResult; // the rightmost button, wherever the focus starts
    // Counted while the dialog is up, as buttons of a closed dialog are not visible.
    int visibleButtons;
};

class TfMessKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TfMessKeyTest, EscCloseBoxAndEnter) {
    const KeyCase& c = GetParam();
    TfMess dialog;
    EXPECT_EQ(
        RunDialog(dialog, c.kind, "Text", [](TfMess& d) { QTest::keyClick(&d, Qt::Key_Escape); }),
        c.escapeResult);
    // The same dialog is shown three times, so each run also proves that the earlier answer is
    // gone.
    EXPECT_EQ(RunDialog(dialog, c.kind, "Text", [](TfMess& d) { d.close(); }), c.escapeResult);
    int visible = 0;
    const int enter = RunDialog(dialog, c.kind, "Text", [&](TfMess& d) {
        for (int place = 0; place < MessageButtonPlaces; ++place)
            visible += d.buttonAt(place)->isVisible() ? 1 : 0;
        // Kinds without buttons may leave nothing focused; the key then goes to the dialog itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d,
                        Qt::Key_Return);
        if (d.isVisible())
            d.done(-2); // Enter did nothing
    });
    EXPECT_EQ(enter, c.enterResult);
    EXPECT_EQ(visible, c.visibleButtons);
}

// Kinds 0 and 9 show no button: Escape still cancels, while Enter leaves the dialog open and the
// test ends it with -2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TfMessKeyTest,
    ::testing::Values(KeyCase{1, ResultOk, ResultOk, 1}, KeyCase{2, ResultOk, ResultOk, 1},
                      KeyCase{3, ResultNo, ResultNo, 2}, KeyCase{4, ResultCancel, ResultCancel, 2},
                      KeyCase{5, ResultOk, ResultOk, 1}, KeyCase{6, ResultCancel, ResultCancel, 3},
                      KeyCase{7, ResultIgnore, ResultIgnore, 3}, KeyCase{0, ResultCancel, -2, 0},
                      KeyCase{9, ResultCancel, -2, 0}),
    test::Numbered("Kind", &KeyCase::kind));

// The first answer must not survive in the dialog, or Escape would repeat the Yes.
TEST(TfMess, EscAnswersNoEvenAfterAYes) {
    TfMess dialog;
    EXPECT_EQ(RunDialog(dialog, MessageYesNo, "First?", [](TfMess& d) { d.buttonAt(1)->click(); }),
              ResultYes);
    EXPECT_EQ(RunDialog(dialog, MessageYesNo, "Second?",
                        [](TfMess& d) { QTest::keyClick(&d, Qt::Key_Escape); }),
              ResultNo);
}

TEST(TfMess, FocusStartsOnTheMiddlePlace) {
    // Kind 1 has its one button at place 2, so the focus goes there instead of to the middle.
    const std::vector<std::pair<int, int>> cases = {{1, 2}, {3, 1}, {6, 1}, {7, 1}};
    for (const auto& [kind, place] : cases) {
        SCOPED_TRACE(kind);
        TfMess dialog;
        QWidget* focused = nullptr;
        RunDialog(dialog, kind, "Text", [&](TfMess& d) {
            focused = d.focusWidget();
            d.reject();
        });
        EXPECT_EQ(focused, dialog.buttonAt(place));
    }
}

TEST(TfMess, ErrorTextIsBoldThenNormal) {
    TfMess dialog;
    // prepare() does the layout without showing the dialog, so no timer is needed here.
    dialog.prepare(MessageError, "{There are errors}.");
    const MessageLayout& layout = dialog.messageLayout();
    ASSERT_EQ(layout.segments.size(), 2u);
    EXPECT_EQ(layout.segments[0].text, "There are errors");
    EXPECT_TRUE(layout.segments[0].bold);
    EXPECT_EQ(layout.segments[0].x, 60);
    EXPECT_EQ(layout.segments[1].text, ".");
    EXPECT_FALSE(layout.segments[1].bold);
    const DialogFontMeasure measure(dialog.font(), true);
    // The second segment starts where the bold one ends, so its offset must be measured with the
    // bold width and the dialog's own font.
    EXPECT_EQ(layout.segments[1].x, 60 + measure.textWidth("There are errors", true));
    EXPECT_EQ(dialog.kindInfo().icon, MessageIcon::Error);
    EXPECT_EQ(dialog.size(), QSize(500, 200));
    EXPECT_EQ(dialog.buttonAt(2)->text(), "&OK");
}

TEST(TfMess, WideLineWidensTheDialogAndItsButtonsFollow) {
    TfMess dialog;
    dialog.prepare(MessageInformation, std::string(300, 'W') + "\nshort");
    // 500 is the width that a short text gets, as the test above shows.
    EXPECT_GT(dialog.width(), 500);
    // The expected place comes from the widened dialog, so buttons left at their old position
    // would fail.
    EXPECT_EQ(dialog.buttonAt(2)->geometry().left(), MessageButtonLeft(2, dialog.width()));
}

TEST(TfMess, NextTimeBoxForKindsPlusTen) {
    TfMess dialog;
    bool shown = false;
    EXPECT_EQ(RunDialog(dialog, MessageWarning + NextTimeKindOffset, "Careful",
                        [&](TfMess& d) {
                            // The box must start unticked, otherwise the click below would clear
                            // it.
                            shown = d.nextTimeBox()->isVisible() && !d.nextTimeBox()->isChecked();
                            d.nextTimeBox()->click();
                            d.buttonAt(2)->click();
                        }),
              ResultOk);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(dialog.nextTimeChecked());

    bool hidden = false;
    RunDialog(dialog, MessageWarning, "Careful", [&](TfMess& d) {
        hidden = !d.nextTimeBox()->isVisible();
        d.reject();
    });
    EXPECT_TRUE(hidden);
    // The same dialog was ticked in the run before, so this shows that the tick is reset for each
    // message.
    EXPECT_FALSE(dialog.nextTimeChecked());
}

TEST(TfMess, ReadsPalmTextThatIsNotUtf8AsLatin1) {
    EXPECT_TRUE(IsValidUtf8("Caf\xC3\xA9"));
    // The byte E9 opens a longer UTF-8 sequence but nothing follows it, so the text is invalid.
    // Read as Latin-1 it is the same letter that UTF-8 writes as C3 A9.
    EXPECT_FALSE(IsValidUtf8("Caf\xE9"));
    EXPECT_EQ(DecodeMessageText("Caf\xC3\xA9", true), QString::fromUtf8("Caf\xC3\xA9"));
    EXPECT_EQ(DecodeMessageText("Caf\xE9", false), QString::fromUtf8("Caf\xC3\xA9"));
}

TEST(DialogMessageReporter, RoutesCoreMessagesToTheDialog) {
    DialogMessageReporter reporter;
    SetMessageReporter(&reporter);
    int inner = 0;
    // Fires inside the outer dialog's event loop, so the report below runs nested in it.
    QTimer::singleShot(0, [&] {
        // A second message while the first is up gets its own dialog.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        // Blocks until the inner dialog is closed by its close box, which answers No.
        inner = ReportMessage(MessageYesNo, "Inner?");
        // With the inner dialog gone, dialog() must mean the outer one again; the click on Yes
        // lets the outer call return.
        reporter.dialog().buttonAt(1)->click();
    });
    const int outer = ReportMessage(MessageYesNo, "Outer?");
    // Cleared before the local reporter goes out of scope, as the core was given its address.
    SetMessageReporter(nullptr);
    EXPECT_EQ(inner, ResultNo);
    EXPECT_EQ(outer, ResultYes);
}

} // namespace
} // namespace quillane::ui
