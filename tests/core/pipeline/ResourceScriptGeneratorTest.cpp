/*
 * Runs the resource script generator on a new project in a scratch folder and checks its result,
 * the files it writes and the messages it reports. The fixture first creates the project, then
 * clears what that step left behind, so whatever a test finds comes from its own generate calls.
 */
#include "core/pipeline/ResourceScriptGenerator.h"

#include "BuildFakes.h"
#include "BuildTestSupport.h"
#include "core/project/NewProject.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quillane {
namespace {

class ResourceScriptGeneratorTest : public testing::Test {
protected:
    void SetUp() override {
        CreateProjectContent(project, dir.file("Hello.ppp"), QUILLANE_DATA_DIR, 1001);
        // Only the generator's own messages and files count here.
        messages.messages.clear();
        // remove returns false for a file that is not there, so this holds whether or not creating
        // the project wrote one.
        std::filesystem::remove(dir.file("Hello.rcp"));
        std::filesystem::remove(dir.file("Hello.h"));
    }

    test::TempDirectory dir;
    Project project;
    Settings settings;
    test::FixedClock clock;
    test::RecordingReporter messages;
    ResourceScriptGenerator generator{project, settings, clock};
};

TEST_F(ResourceScriptGeneratorTest, WritesTheScriptAndOnRequestTheHeader) {
    EXPECT_EQ(generator.progressLines(false),
              (std::vector<std::string>{"--- Generate Resources..."}));
    const std::optional<ScriptLineMap> map =
        generator.generate(dir.file("Hello.rcp"), dir.file("Hello.h"), false);
    ASSERT_TRUE(map);
    EXPECT_TRUE(dir.exists("Hello.rcp"));
    EXPECT_TRUE(map->describes(dir.read("Hello.rcp"))) << "the map of the script written";
    EXPECT_FALSE(dir.exists("Hello.h"));
    EXPECT_TRUE(generator.generate(dir.file("Hello.rcp"), dir.file("Hello.h"), true));
    EXPECT_TRUE(dir.exists("Hello.h"));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ResourceScriptGeneratorTest, FailureIsReportedAndStopsTheBuild) {
    // Nothing creates the folder gone, so the files cannot be written: the result is empty and a
    // single error message is reported.
    EXPECT_FALSE(generator.generate(dir.file("gone/Hello.rcp"), dir.file("gone/Hello.h"), true));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].kind, MessageError);
}

} // namespace
} // namespace quillane
