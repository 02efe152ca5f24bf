/*
 * Checks which files a clean picks from a project folder and which it leaves alone.
 * CollectCleanFiles returns bare file names. With its second argument false it only lists them,
 * and DeleteCleanFiles can then remove that list; with true it deletes what it lists in the same
 * call. All tests but the sample one share a fixture that writes a small project into a temporary
 * folder. Expected lists are compared as whole vectors, so the order of the names counts as well.
 */
#include "core/pipeline/CleanFiles.h"

#include "BuildTestSupport.h"
#include "core/pipeline/FilePattern.h"
#include "core/project/ProjectFiles.h"
#include "core/project/ProjectPaths.h"
#include "core/project/ProjectLines.h"
#include "core/project/Sections.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace quillane {
namespace {

using test::RecordingReporter;
using test::TempDirectory;
namespace fs = std::filesystem;

class CleanFilesTest : public testing::Test {
protected:
    void SetUp() override {
        test::MakeProject(project, dir.path(), "Hello", {"main.c", "boot.s"}, {"tools.o"});
        // Three build results, two backups, one unrelated file, and boot.s and tools.o, which the
        // project itself names as a unit and an extern module. The last two must survive although
        // tools.o has the same ending as main.o.
        for (const char* name : {"Hello.prc", "Hello", "main.o", "Hello.~pp", "notes.txt",
                                 "main.~c", "boot.s", "tools.o"})
            dir.write(name, "x");
    }

    TempDirectory dir;
    Project project;
    // No call takes this reporter as an argument, yet the tests find messages in it: it receives
    // reports by being alive during the call, so it must not be dropped as unused.
    RecordingReporter messages;
};

TEST_F(CleanFilesTest, DialogListsToolChainFilesAndChoices) {
    struct Case {
        const char* name;
        CleanChoices choices;
        std::vector<std::string> listed;
    };
    // The first flag adds the two backups, the second adds Hello.prc. The linked file Hello is
    // listed whatever the flags say.
    const std::vector<Case> cases = {
        {"Default", {false, true}, {"main.o", "Hello", "Hello.prc"}},
        {"WithBackups", {true, true}, {"main.o", "Hello.~pp", "main.~c", "Hello", "Hello.prc"}},
        {"WithoutProgram", {false, false}, {"main.o", "Hello"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CollectCleanFiles(project, false, c.choices), c.listed) << c.name;
    EXPECT_TRUE(dir.exists("main.o"));
}

TEST_F(CleanFilesTest, SilentCleanDeletesWhatItListsAndKeepsTheRest) {
    dir.write("Hello.code.1.sym", "x");
    dir.write("tver0001.bin", "x");
    dir.write("code0000.Hello.grc", "x");
    dir.write("Hello-sections.ld", "x");
    // The flags here ask for backups and no program, and the silent clean follows neither:
    // Hello.prc is listed and deleted, while Hello.~pp and main.~c stay.
    std::vector<std::string> listed = CollectCleanFiles(project, true, {true, false});
    EXPECT_EQ(listed, (std::vector<std::string>{"tver0001.bin", "code0000.Hello.grc", "main.o",
                                                "Hello-sections.ld", "Hello.code.1.sym", "Hello",
                                                "Hello.prc"}));
    for (const std::string& name : listed)
        EXPECT_FALSE(dir.exists(name)) << name;
    for (const char* kept : {"Hello.~pp", "main.~c", "notes.txt", "boot.s", "tools.o"})
        EXPECT_TRUE(dir.exists(kept)) << kept;
}

TEST_F(CleanFilesTest, ReadOnlyHiddenAndDirectoriesAreNeverListed) {
    dir.write("util.o", "x");
    // Without its write bit util.o counts as read-only. That is all that keeps it off the list,
    // since main.o with the same ending is on it.
    fs::permissions(dir.file("util.o"), fs::perms::owner_write, fs::perm_options::remove);
    dir.write(".hidden.o", "x");
    fs::create_directory(dir.file("objects.o"));
    EXPECT_EQ(CollectCleanFiles(project, true),
              (std::vector<std::string>{"main.o", "Hello", "Hello.prc"}));
    EXPECT_TRUE(dir.exists("util.o"));
    EXPECT_TRUE(dir.exists(".hidden.o"));
    EXPECT_TRUE(dir.exists("objects.o"));
}

TEST_F(CleanFilesTest, FilesTheProjectNamesAreNeverListed) {
    struct Case {
        const char* name;
        std::string file; // as the node stores it
        std::function<void(Project&, const std::string&)> add;
    };
    // Builds a function that adds a Resource node with the given fields, an empty field standing
    // for the file name. {"1100", "", "tabl"} with table.bin gives the children 1100, table.bin
    // and tabl. The inner lambda copies section and fields because it runs after this call has
    // returned.
    auto resource = [](int section, std::vector<std::string> fields) {
        return [section, fields](Project& p, const std::string& file) {
            ProjectNode& node = p.tree.section(section).addChild("Resource");
            for (const std::string& field : fields)
                node.addChild(field.empty() ? file : field);
        };
    };
    auto addPictures = [](ProjectNode& list, const std::string& file) {
        // A picture list has four entries here; only the first names a file, and the blank ones
        // must do no harm.
        for (const std::string& picture : {file, std::string(), std::string(), std::string()})
            list.addChild(picture);
    };
    const std::vector<Case> cases = {
        {"DataFile", "table.bin", resource(SectionData, {"1100", "", "tabl"})},
        {"DataFileWithBackslash", "data\\rows.bin", resource(SectionData, {"1101", "", "rows"})},
        {"CustomFont", "Big.s", resource(SectionFonts, {"1102", "", "128", "-1"})},
        {"BitmapPicture", "art.sym",
         [&](Project& p, const std::string& file) {
             ProjectNode& bitmap = p.tree.section(SectionBitmaps).addChild("Bitmap1103");
             bitmap.addChild("1103");
             bitmap.addChild("0");
             addPictures(bitmap.addChild(">>>"), file);
         }},
        {"IconPicture", "icon.grc",
         [&](Project& p, const std::string& file) {
             ProjectNode& program = p.tree.program();
             // Deletes before inserting at the same index, so the children after 7 keep their
             // positions.
             program.deleteChild(7);
             addPictures(program.insertChild(7, ">>>"), file);
         }},
        {"AbsoluteName", "", resource(SectionData, {"1104", "", "abso"})},
        {"UserDefinedFile", "UserDefined.ld",
         [](Project& p, const std::string& file) {
             p.tree.section(SectionResource).addChild(file);
         }},
        {"Unit", "boot.s", [](Project&, const std::string&) {}},
        {"ExternModule", "tools.o", [](Project&, const std::string&) {}},
    };
    for (const Case& c : cases) {
        test::MakeProject(project, dir.path(), "Hello", {"main.c", "boot.s"}, {"tools.o"});
        // An empty file in the table marks the case that stores a full path instead of a relative
        // one.
        const std::string stored = c.file.empty() ? dir.file("absolute.bin") : c.file;
        c.add(project, stored);
        const fs::path onDisk = ResolveProjectPath(dir.path(), stored);
        // The stored name may lead into a subfolder; for a folder that already exists this call
        // does nothing.
        fs::create_directories(onDisk.parent_path());
        dir.write(fs::relative(onDisk, dir.path()).string(), "x");
        const std::string name = onDisk.filename().string();
        // The listing pass comes first because the silent one deletes: in the other order a
        // wrongly deleted file would no longer be there for the dialog to list. The existence
        // check after the loop covers the silent pass.
        for (bool silent : {false, true}) {
            std::vector<std::string> listed = CollectCleanFiles(project, silent, {true, true});
            EXPECT_EQ(std::count(listed.begin(), listed.end(), name), 0) << c.name;
        }
        EXPECT_TRUE(fs::exists(onDisk)) << c.name;
    }
}

// The sample's own data file once matched "*.bin", and every build with the automatic
// clean deleted it.
TEST(SampleProjectClean, TheSampleKeepsEveryFileAndNamesNoneThatAToolPatternMatches) {
    // Works on a copy, as the silent clean below really deletes files.
    TempDirectory dir;
    const fs::path sample =
        fs::path(QUILLANE_TEST_DATA).parent_path().parent_path() / "examples" / "Hello";
    fs::copy(sample, dir.path(), fs::copy_options::recursive);
    Project project;
    ASSERT_FALSE(ReadProjectLines(SplitProjectLines(dir.read("Hello.ppp")), project.tree));
    // Reading the lines fills only the tree, so the rest is set by hand. A project that is not
    // open gives an empty list, and the clean below would then prove nothing.
    project.projectOpen = true;
    project.name = "Hello";
    project.directory = dir.path();
    project.path = dir.file("Hello.ppp");

    std::vector<std::string> patterns(CleanPatterns.begin(), CleanPatterns.end());
    patterns.insert(patterns.end(), {"*.~*", "*.prc", "Hello"});
    std::vector<std::string> shipped; // the script and the header are generated
    for (const std::string& file : NamedProjectFiles(project.tree)) {
        if (fs::exists(ResolveProjectPath(dir.path(), file)))
            shipped.push_back(file);
        for (const std::string& pattern : patterns)
            EXPECT_FALSE(MatchesFilePattern(fs::path(file).filename().string(), pattern))
                << file << " matches " << pattern;
    }
    // Pins the number of named files found in the copy, so that an empty or shortened list cannot
    // let the loop at the end pass unnoticed. It changes whenever the sample gains or loses a
    // named file.
    EXPECT_EQ(shipped.size(), 17u);
    CollectCleanFiles(project, true);
    for (const std::string& file : shipped)
        EXPECT_TRUE(fs::exists(ResolveProjectPath(dir.path(), file))) << file;
}

TEST_F(CleanFilesTest, ClosedProjectDoesNothing) {
    project.projectOpen = false;
    EXPECT_TRUE(CollectCleanFiles(project, true).empty());
    EXPECT_TRUE(dir.exists("main.o"));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CleanFilesTest, UnusableDirectoryIsReported) {
    project.directory = dir.file("no-such-directory");
    EXPECT_TRUE(CollectCleanFiles(project, true).empty());
    EXPECT_EQ(messages.messages, (std::vector<RecordingReporter::Message>{
                                     {MessageError, "Error Changing Directory"}}));
}

TEST_F(CleanFilesTest, DialogDeletesTheListAndShowsNames) {
    std::vector<std::string> listed = CollectCleanFiles(project, false);
    DeleteCleanFiles(project, listed);
    // A second listing comes back empty, which shows that every name in the first list was
    // deleted.
    EXPECT_TRUE(CollectCleanFiles(project, false).empty());
    EXPECT_EQ(CleanProjectLabel(project), dir.file("Hello"));
    EXPECT_EQ(CleanDisplayName(project, "main.o", true), dir.file("main.o"));
    EXPECT_EQ(CleanDisplayName(project, "main.o", false), "main.o");
}

} // namespace
} // namespace quillane
