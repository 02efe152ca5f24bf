/*
 * Runs a command in a console the user can see and returns only when that console is done with.
 * The program and its expanded arguments form one word list, which goes to the first terminal
 * emulator found, behind a shell script that waits for Enter. When no terminal is found or it does
 * not start, the same words go to a modal ConsoleOutputDialog.
 */
#include "ui/pipeline/ConsoleWindowRunner.h"

#include "core/pipeline/StopFlag.h"
#include "ui/pipeline/ConsoleOutputDialog.h"
#include "ui/shell/Text.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <array>

namespace quillane::ui {

namespace {

struct Terminal {
    const char* program;
    const char* executeOption; // what precedes the command's own words
};

// Searched from top to bottom, so an earlier entry wins when several are installed.
constexpr std::array<Terminal, 5> Terminals{{
    {"x-terminal-emulator", "-e"},
    {"xterm", "-e"},
    {"konsole", "-e"},
    {"xfce4-terminal", "-x"},
    {"gnome-terminal", "--"},
}};

const char* const WaitScript = "\"$@\"; printf '\\nPress Enter to close this window. '; read _";

} // namespace

std::optional<TerminalLaunch>
TerminalLaunchFor(const QStringList& words,
                  const std::function<QString(const QString&)>& findExecutable) {
    for (const Terminal& terminal : Terminals) {
        const QString program = findExecutable(terminal.program);
        if (program.isEmpty())
            continue;
        // The second sh becomes $0, so the words start at $1. With xterm and the words make, all,
        // the arguments are -e, sh, -c, the script, sh, make, all.
        QStringList arguments{terminal.executeOption, "sh", "-c", WaitScript, "sh"};
        arguments += words;
        return TerminalLaunch{program, arguments};
    }
    return std::nullopt;
}

CommandResult ConsoleWindowRunner::runAndWait(const ToolCommand& command,
                                              const std::string& workingDirectory) {
    QStringList words{PathToQString(command.program)};
    for (const std::string& word : ExpandArguments(command, workingDirectory))
        words.append(PathToQString(word));
    const QString directory = PathToQString(workingDirectory);
    if (!runInTerminal(words, directory)) {
        ConsoleOutputDialog dialog(words, directory, dialogParent_);
        dialog.exec();
    }
    return {CommandResult::End::Unseen};
}

bool ConsoleWindowRunner::runInTerminal(const QStringList& words, const QString& directory) {
    const std::optional<TerminalLaunch> launch = TerminalLaunchFor(
        words, [](const QString& name) { return QStandardPaths::findExecutable(name); });
    if (!launch)
        return false;
    QProcess terminal;
    terminal.setWorkingDirectory(directory);
    terminal.start(launch->program, launch->arguments);
    // -1 sets no time limit. A failed start returns false, which makes the caller open the dialog
    // instead.
    if (!terminal.waitForStarted(-1))
        return false;
    // Stop closes the console: the build would otherwise hang on a window the user forgot.
    while (!terminal.waitForFinished(50) && !StopRequested())
        QCoreApplication::processEvents();
    // Also reached after a stop: leaving the scope destroys the QProcess, which kills a terminal
    // that is still running.
    return true;
}

} // namespace quillane::ui
