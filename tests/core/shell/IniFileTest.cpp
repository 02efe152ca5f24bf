/*
 * Drives IniFile against real files in the temporary directory that SettingsDirTest supplies, and
 * checks the outcome by reading the raw bytes back instead of trusting the class's own reader.
 * Disk states such as a missing file, a read-only file, a directory or a link are set up before
 * the write under test. A write hands back an IniWriteResult, and reportFailure passes it on to
 * whichever MessageReporter is installed at that moment.
 */
#include "core/shell/IniFile.h"

#include "core/shell/SettingsFixtures.h"

#include <gmock/gmock.h>

namespace quillane {
namespace {

using ::testing::HasSubstr;

class IniFileTest : public SettingsDirTest {};

TEST_F(IniFileTest, MissingFileReadsAsDefaultsAndTheFirstWriteCreatesIt) {
    IniFile file(path("sub/dir/quillane.ini"));
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(file.readInteger("Display", "Zoom", 1), 1);
    EXPECT_TRUE(file.writeInteger("Display", "Zoom", 2).ok);
    EXPECT_EQ(readText("sub/dir/quillane.ini"), "[Display]\nZoom=2\n");
}

TEST_F(IniFileTest, WriteKeepsEveryOtherByteAndLeavesNoTemporaryFile) {
    // The file uses CRLF endings and capitalised names while the write asks for "display" and
    // "zoom". Lookup therefore has to ignore case, and the file's own spelling and line endings
    // must survive.
    const std::string before = "; hand written\r\n[Display]\r\nZoom=1\r\nMyOwn=keep\r\n\r\n"
                               "[Unknown]\r\nodd line\r\n";
    writeText(before);
    IniFile file(path());
    ASSERT_TRUE(file.writeInteger("display", "zoom", 0).ok);
    EXPECT_EQ(readText(), "; hand written\r\n[Display]\r\nZoom=0\r\nMyOwn=keep\r\n\r\n"
                          "[Unknown]\r\nodd line\r\n");
    // One entry means only quillane.ini is left; a forgotten temporary file would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(IniFileTest, ReadOnlyFileIsReportedAndLeftAlone) {
    writeText("[Display]\nZoom=1\n");
    makeReadOnly();
    IniFile file(path());
    IniWriteResult result = file.writeInteger("Display", "Zoom", 2);
    EXPECT_FALSE(result.ok);
    EXPECT_THAT(result.error, HasSubstr(path().string()));
    EXPECT_THAT(result.error, HasSubstr("Permission denied"));
    EXPECT_EQ(readText(), "[Display]\nZoom=1\n");
    // The fallback is 0, so getting 1 proves the value still comes from the file.
    EXPECT_EQ(file.readInteger("Display", "Zoom", 0), 1);
    // Nothing to change is nothing to fail.
    EXPECT_TRUE(file.writeInteger("Display", "Zoom", 1).ok);
}

TEST_F(IniFileTest, FailureIsShownOnceUntilAWriteSucceeds) {
    writeText("[Display]\n");
    makeReadOnly();
    // Constructing the recorder installs it, so it has to exist before the first reportFailure
    // call.
    RecordingReporter reporter;
    IniFile file(path());
    for (int i = 0; i < 3; ++i)
        file.reportFailure(file.writeBool("Display", "Grid", false));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_THAT(reporter.messages[0], HasSubstr("Permission denied"));

    std::filesystem::permissions(path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    // This write succeeds and re-arms reporting. The next one asks for true where false is now
    // stored, so it must touch the read-only file, fails, and adds the second message.
    file.reportFailure(file.writeBool("Display", "Grid", false));
    makeReadOnly();
    file.reportFailure(file.writeBool("Display", "Grid", true));
    EXPECT_EQ(reporter.messages.size(), 2u);
}

TEST_F(IniFileTest, UnreachableDirectoryIsReported) {
    // A regular file stands where the path needs a directory, so the parent of quillane.ini cannot
    // be created.
    writeText("not a directory", "blocker");
    IniFile file(path("blocker/quillane.ini"));
    IniWriteResult result = file.writeString("Project", "Last", "x");
    EXPECT_FALSE(result.ok);
    EXPECT_THAT(result.error, HasSubstr("blocker"));
}

TEST_F(IniFileTest, DirectoryInPlaceOfTheFileIsNotReplaced) {
    std::filesystem::create_directory(path());
    IniFile file(path());
    EXPECT_FALSE(file.writeString("Project", "Last", "x").ok);
    EXPECT_TRUE(std::filesystem::is_directory(path()));
}

TEST_F(IniFileTest, WritesThroughALinkIntoItsTarget) {
    writeText("[A]\nx=1\n", "real.ini");
    std::filesystem::create_symlink(path("real.ini"), path());
    IniFile file(path());
    ASSERT_TRUE(file.writeInteger("A", "x", 2).ok);
    // Replacing the path itself would turn the link into a regular file and leave real.ini with
    // the old value.
    EXPECT_TRUE(std::filesystem::is_symlink(path()));
    EXPECT_EQ(readText("real.ini"), "[A]\nx=2\n");
}

TEST_F(IniFileTest, BinaryFileReadsAsDefaults) {
    IniFile file(std::filesystem::path(QUILLANE_TEST_DATA) / "shell" / "binary.ini");
    IniDocument document = file.read();
    EXPECT_EQ(document.readInteger("Display", "Zoom", 1), 1);
    EXPECT_EQ(document.readString("Editor", "FontName", "Courier"), "Courier");
}

} // namespace
} // namespace quillane
