/*
 * Checks which files a project finds through relative names, and what becomes of them when the
 * project is saved into another folder. The tests build a project as a bare tree or on disk in a
 * temporary folder, run the call under test, and compare messages, folder contents and project
 * state. RelativeFileNames ties them together: its list is checked by itself first, and later
 * tests resolve its names against the project's new folder. The save tests script the user through
 * host.saveAnswer and reporter.answers, which have to be set before SaveProjectAs runs.
 */
#include "core/project/ProjectFilesAlong.h"

#include "ProjectFixtures.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectLines.h"
#include "core/project/ProjectPaths.h"
#include "core/project/ResourceOperations.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

const fs::path Templates = fs::path(QUILLANE_DATA_DIR) / "templates";

// Whether a message lists the name as one line of its own.
bool lists(const std::string& message, const std::string& name) {
    // The tab and dash anchor the front of the match, so "logo.bmp" is not found in a line that
    // reads "art/logo.bmp".
    const std::string line = "\t- " + name;
    // The search goes on after a hit that fails the end check: "Game.c" also matches the start of
    // a "Game.cpp" line, and its own line may come later.
    for (std::size_t at = message.find(line); at != std::string::npos;
         at = message.find(line, at + 1)) {
        const std::size_t end = at + line.size();
        if (end == message.size() || message[end] == '\n')
            return true;
    }
    return false;
}

std::vector<std::string> childTexts(const ProjectNode& node) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < node.childCount(); ++i)
        texts.push_back(node.child(i).text());
    return texts;
}

TEST(RelativeFileNames, EveryFileANodeNamesByItsPlaceOnceAndNotTheGeneratedOnes) {
    Project project;
    test::BuildStarterTree(project, "Game", 1001);
    ProjectTree& tree = project.tree;
    // An absolute name takes Game4.bmp out of the expected list, and the empty one below takes out
    // GameSmall256.bmp.
    tree.program().child(7).child(1).setText("/opt/art/Game4.bmp");
    tree.program().child(8).child(3).setText("");
    ProjectNode& bitmap = tree.section(SectionBitmaps).addChild("Bitmap1010");
    bitmap.addChild("1010");
    bitmap.addChild("0");
    ProjectNode& pictures = bitmap.addChild(">>>");
    // The first two spellings come out as one entry, "art/logo.bmp", with the backslash turned
    // into a slash and the leading "./" gone. The empty slot gives no entry.
    for (const char* file : {"art\\logo.bmp", "./art/logo.bmp", "art/logo16.bmp", ""})
        pictures.addChild(file);
    bitmap.addChild("0");
    tree.section(SectionUnits).addChild("src/extra.c");
    tree.section(SectionExtern).addChild("Makefile");
    ProjectNode& font = tree.section(SectionFonts).addChild("Font1011");
    // Only the second text is a file name here, as in the data node below; numbers and "junk" must
    // not reach the list.
    for (const char* text : {"1011", "fonts/big.txt", "128", "-1"})
        font.addChild(text);
    ProjectNode& data = tree.section(SectionData).addChild("Data1012");
    for (const char* text : {"1012", "../shared/table.bin", "junk"})
        data.addChild(text);

    // The comparison is exact, so it fixes the order too: icons, bitmaps, units, the UserDefined
    // pair, extern files, fonts, data. A name leading out of the folder stays in the list with its
    // "..".
    EXPECT_EQ(RelativeFileNames(tree),
              (std::vector<std::string>{"Game.bmp", "Game16.bmp", "Game256.bmp", "GameSmall.bmp",
                                        "GameSmall4.bmp", "GameSmall16.bmp", "art/logo.bmp",
                                        "art/logo16.bmp", "Game.c", "src/extra.c",
                                        "UserDefined.rcp", "UserDefined.h", "Makefile",
                                        "fonts/big.txt", "../shared/table.bin"}));
}

// A new project in Old/ with a picture and a font in subfolders, one picture outside the
// folder, saved as New/Moved.ppp.
class SaveAsFolderTest : public ::testing::Test, protected test::ScratchSession {
protected:
    SaveAsFolderTest() {
        fs::create_directories(oldDir);
        fs::create_directories(newDir);
        NewProject(session, (oldDir / "Game.ppp").string(), Templates.string(), 1001);
        fs::create_directories(oldDir / "art");
        fs::create_directories(oldDir / "fonts");
        WriteFile(oldDir / "art" / "logo.bmp", "BM logo");
        WriteFile(oldDir / "fonts" / "big.txt", "font");
        WriteFile(dir / "outside.bmp", "BM outside");
        ProjectNode& bitmap = *NewResource(project, NewBitmap);
        bitmap.child(2).child(0).setText("art\\logo.bmp");
        bitmap.child(2).child(1).setText((dir / "outside.bmp").string());
        NewResource(project, NewFont)->child(1).setText("fonts/big.txt");
        WriteFile(oldDir / "Game.rcp", "generated script");
        // Messages from the setup are dropped so that index 0 is the first one SaveProjectAs
        // causes, which question() relies on.
        reporter.messages.clear();
        host.saveAnswer = (newDir / "Moved.ppp").string();
    }
    const std::string& question() const { return reporter.messages.at(0).text; }

    // Members are initialised in the order of declaration, so dir has to stand before the two
    // paths built from it.
    test::TempDir dir;
    fs::path oldDir = dir / "Old";
    fs::path newDir = dir / "New";
    test::RecordingReporter reporter;
};

TEST_F(SaveAsFolderTest, YesCopiesTheRelativeFilesAndKeepsADifferentOneAlreadyThere) {
    // One file that differs and one that is identical: the first must survive and be reported, the
    // second must count neither as work nor as a conflict.
    WriteFile(newDir / "UserDefined.h", "mine");
    fs::copy_file(oldDir / "Game.c", newDir / "Game.c");
    reporter.answers = {ResultYes};
    ASSERT_TRUE(SaveProjectAs(session));

    ASSERT_EQ(reporter.kinds(), (std::vector<int>{MessageYesNo, MessageWarning}));
    EXPECT_NE(question().find(newDir.string()), std::string::npos) << question();
    // Game.c is there already as it is and UserDefined.h differs; to copy are eight icons,
    // the picture, the font and UserDefined.rcp.
    EXPECT_NE(question().find(": 11\n"), std::string::npos) << question();
    const std::string& warning = reporter.messages[1].text;
    EXPECT_TRUE(lists(warning, "UserDefined.h")) << warning;
    EXPECT_EQ(warning.find("Game.c"), std::string::npos) << warning;

    for (const char* file : {"Game.bmp", "GameSmall256.bmp", "art/logo.bmp", "fonts/big.txt",
                             "UserDefined.rcp", "Game.c"})
        EXPECT_EQ(ReadFile(newDir / file), ReadFile(oldDir / file)) << file;
    EXPECT_EQ(ReadFile(newDir / "UserDefined.h"), "mine");
    EXPECT_FALSE(fs::exists(newDir / "outside.bmp"));
    EXPECT_FALSE(fs::exists(newDir / "Game.rcp"));
    EXPECT_FALSE(fs::exists(newDir / "Moved.rcp"));
    // The old folder keeps the old project as it was.
    EXPECT_EQ(ReadFile(oldDir / "Game.rcp"), "generated script");
    EXPECT_FALSE(fs::exists(oldDir / "Moved.rcp"));
    EXPECT_TRUE(fs::exists(oldDir / "art" / "logo.bmp"));

    EXPECT_EQ(project.directory, newDir.string());
    EXPECT_EQ(host.currentDirectory, newDir.string());
    EXPECT_EQ(project.path, (newDir / "Moved.ppp").string());
    // The saved names are not rewritten for the move: the backslash spelling and the absolute path
    // stay in the tree as they were entered.
    EXPECT_EQ(ReadFile(newDir / "Moved.ppp"), WriteProjectText(project.tree));
    EXPECT_EQ(childTexts(project.tree.section(SectionBitmaps).child(0).child(2)),
              (std::vector<std::string>{"art\\logo.bmp", (dir / "outside.bmp").string(), "", ""}));
    for (const std::string& name : RelativeFileNames(project.tree))
        EXPECT_TRUE(fs::is_regular_file(ResolveProjectPath(project.directory, name))) << name;
}

TEST_F(SaveAsFolderTest, NoNamesTheFilesLeftBehindAndCopiesNothing) {
    reporter.answers = {ResultNo};
    // Answering No declines only the copying; the save itself still succeeds and the project moves
    // to the new folder.
    ASSERT_TRUE(SaveProjectAs(session));
    ASSERT_EQ(reporter.kinds(), (std::vector<int>{MessageYesNo, MessageWarning}));
    const std::string& warning = reporter.messages[1].text;
    for (const char* file : {"Game.bmp", "GameSmall16.bmp", "art/logo.bmp", "fonts/big.txt",
                             "Game.c", "UserDefined.rcp", "UserDefined.h"})
        EXPECT_TRUE(lists(warning, file)) << file;
    EXPECT_NE(warning.find(oldDir.string()), std::string::npos) << warning;
    // The outside picture has an absolute name, which holds from the new folder as well, so it is
    // not left behind.
    EXPECT_EQ(warning.find("outside.bmp"), std::string::npos) << warning;
    std::vector<std::string> inNew;
    // The iterator yields directories too, so this also proves that no empty "art" or "fonts" was
    // created.
    for (const auto& entry : fs::recursive_directory_iterator(newDir))
        inNew.push_back(entry.path().filename().string());
    EXPECT_EQ(inNew, std::vector<std::string>{"Moved.ppp"});
    EXPECT_EQ(project.directory, newDir.string());
}

TEST_F(SaveAsFolderTest, NothingIsAskedWhenTheNewFolderHoldsEveryFileAlready) {
    fs::copy(oldDir, newDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ASSERT_TRUE(SaveProjectAs(session));
    // The streamed text is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(reporter.messages.empty()) << reporter.messages.front().text;
    EXPECT_EQ(project.directory, newDir.string());
}

TEST_F(SaveAsFolderTest, SavingIntoTheSameFolderThroughALinkAsksNothing) {
    fs::create_directory_symlink(oldDir, dir / "Link");
    host.saveAnswer = (dir / "Link" / "Moved.ppp").string();
    ASSERT_TRUE(SaveProjectAs(session));
    EXPECT_TRUE(reporter.messages.empty()) << reporter.messages.front().text;
    // When the folder stays the same, the script is found under the project's new name, unlike in
    // a save to another folder.
    EXPECT_EQ(ReadFile(oldDir / "Moved.rcp"), "generated script");
    // The project keeps the real folder's path, not the one through the link.
    EXPECT_EQ(project.directory, oldDir.string());
}

TEST_F(SaveAsFolderTest, NamesLeadingOutOfTheFolderAreNamedAndNotCopied) {
    fs::create_directories(dir / "shared");
    WriteFile(dir / "shared" / "table.bin", "data");
    ProjectNode& data = *NewResource(project, NewData);
    // Old and New are siblings, so this name leads to the same file from both.
    data.child(1).setText("../shared/table.bin");
    reporter.answers = {ResultYes};
    ASSERT_TRUE(SaveProjectAs(session));
    ASSERT_EQ(reporter.kinds(), (std::vector<int>{MessageYesNo, MessageWarning}));
    EXPECT_TRUE(lists(reporter.messages[1].text, "../shared/table.bin"))
        << reporter.messages[1].text;
    EXPECT_EQ(ReadFile(dir / "shared" / "table.bin"), "data");
}

TEST(CopyFilesAlong, NeverReplacesAFileAndReportsIt) {
    test::TempDir dir;
    fs::create_directories(dir / "a" / "sub");
    fs::create_directories(dir / "b");
    WriteFile(dir / "a" / "sub" / "x.bmp", "new");
    WriteFile(dir / "a" / "y.bmp", "y");
    WriteFile(dir / "b" / "y.bmp", "theirs");
    // The result holds the names that were not copied, in the order given: y.bmp because the
    // target exists, missing.bmp because there is no source. The folder "sub" has to be created on
    // the way.
    const std::vector<std::string> failed = CopyFilesAlong(
        {"sub/x.bmp", "y.bmp", "missing.bmp"}, (dir / "a").string(), (dir / "b").string());
    EXPECT_EQ(failed, (std::vector<std::string>{"y.bmp", "missing.bmp"}));
    EXPECT_EQ(ReadFile(dir / "b" / "sub" / "x.bmp"), "new");
    EXPECT_EQ(ReadFile(dir / "b" / "y.bmp"), "theirs");
    // The refused copy must leave no temporary file beside the target.
    EXPECT_FALSE(fs::exists(dir / "b" / "y.bmp.quillane-tmp"));
}

// A new project keeps working wherever its folder goes.
struct NewProjectFile : ::testing::Test, test::ScratchSession {
    test::TempDir dir;
    test::RecordingReporter reporter;
};

TEST_F(NewProjectFile, NamesItsIconsByFileName) {
    fs::create_directory(dir / "Demo");
    NewProject(session, (dir / "Demo" / "Demo.ppp").string(), Templates.string(), 1001);
    ASSERT_TRUE(reporter.messages.empty()) << reporter.messages.front().text;

    const std::string text = ReadFile(dir / "Demo" / "Demo.ppp");
    EXPECT_EQ(text.find(dir.path().string()), std::string::npos);
    const std::vector<std::string_view> lines = SplitProjectLines(text);
    // The range below ends before index 23, so index 22 has to exist; the assertion stops the test
    // before the iterators could run past the end.
    ASSERT_GT(lines.size(), 22u);
    const std::vector<std::string_view> icons = {lines.begin() + 9, lines.begin() + 23};
    // The tabs show the depth: "(None)" and "0" hang under the file name above them. They
    // therefore don't shift its siblings, and Demo256.bmp is child 3 of its group, not child 4.
    EXPECT_EQ(icons, (std::vector<std::string_view>{
                         "\t\t>>>", "\t\t\tDemo.bmp", "\t\t\tDemo4.bmp", "\t\t\tDemo16.bmp",
                         "\t\t\t\t(None)", "\t\t\tDemo256.bmp", "\t\t\t\t0", "\t\t>>>",
                         "\t\t\tDemoSmall.bmp", "\t\t\tDemoSmall4.bmp", "\t\t\tDemoSmall16.bmp",
                         "\t\t\t\t(None)", "\t\t\tDemoSmall256.bmp", "\t\t\t\t0"}));

    CloseProject(session, false);
    // The old path is gone after this, so the reopened project can find its files only relative to
    // the folder it was opened from.
    fs::rename(dir / "Demo", dir / "Moved");
    ASSERT_TRUE(OpenProject(session, (dir / "Moved" / "Demo.ppp").string()));
    for (const std::string& name : RelativeFileNames(project.tree))
        EXPECT_TRUE(fs::is_regular_file(ResolveProjectPath(project.directory, name))) << name;
}

} // namespace
} // namespace quillane
