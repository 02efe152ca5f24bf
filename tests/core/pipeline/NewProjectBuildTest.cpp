#include "RealProjectBuild.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <map>

namespace quillane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

// A new project as the user makes one: created, saved, closed and opened again, then built
// with the real generator and the stand-in tool chain.
class NewProjectBuildTest : public test::RealProjectBuild {
protected:
    void SetUp() override { startNewProject(); }

    // The modification time of every file in the project directory.
    std::map<std::string, fs::file_time_type> times() const {
        std::map<std::string, fs::file_time_type> result;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            result[entry.path().filename().string()] = entry.last_write_time();
        return result;
    }
    std::string tool(const std::string& line) const { return "--- " + tools + "/" + line; }

    const std::string tools = test::StandInToolDirectory();
};

// The new project's header was created empty and the save cleared the change flags, yet
// the script needs the header's IDs.
TEST_F(NewProjectBuildTest, ReopenedNewProjectWritesItsHeaderBeforePilrc) {
    ASSERT_FALSE(project.idsChanged);
    ASSERT_TRUE(dir.read("Demo.h").empty());
    builder.buildProject(BuildAll);
    const Lines lines = output.lines();
    auto header = std::find(lines.begin(), lines.end(), "--- Generate Resources Header...");
    auto pilrc = std::find(lines.begin(), lines.end(), tool("pilrc -q \"Demo.rcp\""));
    EXPECT_LT(header, pilrc);
    EXPECT_TRUE(builder.succeeded()) << ::testing::PrintToString(lines);
    EXPECT_NE(dir.read("Demo.h").find("#define IconID 1001"), std::string::npos);
    EXPECT_TRUE(dir.exists("Demo.prc"));
}

TEST_F(NewProjectBuildTest, MakeOfAnUnchangedProjectWritesNothingButThePrc) {
    builder.buildProject(BuildAll);
    ASSERT_TRUE(builder.succeeded());
    // All at one time in the past, so that any write shows.
    const auto past = fs::file_time_type::clock::now() - 1h;
    for (const auto& [name, time] : times())
        fs::last_write_time(dir.file(name), past);
    const auto before = times();
    builder.buildProject(BuildMake);
    EXPECT_EQ(output.lines(),
              (Lines{tool("build-prc  \"Demo.prc\" \"Demo\" Demo *.grc *.bin"), "--- Done ---"}));
    std::vector<std::string> written;
    for (const auto& [name, time] : times())
        if (!before.contains(name) || before.at(name) != time)
            written.push_back(name);
    EXPECT_EQ(written, (Lines{"Demo.code.1.sym", "Demo.prc"}));
}

} // namespace
} // namespace quillane
