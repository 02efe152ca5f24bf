#include "RealProjectBuild.h"

#include <gtest/gtest.h>
#include <sstream>

namespace quillane {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const fs::path Sample =
    fs::path(QUILLANE_TEST_DATA).parent_path().parent_path() / "examples" / "Hello";

// A project folder built in one place, copied to another and removed where it was, then
// opened and built in its new place with the stand-in tool chain.
class MovedProjectBuildTest : public test::RealProjectBuild {
protected:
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
