#pragma once

#include "core/pipeline/BuildHost.h"
#include "core/pipeline/BuildSummary.h"
#include "core/pipeline/EntryObjects.h"
#include "core/pipeline/ErrorEntries.h"
#include "core/pipeline/OutputSink.h"
#include "core/pipeline/PipeRunner.h"
#include "core/pipeline/ProcessRunner.h"
#include "core/pipeline/ToolChain.h"
#include "core/project/Project.h"
#include "core/shell/Settings.h"

#include <functional>
#include <string>

namespace quillane {

enum BuildMode : int {
    BuildExternNodes = -1,
    BuildGenerate = 0,
    BuildResources = 1,
    BuildUnits = 2,
    BuildLink = 3,
    BuildAll = 4,
    BuildMake = 5,
};

// The windows and services a build talks to; all of them outlive the Builder.
struct BuildServices {
    OutputSink& output;
    EventPump& events;
    ProcessLauncher& launcher;
    ScriptGenerator& generator;
    ProjectSaver& saver;
    BuildFeedback& feedback;
    ErrorView& errors;
    ConsoleRunner& console;
};

ProjectNames ProjectNamesOf(const Project& project);

// The build commands of the Output window and its Run dialog.
class Builder {
public:
    Builder(Project& project, const Settings& settings, BuildServices services);

    // Where the pipe fields are read at every run: by default the settings record; the
    // settings dialog hands its fields as typed, which the runner then checks.
    void setPipeFieldTexts(std::function<IntegerFieldTexts()> source) {
        pipeFieldTexts_ = std::move(source);
    }

    // One of the seven build commands. A call while a build or a Run command is in
    // progress (possible because events are handled while tools run) is ignored.
    void buildProject(int mode);
    // The Run dialog: one command line, split into words without a shell.
    void runCommand(const std::string& commandLine);
    // The Stop command (see PipeRunner::stop). While children left running by a Stop
    // live, the Stop button stays enabled so that a second press can end them.
    void stop() { pipe_.stop(); }
    bool hasAbandonedChildren() { return pipe_.hasAbandonedChildren(); }
    bool running() const { return running_; }
    // Whether every step of the last build ran and succeeded with no error reported;
    // warnings are allowed.
    bool succeeded() const { return succeeded_; }
    // The objects the entries of the last build lead to.
    const EntryObjects& entryObjects() const { return entryObjects_; }

private:
    struct Flags {
        bool resources = false;
        bool header = false;
    };

    // The objects that share an ID where they must not, listed as warnings before the steps.
    void listDuplicateIds(int mode);
    void runSteps(int mode, const ToolChain& tools, const Flags& flags);
    // Build and Make run only make when the project has a makefile extern node.
    bool runExternMakefile(const ToolChain& tools);
    void runMakefile(const ToolChain& tools, const std::string& makefile);
    void runExternNodes(const ToolChain& tools);
    bool generate(const ToolChain& tools, const Flags& flags);
    void compileAndLink(int mode, const ToolChain& tools);
    // Prints the command, runs it and tells whether the build may go on.
    bool runStep(const ToolCommand& command);
    CommandResult runInPipe(const ToolCommand& command, const std::string& directory);
    // Keeps how a step ended for the summary and tells whether the build may go on: not
    // after Stop, nor after a program that could not be started.
    bool note(const ToolCommand& command, const CommandResult& result);
    void copySymbolFile(const ToolChain& tools) const;
    std::string inDirectory(const std::string& name) const;

    Project& project_;
    const Settings& settings_;
    std::function<IntegerFieldTexts()> pipeFieldTexts_;
    BuildServices services_;
    PipeRunner pipe_;
    std::string directory_;
    bool running_ = false;
    BuildSummary summary_;
    bool succeeded_ = false;
    EntryObjects entryObjects_;
};

} // namespace quillane
