/*
 * Checks where the settings file is placed and how it is first filled. The choice of path is
 * tested with plain values for writability and environment, so no real home directory is involved;
 * probing and copying run on the fixture's temporary directory.
 */
#include "core/shell/SettingsLocation.h"

#include "core/shell/SettingsFixtures.h"
#include "support/TestNames.h"

namespace quillane {
namespace {

struct LocationCase {
    const char* name;
    bool writable;
    const char* xdgConfigHome;
    const char* home;
    const char* expected;
};

class SettingsLocationTest : public ::testing::TestWithParam<LocationCase> {};

TEST_P(SettingsLocationTest, ChoosesBesideTheProgramOrTheUsersConfig) {
    const LocationCase& c = GetParam();
    EXPECT_EQ(ChooseSettingsPath({"/opt/quillane/bin", c.writable, c.xdgConfigHome, c.home}),
              std::filesystem::path(c.expected));
}

// The rows follow the order of preference: a writable program directory wins, then an absolute XDG
// directory, then .config under the home directory. A relative XDG value counts as unset, and with
// no home either the path falls back beside the program.
INSTANTIATE_TEST_SUITE_P(
    Places, SettingsLocationTest,
    ::testing::Values(LocationCase{"WritableProgramDirectory", true, "/x/config", "/home/me",
                                   "/opt/quillane/bin/quillane.ini"},
                      LocationCase{"XdgConfigHome", false, "/x/config", "/home/me",
                                   "/x/config/quillane/quillane.ini"},
                      LocationCase{"HomeConfig", false, "", "/home/me",
                                   "/home/me/.config/quillane/quillane.ini"},
                      LocationCase{"RelativeXdgIsIgnored", false, "rel/config", "/home/me",
                                   "/home/me/.config/quillane/quillane.ini"},
                      LocationCase{"NoHomeStaysBesideTheProgram", false, "", "",
                                   "/opt/quillane/bin/quillane.ini"}),
    test::CaseName);

class SettingsSeedTest : public SettingsDirTest {};

TEST_F(SettingsSeedTest, ProgramDirectoryIsTestedForReal) {
    EXPECT_TRUE(IsDirectoryWritable(dir_));
    EXPECT_FALSE(IsDirectoryWritable(dir_ / "missing"));
    EXPECT_EQ(LocateSettingsFile(dir_), dir_ / "quillane.ini");
    // An empty directory shows that the writability probe removes whatever it creates, that
    // "missing" was not created, and that locating the file does not create it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 0);
}

TEST_F(SettingsSeedTest, FirstStartCopiesTheShippedFileOnce) {
    writeText("[EditorOcean]\nColor_0=1\n", "shipped.ini");
    // False although the copy took place: the result tells whether the settings file existed
    // before the call. The "user" directory has to be created along the way.
    EXPECT_FALSE(SeedSettingsFile(path("user/quillane.ini"), path("shipped.ini")));
    EXPECT_EQ(readText("user/quillane.ini"), "[EditorOcean]\nColor_0=1\n");

    // Different content from the shipped file makes an unwanted second copy visible.
    writeText("[Mine]\n", "user/quillane.ini");
    EXPECT_TRUE(SeedSettingsFile(path("user/quillane.ini"), path("shipped.ini")));
    EXPECT_EQ(readText("user/quillane.ini"), "[Mine]\n");
    // A missing source also gives false, and no empty target may be left behind.
    EXPECT_FALSE(SeedSettingsFile(path("other.ini"), path("missing.ini")));
    EXPECT_FALSE(std::filesystem::exists(path("other.ini")));
}

} // namespace
} // namespace quillane
