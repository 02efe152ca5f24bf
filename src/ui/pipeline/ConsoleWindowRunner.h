#pragma once

#include "core/pipeline/BuildHost.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace quillane::ui {

struct TerminalLaunch {
    QString program;
    QStringList arguments;
};

// The desktop's terminal emulator running `words` and then waiting for Enter. The words
// reach the command as positional parameters of a fixed script, so no file name is ever
// read as shell syntax. Nothing when no terminal is installed.
std::optional<TerminalLaunch>
TerminalLaunchFor(const QStringList& words,
                  const std::function<QString(const QString&)>& findExecutable);

// The console of the extern commands that do not run in the pipe: a terminal window when
// the desktop has one, otherwise a dialog that shows the command's output until closed.
class ConsoleWindowRunner : public ConsoleRunner {
public:
    explicit ConsoleWindowRunner(QWidget* dialogParent = nullptr) : dialogParent_(dialogParent) {}

    // The user reads how the command ended in its window; no status comes back.
    CommandResult runAndWait(const ToolCommand& command,
                             const std::string& workingDirectory) override;

private:
    bool runInTerminal(const QStringList& words, const QString& directory);

    QWidget* dialogParent_;
};

} // namespace quillane::ui
