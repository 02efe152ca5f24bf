#pragma once

#include "BuildFakes.h"
#include "BuildTestSupport.h"
#include "PosixProcessRunner.h"
#include "core/pipeline/Builder.h"
#include "core/pipeline/ResourceScriptGenerator.h"
#include "core/pipeline/StopFlag.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFixtures.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quillane::test {

// The real processes, each start written down: program, arguments, working directory.
class RecordingLauncher : public ProcessLauncher {
public:
    std::unique_ptr<ProcessRunner> create() override { return std::make_unique<Recording>(*this); }
    std::vector<std::string> started;

private:
    class Recording : public PosixProcessRunner {
    public:
        explicit Recording(RecordingLauncher& launcher) : launcher_(launcher) {}
        StartResult start(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& directory, std::size_t pipeSize) override {
            std::string line = program;
            for (const std::string& argument : arguments)
                line += " " + argument;
            launcher_.started.push_back(line + " (in " + directory + ")");
            return PosixProcessRunner::start(program, arguments, directory, pipeSize);
        }

    private:
        RecordingLauncher& launcher_;
    };
};

// A project opened from its file in a scratch folder and built with the real generator and
// the stand-in tool chain, every tool start written down.
class RealProjectBuild : public testing::Test, protected ScratchSession {
protected:
    RealProjectBuild() {
        ClearStopRequest();
        buildSettings.path.use = true;
        buildSettings.path.pilrc = StandInToolDirectory();
        buildSettings.path.gcc = StandInToolDirectory();
        buildSettings.options.beepInfo = false;
    }
    ~RealProjectBuild() override { ClearStopRequest(); }

    // A new project as the user makes one: created, saved, closed and opened again.
    void startNewProject() {
        NewProject(session, dir.file("Demo.ppp"),
                   (std::filesystem::path(QUILLANE_DATA_DIR) / "templates").string(), 1001);
        SaveProject(session);
        CloseProject(session, false);
        ASSERT_TRUE(OpenProject(session, dir.file("Demo.ppp")));
        messages.messages.clear();
    }

    TempDirectory dir;
    RecordingReporter messages;
    Settings buildSettings;
    LineOutput output;
    CountingEvents events;
    RecordingLauncher launcher;
    FixedClock clock;
    ResourceScriptGenerator generator{project, buildSettings, clock};
    SessionSaver saver{session};
    RecordingFeedback feedback;
    RecordingErrorView errors{dir.path()};
    RecordingConsole console;
    Builder builder{
        project, buildSettings,
        BuildServices{output, events, launcher, generator, saver, feedback, errors, console}};
};

} // namespace quillane::test
