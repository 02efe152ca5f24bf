/*
 * Checks the helpers that prepare external programs and file dialogs: what to install, where to
 * start the emulator, which user tools to show, and how a filter string splits into entries. They
 * are compared on plain strings, and a setting that is left empty yields no target, launch or
 * tool.
 */
#include "core/shell/ExternalTools.h"

#include "core/shell/FileFilter.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

TEST(ExternalTools, InstallNeedsAnInstallProgramEvenWhenThePrcExists) {
    EXPECT_EQ(InstallTarget("", "/home/p/Game", "Game"), std::nullopt);
    EXPECT_EQ(InstallTarget("/opt/palm/install", "/home/p/Game", "Game"), "/home/p/Game/Game.prc");
}

TEST(ExternalTools, CopilotStartsInItsOwnDirectory) {
    EXPECT_EQ(CopilotLaunch(""), std::nullopt);
    auto launch = CopilotLaunch("/opt/copilot/copilot");
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->program, "/opt/copilot/copilot");
    EXPECT_EQ(launch->workingDirectory, "/opt/copilot");
    // A bare program name has no directory part, so the working directory stays empty.
    EXPECT_EQ(CopilotLaunch("copilot")->workingDirectory, "");
}

// The tool keeps its configured number after filtering, so it does not depend on its position in
// the list.
TEST(ExternalTools, UserToolsNeedCaptionAndPath) {
    std::vector<UserTool> configured = {
        {3, "Grep", "/usr/bin/grep"}, {4, "", "/usr/bin/true"}, {5, "Nothing", ""}, {6, "", ""}};
    std::vector<UserTool> visible = VisibleUserTools(configured);
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].number, 3);
}

TEST(ExternalTools, PathsBesideTheProgram) {
    EXPECT_EQ(DocumentationPath("/opt/quillane"), "/opt/quillane/Doc/quillane.htm");
    EXPECT_EQ(JoinPath("/opt/quillane/", "x"), "/opt/quillane/x");
    EXPECT_EQ(JoinPath("", "x"), "x");
}

// The text splits at "|" into caption and pattern pairs; "Dangling" is a ninth part without a
// partner and is dropped. "*.*" has no letters, so it gets no second spelling.
TEST(FileFilter, ReadsPairsAndAddsTheOtherLetterCase) {
    auto entries = ParseFileFilter("C Source (*.C)|*.C|Resource File (*.RCP)|*.RCP|All Files "
                                   "(*.*)|*.*|Bitmaps|*.bmp;*.ico|Dangling");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0], (FileFilterEntry{"C Source (*.C)", {"*.C", "*.c"}}));
    EXPECT_EQ(entries[1].patterns, (std::vector<std::string>{"*.RCP", "*.rcp"}));
    EXPECT_EQ(entries[2].patterns, (std::vector<std::string>{"*.*"}));
    EXPECT_EQ(entries[3].patterns, (std::vector<std::string>{"*.bmp", "*.BMP", "*.ico", "*.ICO"}));
    EXPECT_TRUE(ParseFileFilter("").empty());
}

} // namespace
} // namespace quillane
