/*
 * Checks two ways of giving a tool's command a console: handing it to an installed terminal
 * program, or running it with its output in a dialog. The terminal half compares plain data built
 * from a lookup function, so no terminal starts. The dialog half runs real children and waits with
 * the event loop turning.
 */
#include "ui/pipeline/ConsoleOutputDialog.h"
#include "ui/pipeline/ConsoleWindowRunner.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

TEST(BuildConsoleTest, TerminalGetsTheWordsAsParametersOfAFixedScript) {
    struct Case {
        QStringList installed;
        QString program;
        QString option;
    };
    const std::vector<Case> cases = {
        {{"xterm", "gnome-terminal"}, "/usr/bin/xterm", "-e"},
        {{"gnome-terminal"}, "/usr/bin/gnome-terminal", "--"},
        {{"x-terminal-emulator", "xterm"}, "/usr/bin/x-terminal-emulator", "-e"},
    };
    const QStringList words{"pilrc", "-q", "$(rm -rf ~); demo.prc"};
    for (const Case& c : cases) {
        auto launch = TerminalLaunchFor(words, [&](const QString& name) {
            return c.installed.contains(name) ? "/usr/bin/" + name : QString();
        });
        ASSERT_TRUE(launch) << c.program.toStdString();
        EXPECT_EQ(launch->program, c.program);
        // Eight is the option, "sh", "-c", the script, a second "sh" and the three words. That
        // second "sh" becomes $0, so "$@" starts at "pilrc"; without it the first word would be
        // lost.
        ASSERT_EQ(launch->arguments.size(), 8);
        EXPECT_EQ(launch->arguments.mid(0, 3), (QStringList{c.option, "sh", "-c"}));
        EXPECT_TRUE(launch->arguments[3].startsWith("\"$@\";"));
        EXPECT_EQ(launch->arguments.mid(4), QStringList{"sh"} + words);
    }
    EXPECT_FALSE(TerminalLaunchFor(words, [](const QString&) { return QString(); }));
}

TEST(BuildConsoleTest, DialogShowsTheOutputUntilClosed) {
    ConsoleOutputDialog dialog({"sh", "-c", "echo one; echo two"}, "/");
    // The last output may arrive just after the command ended.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !dialog.commandRunning() && dialog.outputText() == "one\ntwo\n"; }, 10000));
    EXPECT_EQ(dialog.outputText(), "one\ntwo\n");
}

TEST(BuildConsoleTest, ClosingTheDialogEndsACommandStillRunning) {
    QElapsedTimer timer;
    timer.start();
    {
        // The end of this scope destroys the dialog, and the time is read after that, so a
        // destructor that waited out the 60 second sleep would exceed the limit.
        ConsoleOutputDialog dialog({"sleep", "60"}, "/");
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.commandRunning(); }, 5000));
    }
    EXPECT_LT(timer.elapsed(), 5000);
}

} // namespace
} // namespace quillane::ui
