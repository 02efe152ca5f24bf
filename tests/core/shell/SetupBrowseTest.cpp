/*
 * Checks the helpers behind the browse buttons: what text a chosen file turns into, which filter
 * entry is preselected, and where a directory chooser opens.
 */
#include "core/shell/SetupBrowse.h"

#include "core/shell/FileFilter.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quillane {
namespace {

namespace fs = std::filesystem;

TEST(SetupBrowse, UserToolCaptionIsTheFileNameWithItsExtension) {
    EXPECT_EQ(UserToolCaption("/opt/palm/bin/PalmDebugger"), "PalmDebugger");
    EXPECT_EQ(UserToolCaption("/home/me/tools/glyphor.sh"), "glyphor.sh");
    EXPECT_EQ(UserToolCaption("/home/me/my tools/font.tool.bin"), "font.tool.bin");
}

TEST(SetupBrowse, PdfLocationIsTheDirectoryWithATrailingSeparator) {
    EXPECT_EQ(PdfLocation("/usr/share/doc/palm/Reference.pdf"), "/usr/share/doc/palm/");
    // A file in the root gives a single separator, not two, and a bare name below gives the
    // current directory, so the result is never empty.
    EXPECT_EQ(PdfLocation("/Reference.pdf"), "/");
    EXPECT_EQ(PdfLocation("Reference.pdf"), "./");
}

TEST(SetupBrowse, FilterPreselectionsMatchTheirEntries) {
    const std::vector<FileFilterEntry> entries = ParseFileFilter(BrowseFilter);
    // The preselection constants index this list, so its size must be right before they are used.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[BrowsePrograms].name, "Programs");
    EXPECT_EQ(entries[BrowsePrograms].patterns, std::vector<std::string>{"*"});
    EXPECT_EQ(entries[BrowseHelpFile].name, "Help File");
    EXPECT_EQ(entries[BrowseAcrobat].patterns, (std::vector<std::string>{"*.pdf", "*.PDF"}));
    EXPECT_EQ(entries[BrowseAllFiles].patterns, std::vector<std::string>{"*"});
}

TEST(SetupBrowse, DirectoryChooserStartsAtTheNearestExistingDirectory) {
    test::TempDir dir;
    const std::string tools = (dir / "tools").string();
    fs::create_directories(tools);
    EXPECT_EQ(DirectoryChooserStart(tools, "/fallback"), tools);
    // Two missing levels are climbed until an existing directory is found. An empty or missing
    // relative path has none to climb to and gives the fallback.
    EXPECT_EQ(DirectoryChooserStart(tools + "/no-such-dir/bin", "/fallback"), tools);
    EXPECT_EQ(DirectoryChooserStart("", "/fallback"), "/fallback");
    EXPECT_EQ(DirectoryChooserStart("no-such-relative-dir", "/fallback"), "/fallback");
}

} // namespace
} // namespace quillane
