/*
 * Runs one build command on a project by giving the Builder services that print to streams and
 * ignore window requests. The mode is checked first, then a TerminalSession opens the project, and
 * the settings are read from that session. The services and the Builder work on the session's
 * project, so the session is declared before them and is destroyed after them.
 */
#include "app/HeadlessBuild.h"

#include "app/TerminalSession.h"
#include "core/pipeline/Builder.h"
#include "core/pipeline/ResourceScriptGenerator.h"
#include "core/project/ProjectFile.h"
#include "core/shell/Messages.h"
#include "ui/pipeline/BuildErrorList.h"
#include "ui/pipeline/QtClock.h"
#include "ui/pipeline/QtEventPump.h"
#include "ui/pipeline/QtProcessRunner.h"
#include "ui/shell/Text.h"

#include <QProcess>
#include <iostream>
#include <ostream>
#include <vector>

namespace quillane {

namespace {

// Every line goes out at once, so that a long build shows where it is. The system's own
// warnings go to the user's terminal with its other messages, not into the tools' output.
class StreamOutput : public OutputSink {
public:
    StreamOutput(std::ostream& out, std::ostream& messages) : out_(out), messages_(messages) {}
    void appendLine(const std::string& line) override {
        out_ << line << std::endl;
        // Each line is kept as well as printed, because lines() must be able to return what was
        // put out so far.
        lines_.push_back(line);
    }
    void appendWarning(const std::string& line) override {
        messages_ << line << std::endl;
        lines_.push_back(line);
    }
    // Empties only the kept copy; what has been printed stays on the terminal.
    void clear() override { lines_.clear(); }
    std::vector<std::string> lines() const override { return lines_; }

private:
    std::ostream& out_;
    std::ostream& messages_;
    std::vector<std::string> lines_;
};

class ProjectFileSaver : public ProjectSaver {
public:
    explicit ProjectFileSaver(ProjectSession& session) : session_(session) {}
    // No editor pages are open in a terminal build, so saving the project itself is all there is
    // to do.
    void saveModifiedPages() override {}
    void saveProject() override { SaveProject(session_); }

private:
    ProjectSession& session_;
};

class NoWindows : public BuildFeedback {
public:
    void setStopEnabled(bool) override {}
    void setBusy(bool) override {}
    // Normal is a fixed answer; restoreOutput gets a state back and ignores it.
    OutputState unminimiseOutput() override { return OutputState::Normal; }
    void restoreOutput(OutputState) override {}
    void beep() override {}
    void buildFinished(bool, const std::string&, const std::string&) override {}
};

// A console command shares the terminal the build was started from, input included.
class AttachedConsole : public ConsoleRunner {
public:
    CommandResult runAndWait(const ToolCommand& command,
                             const std::string& workingDirectory) override {
        QStringList arguments;
        // Each expanded word becomes an argument of its own, so a path with a space in it needs no
        // quotes.
        for (const std::string& word : ExpandArguments(command, workingDirectory))
            arguments.append(ui::PathToQString(word));
        QProcess process;
        // The command writes straight to our standard output and error, so its text does not pass
        // through StreamOutput and is missing from lines().
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.setInputChannelMode(QProcess::ForwardedInputChannel);
        process.setWorkingDirectory(ui::PathToQString(workingDirectory));
        process.start(ui::PathToQString(command.program), arguments);
        // The -1 waits without a time limit, here and for the end of the command; Qt's default
        // would give up after 30 seconds.
        if (!process.waitForStarted(-1)) {
            ShowPlainMessage(UnableToStartMessage(command));
            return {CommandResult::End::NotStarted};
        }
        process.waitForFinished(-1);
        // After a crash the exit code means nothing, so -1 is returned instead; a normal exit with
        // 2 returns 2.
        return {CommandResult::End::Exited,
                process.exitStatus() == QProcess::CrashExit ? -1 : process.exitCode()};
    }
};

// A range test, which relies on BuildExternNodes being the lowest mode and BuildMake the highest;
// a new mode outside them would be refused.
bool IsKnownMode(int mode) {
    return mode >= BuildExternNodes && mode <= BuildMake;
}

} // namespace

int RunHeadlessBuild(const std::string& projectPath, int mode, const std::string& programDirectory,
                     std::ostream& out) {
    // Checked before the session exists, so a wrong mode does not touch the settings file.
    if (!IsKnownMode(mode)) {
        ShowPlainMessage("Unknown build mode " + std::to_string(mode) + "; the modes are -1 to 5.");
        return HeadlessBuildNotStarted;
    }
    TerminalSession session(programDirectory);
    if (!session.open(projectPath))
        return HeadlessBuildNotStarted;
    Project& project = session.project();
    const Settings settings = LoadSettings(session.settings());

    StreamOutput output(out, std::cerr);
    ui::QtEventPump events;
    ui::QtProcessLauncher launcher;
    ui::QtClock clock;
    ResourceScriptGenerator generator(project, settings, clock);
    ProjectFileSaver saver(session.projectSession());
    NoWindows feedback;
    // The directory is read from the project at each call, not copied when the list is created.
    ui::BuildErrorList errors([&project] { return project.directory; });
    AttachedConsole console;
    Builder builder(
        project, settings,
        BuildServices{output, events, launcher, generator, saver, feedback, errors, console});
    builder.buildProject(mode);
    return builder.succeeded() ? HeadlessBuildSucceeded : HeadlessBuildFailed;
}

} // namespace quillane
