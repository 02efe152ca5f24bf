#include "BuildFakes.h"
#include "BuildTestSupport.h"
#include "PosixProcessRunner.h"
#include "core/pipeline/Builder.h"
#include "core/pipeline/ResourceScriptGenerator.h"
#include "core/pipeline/StopFlag.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFixtures.h"

#include <gtest/gtest.h>
#include <sstream>

namespace quillane {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const fs::path Sample =
    fs::path(QUILLANE_TEST_DATA).parent_path().parent_path() / "examples" / "Hello";

// The real processes, each start written down: program, arguments, working directory.
class RecordingLauncher : public ProcessLauncher {
public:
    std::unique_ptr<ProcessRunner> create() override { return std::make_unique<Recording>(*this); }
    Lines started;

private:
    class Recording : public test::PosixProcessRunner {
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

// A project folder built in one place, copied to another and removed where it was, then
// opened and built in its new place with the stand-in tool chain.
class MovedProjectBuildTest : public testing::Test {
protected:
    void SetUp() override {
        ClearStopRequest();
        settings.path.use = true;
        settings.path.pilrc = test::StandInToolDirectory();
        settings.path.gcc = test::StandInToolDirectory();
        settings.options.beepInfo = false;
    }
    void TearDown() override { ClearStopRequest(); }

    // Builds the project file of the folder `from`, moves the folder to `to` and builds it
    // there; true when both builds succeeded.
    bool buildMoved(const fs::path& from, const fs::path& to, const std::string& file) {
        if (!build((from / file).string()))
            return false;
        fs::copy(from, to, fs::copy_options::recursive);
        fs::remove_all(from);
        launcher.started.clear();
        return build((to / file).string());
    }
    bool build(const std::string& path) {
        if (!OpenProject(session, path))
            return false;
        builder.buildProject(BuildAll);
        const bool succeeded = builder.succeeded();
        CloseProject(session, false);
        return succeeded;
    }
    // The lines that name `folder`, of what was started and of the generated script.
    Lines naming(const fs::path& folder, const fs::path& script) const {
        Lines lines = launcher.started;
        // Its comments name the folder it was generated in, which tells no tool anything.
        std::istringstream text(test::ReadFile(script));
        for (std::string line; std::getline(text, line);)
            if (!line.starts_with("//"))
                lines.push_back(line);
        Lines found;
        for (const std::string& line : lines)
            if (line.find(folder.string()) != std::string::npos)
                found.push_back(line);
        return found;
    }

    test::TempDirectory dir;
    test::RecordingReporter messages;
    test::FakeProjectHost host;
    test::FakeFonts fonts;
    test::ScratchSettings settingsFile;
    Project project;
    RecentLists recent;
    ProjectSession session{project, host, settingsFile.file, fonts, recent};
    Settings settings;
    test::LineOutput output;
    test::CountingEvents events;
    RecordingLauncher launcher;
    test::FixedClock clock;
    ResourceScriptGenerator generator{project, settings, clock};
    test::SessionSaver saver{session};
    test::RecordingFeedback feedback;
    test::RecordingErrorView errors{dir.path()};
    test::RecordingConsole console;
    Builder builder{
        project, settings,
        BuildServices{output, events, launcher, generator, saver, feedback, errors, console}};
};

TEST_F(MovedProjectBuildTest, TheSampleBuildsWhereverItsFolderIs) {
    const fs::path old = fs::path(dir.path()) / "old";
    const fs::path moved = fs::path(dir.path()) / "moved";
    fs::copy(Sample, old, fs::copy_options::recursive);
    ASSERT_TRUE(buildMoved(old, moved, "Hello.ppp")) << ::testing::PrintToString(output.lines());
    ASSERT_FALSE(launcher.started.empty());
    EXPECT_EQ(naming(old, moved / "Hello.rcp"), Lines{});
    EXPECT_TRUE(fs::exists(moved / "Hello.prc"));
}

// A new project names its icon pictures by file name, so pilrc finds them in the new folder.
TEST_F(MovedProjectBuildTest, ANewProjectBuildsWhereverItsFolderIs) {
    const fs::path old = fs::path(dir.path()) / "old";
    const fs::path moved = fs::path(dir.path()) / "moved";
    fs::create_directories(old);
    NewProject(session, (old / "Demo.ppp").string(),
               (fs::path(QUILLANE_DATA_DIR) / "templates").string(), 1001);
    CloseProject(session, false);
    ASSERT_TRUE(buildMoved(old, moved, "Demo.ppp")) << ::testing::PrintToString(output.lines());
    ASSERT_FALSE(launcher.started.empty());
    EXPECT_EQ(naming(old, moved / "Demo.rcp"), Lines{});
    EXPECT_TRUE(fs::exists(moved / "Demo.prc"));
}

} // namespace
} // namespace quillane
