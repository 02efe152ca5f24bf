#pragma once

#include "core/pipeline/ProcessRunner.h"
#include "core/pipeline/ToolCommand.h"
#include "core/rcpgen/ScriptLineMap.h"

#include <optional>
#include <string>
#include <vector>

namespace quillane {

// Writes the resource script and, when asked, the ID header.
class ScriptGenerator {
public:
    virtual ~ScriptGenerator() = default;
    // The lines the Output window shows before a run.
    virtual std::vector<std::string> progressLines(bool writeHeader) const = 0;
    // The map of the script written, or nothing when the files were not written; reports
    // its own failures to the user.
    virtual std::optional<ScriptLineMap>
    generate(const std::string& scriptPath, const std::string& headerPath, bool writeHeader) = 0;
    // Whether the file holds what generate() writes, rather than nothing (a new project's
    // empty header) or someone else's text.
    virtual bool holdsGenerated(const std::string& path, bool header) const = 0;
};

// Saves what the user changed before the tools read the files.
class ProjectSaver {
public:
    virtual ~ProjectSaver() = default;
    // Every modified editor page; a page never saved asks for its name.
    virtual void saveModifiedPages() = 0;
    // The project file; clears the project's change flags.
    virtual void saveProject() = 0;
};

// The window state around a build: Stop button, busy look, the Output window, the beep.
class BuildFeedback {
public:
    enum class OutputState { Normal, Minimised, Maximised };
    virtual ~BuildFeedback() = default;
    virtual void setStopEnabled(bool enabled) = 0;
    virtual void setBusy(bool busy) = 0;
    // Shows a minimised Output window normally and gives its former state.
    virtual OutputState unminimiseOutput() = 0;
    virtual void restoreOutput(OutputState state) = 0;
    virtual void beep() = 0;
    // After the error list is made: the editor's current page drops its error mark when
    // there are no errors and reloads itself when it shows the script or the header.
    virtual void buildFinished(bool noErrors, const std::string& scriptPath,
                               const std::string& headerPath) = 0;
};

// Runs an extern command where the user can read its output, and returns after the user
// has acknowledged it: the console of the "not in pipe" associations.
class ConsoleRunner {
public:
    virtual ~ConsoleRunner() = default;
    virtual CommandResult runAndWait(const ToolCommand& command,
                                     const std::string& workingDirectory) = 0;
};

} // namespace quillane
