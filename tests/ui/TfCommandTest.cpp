/*
 * Drives the modal Run dialog through several rounds on one instance, with a timer queued before
 * each blocking call to type and close it.
 */
#include "ui/pipeline/TfCommand.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

// Closes the Run dialog once it is shown, after typing `text` (unless null).
void Answer(TfCommand& dialog, const QString& text, bool accept) {
    // The zero timer cannot fire here; it runs once askCommand() lets events through, so Answer
    // must be called first.
    QTimer::singleShot(0, &dialog, [&dialog, text, accept] {
        if (!text.isNull())
            dialog.commandField()->setText(text);
        accept ? dialog.accept() : dialog.reject();
    });
}

TEST(TfCommandTest, GivesTheCommandOnlyWhenAcceptedAndKeepsTheText) {
    TfCommand dialog;
    EXPECT_EQ(dialog.windowTitle(), "Run...");
    EXPECT_NE(dialog.findChild<QLabel*>(), nullptr);
    EXPECT_EQ(dialog.findChild<QLabel*>()->text(), "Execute comand");
    struct Case {
        QString typed;
        bool accept;
        std::string expected;
    };
    // The rows depend on their order, as the field carries over. A null QString leaves it alone,
    // while "" clears it.
    const std::vector<Case> cases = {
        {"make clean", true, "make clean"},
        {QString(), false, ""},
        {QString(), true, "make clean"}, // the field kept its text
        {"", true, ""},
    };
    for (const Case& c : cases) {
        Answer(dialog, c.typed, c.accept);
        EXPECT_EQ(dialog.askCommand(), c.expected) << c.typed.toStdString();
    }
}

} // namespace
} // namespace quillane::ui
