/*
 * Checks how paths become the names a project stores, and how those names become paths again.
 * ProjectFileName and ChosenPictureName turn a path into a stored name, ResolveProjectPath goes
 * the other way, and IsSameFolder compares two folders. The plain cases work on path text whose
 * folders need not exist; the link cases build real folders, because links can only be followed on
 * disk.
 */
#include "core/project/ProjectPaths.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

namespace fs = std::filesystem;

// stored is the expected result: a name for ProjectFileName, but a full path in most rows for
// ResolveProjectPath.
struct NameCase {
    const char* directory;
    const char* path;
    const char* stored;
};

TEST(ProjectFileName, InsideTheFolderRelativeOtherwiseAbsolute) {
    // Whole path parts are compared, so Demo2 is not inside Demo although it starts with the same
    // letters. Dots are resolved before that: Demo/../Other/x.bmp is outside. The folder itself
    // does not count as inside and stays absolute, and an empty path stays empty.
    const NameCase cases[] = {
        {"/home/me/Demo", "/home/me/Demo/Demo.bmp", "Demo.bmp"},
        {"/home/me/Demo", "/home/me/Demo/pics/logo.bmp", "pics/logo.bmp"},
        {"/home/me/Demo/", "/home/me/Demo/pics/logo.bmp", "pics/logo.bmp"},
        {"/home/me/Demo//", "/home/me/Demo/logo.bmp", "logo.bmp"},
        {"/home/me/Demo", "/home/me/Demo/./pics//logo.bmp", "pics/logo.bmp"},
        {"/home/me/Demo", "/home/me/Demo/pics/../logo.bmp", "logo.bmp"},
        {"/home/me/Demo", "/home/me/Demo/pics/", "pics"},
        {"/home/me/Demo", "/home/me/Other/logo.bmp", "/home/me/Other/logo.bmp"},
        {"/home/me/Demo", "/home/me/Demo2/logo.bmp", "/home/me/Demo2/logo.bmp"},
        {"/home/me/Demo", "/home/me/Demo/../Other/x.bmp", "/home/me/Other/x.bmp"},
        {"/home/me/Demo", "/home/me/Demo", "/home/me/Demo"},
        {"/home/me/Demo", "/home/me/Demo/", "/home/me/Demo"},
        {"/home/me/Demo", "/home/me", "/home/me"},
        {"/home/me/Demo", "\\home\\me\\Demo\\pics\\logo.bmp", "pics/logo.bmp"},
        {"/home/me/Demo", "pics\\logo.bmp", "pics/logo.bmp"},
        {"/home/me/Demo", "logo.bmp", "logo.bmp"},
        {"/home/me/Demo", "../Other/x.bmp", "/home/me/Other/x.bmp"},
        {"/home/me/Demo", "/abs/logo.bmp", "/abs/logo.bmp"},
        {"/home/me/Demo", "", ""},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(ProjectFileName(c.directory, c.path), c.stored) << c.directory << " + " << c.path;
}

TEST(ProjectFileName, FollowsSymbolicLinksOfTheFolderButNotOfTheFile) {
    test::TempDir dir;
    const fs::path real = dir / "real";
    const fs::path outside = dir / "outside";
    fs::create_directories(real / "pics");
    fs::create_directories(outside / "lib");
    test::WriteFile(outside / "x.bmp", "BM");
    fs::create_directory_symlink(real, dir / "link");
    // lib and shared.bmp lie inside the real folder but lead out of it.
    fs::create_directory_symlink(outside / "lib", real / "lib");
    fs::create_symlink(outside / "x.bmp", real / "shared.bmp");
    const std::string link = (dir / "link").string();

    // The first three cases mix the link and the real folder on either side and still find the
    // file inside. The last returns the folder as it was given, link unresolved.
    const std::pair<std::pair<std::string, fs::path>, std::string> cases[] = {
        {{link, real / "pics" / "a.bmp"}, "pics/a.bmp"},
        {{real.string(), dir / "link" / "pics" / "a.bmp"}, "pics/a.bmp"},
        {{link + "/", dir / "link" / "pics" / "a.bmp"}, "pics/a.bmp"},
        // A link inside the folder is named by its own place there.
        {{real.string(), real / "shared.bmp"}, "shared.bmp"},
        {{real.string(), real / "lib" / "a.bmp"}, "lib/a.bmp"},
        {{link, outside / "x.bmp"}, (outside / "x.bmp").string()},
        {{link, dir / "link"}, link},
    };
    for (const auto& [input, stored] : cases)
        EXPECT_EQ(ProjectFileName(input.first, input.second.string()), stored)
            << input.first << " + " << input.second;
}

TEST(ResolveProjectPath, RelativeNamesResolveAgainstTheProjectFolder) {
    // Backslashes count as separators, so \abs\logo.bmp is absolute and ignores the folder.
    // Without a folder a relative name stays relative.
    const NameCase cases[] = {
        {"/home/me/proj", "pics\\logo.bmp", "/home/me/proj/pics/logo.bmp"},
        {"/home/me/proj", "logo.bmp", "/home/me/proj/logo.bmp"},
        {"/home/me/proj", "/abs/logo.bmp", "/abs/logo.bmp"},
        {"/home/me/proj", "\\abs\\logo.bmp", "/abs/logo.bmp"},
        {"", "logo.bmp", "logo.bmp"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(ResolveProjectPath(c.directory, c.path), c.stored) << c.path;
}

TEST(ChosenPictureName, BmpPathOffKeepsOnlyTheFileNameOfPicturesOutsideTheFolder) {
    struct Case {
        const char* path;
        bool fullPath;
        const char* stored;
    };
    // The flag matters only outside the folder, where false cuts /home/me/art/icon.bmp down to
    // icon.bmp. Inside, art/icon.bmp keeps its subfolder either way, or it could no longer be
    // found from the project folder.
    const Case cases[] = {
        {"/home/me/Demo/icon.bmp", false, "icon.bmp"},
        {"/home/me/Demo/art/icon.bmp", false, "art/icon.bmp"},
        {"/home/me/art/icon.bmp", false, "icon.bmp"},
        {"/home/me/Demo/icon.bmp", true, "icon.bmp"},
        {"/home/me/Demo/art/icon.bmp", true, "art/icon.bmp"},
        {"/home/me/art/icon.bmp", true, "/home/me/art/icon.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChosenPictureName("/home/me/Demo", c.path, c.fullPath), c.stored)
            << c.path << " full " << c.fullPath;
}

TEST(IsSameFolder, ComparesTheFoldersLinksFollowed) {
    test::TempDir dir;
    fs::create_directory(dir / "a");
    fs::create_directory_symlink(dir / "a", dir / "link");
    const std::string a = (dir / "a").string();
    EXPECT_TRUE(IsSameFolder(a, a + "/"));
    EXPECT_TRUE(IsSameFolder(a, (dir / "link").string()));
    // b is never created, so the dots must resolve without it being on disk.
    EXPECT_TRUE(IsSameFolder(a, (dir / "b" / ".." / "a").string()));
    EXPECT_FALSE(IsSameFolder(a, (dir / "b").string()));
    EXPECT_FALSE(IsSameFolder(a, dir.path().string()));
}

} // namespace
} // namespace quillane
