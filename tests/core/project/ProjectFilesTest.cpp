/*
 * Checks how the file names held in a project tree are collected, and how paths on disk are
 * matched against them. The fixture fills a starter tree with a bitmap, a font, two data resources
 * and an extern file. One test reads the names back as a list; the other builds a set from the
 * same tree and a real folder, then asks it about differently written paths.
 */
#include "core/project/ProjectFiles.h"

#include "ProjectFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

namespace fs = std::filesystem;

// A starter project with one resource of every kind that names a file.
class ProjectFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::BuildStarterTree(project, "Game", 1001);
        ProjectNode& bitmap = project.tree.section(SectionBitmaps).addChild("Bitmap1010");
        bitmap.addChild("1010");
        bitmap.addChild("0");
        ProjectNode& pictures = bitmap.addChild(">>>");
        // The two empty entries must add nothing: only art\logo.bmp and logo16.bmp come back from
        // these four.
        for (const char* file : {"art\\logo.bmp", "", "logo16.bmp", ""})
            pictures.addChild(file);
        ProjectNode& font = project.tree.section(SectionFonts).addChild("Font1011");
        for (const char* field : {"1011", "fonts/Big.txt", "128", "-1"})
            font.addChild(field);
        ProjectNode& data = project.tree.section(SectionData).addChild("Data1012");
        for (const char* field : {"1012", "/elsewhere/table.bin", "tabl"})
            data.addChild(field);
        ProjectNode& empty = project.tree.section(SectionData).addChild("Data1013");
        for (const char* field : {"1013", "", "junk"})
            empty.addChild(field);
        project.tree.section(SectionExtern).addChild("boot.s");
    }
    Project project;
};

TEST_F(ProjectFilesTest, EveryNodeThatNamesAFileIsListed) {
    // Order counts. boot.s precedes the font and data files although SetUp adds it last, and names
    // come back as stored, backslash included.
    EXPECT_EQ(NamedProjectFiles(project.tree),
              (std::vector<std::string>{"Game.bmp", "Game4.bmp", "Game16.bmp", "Game256.bmp",
                                        "GameSmall.bmp", "GameSmall4.bmp", "GameSmall16.bmp",
                                        "GameSmall256.bmp", "art\\logo.bmp", "logo16.bmp", "Game.c",
                                        "Game.rcp", "Game.h", "UserDefined.rcp", "UserDefined.h",
                                        "boot.s", "fonts/Big.txt", "/elsewhere/table.bin"}));
}

TEST_F(ProjectFilesTest, TheSetKnowsAFileHoweverItsNameIsWritten) {
    test::TempDir dir;
    fs::create_directories(dir / "art");
    // Gives art a second name, so pictures/logo.bmp matches only if the link is followed.
    fs::create_symlink(dir / "art", dir / "pictures");
    const ProjectFileSet files(project.tree, dir.path().string());
    struct Case {
        fs::path file;
        bool contained;
    };
    // An equal file name in another folder is not enough: table.bin is listed under /elsewhere and
    // logo.bmp under art.
    const std::vector<Case> cases = {
        {dir / "Game.c", true},
        {dir / "art" / "logo.bmp", true},
        {dir / "art" / "." / "logo.bmp", true},
        {dir / "pictures" / "logo.bmp", true},
        {dir / "fonts" / "Big.txt", true},
        {"/elsewhere/table.bin", true},
        {dir / "boot.s", true},
        {dir / "table.bin", false},
        {dir / "logo.bmp", false},
        {dir / "Game.o", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files.contains(c.file), c.contained) << c.file;
}

} // namespace
} // namespace quillane
