/*
 * Runs the whole import from files on disk to a new project folder and reads the result back. The
 * fixture gives each test its own copy of the script, header and pictures under "original" and an
 * empty "new" beside it, and request() describes an import between the two. The success tests
 * check the written files, the tree read from the project file and the notes in the report. The
 * refusal tests check that outcome.error explains the failure and that nothing was written or
 * replaced.
 */
#include "core/rcpimport/ImportProject.h"

#include "ImportSupport.h"
#include "core/project/ControlRecord.h"
#include "core/project/ProjectLines.h"
#include "core/project/ProjectValidation.h"
#include "core/project/RepairPass.h"
#include "core/project/Sections.h"

namespace quillane::test {
namespace {

namespace fs = std::filesystem;

class ImportProjectTest : public ImportTest {
protected:
    ImportProjectTest() {
        // The copy keeps the folder structure, since the script names its pictures by relative
        // paths such as art/small.bmp.
        fs::copy(FixturePath(""), dir_.path() / "original", fs::copy_options::recursive);
        fs::create_directories(dir_.path() / "new");
    }
    // The default writes into the empty "new" folder; a path under "original" puts the project
    // beside the script instead, which changes how pictures are named.
    ImportRequest request(const std::string& project = "new/Every.ppp") const {
        ImportRequest r;
        r.script = (dir_.path() / "original" / "Everything.rcp").string();
        r.header = (dir_.path() / "original" / "Everything.h").string();
        r.project = (dir_.path() / project).string();
        r.templateDirectory = (fs::path(QUILLANE_DATA_DIR) / "templates").string();
        r.autoId = 1001;
        return r;
    }
    // The file opens as written: valid, and nothing for the repair pass to change.
    void readTree(const fs::path& path, ProjectTree& tree) const {
        // The lines are views into this string, so it must live until the tree has been read.
        const std::string text = ReadFile(path);
        const std::vector<std::string_view> lines = SplitProjectLines(text);
        EXPECT_FALSE(ValidateProjectText(lines, text.size()));
        EXPECT_FALSE(RepairProjectLines(lines).changed());
        EXPECT_FALSE(ReadProjectLines(lines, tree));
    }
    TempDir dir_;
};

TEST_F(ImportProjectTest, CreatesTheProjectWithItsFiles) {
    const ImportRequest r = request();
    const ImportOutcome outcome = ImportPilrcProject(r);
    // Stops here on failure, since everything below reads the written files.
    ASSERT_TRUE(outcome.created) << outcome.error;
    const fs::path folder = dir_.path() / "new";
    for (const char* file : {"Every.ppp", "Every.rcp", "Every.h", "Every.c", "Every.def",
                             "UserDefined.rcp", "UserDefined.h"})
        EXPECT_TRUE(fs::exists(folder / file)) << file;
    // The source file is the template byte for byte.
    EXPECT_EQ(ReadFile(folder / "Every.c"),
              ReadFile(fs::path(QUILLANE_DATA_DIR) / "templates" / "Quillane.ptr"));

    ProjectTree tree;
    readTree(folder / "Every.ppp", tree);
    ASSERT_EQ(tree.topLevelCount(), 15u);
    // Symbols name their objects; a number gets the kind's name.
    const ProjectNode& forms = tree.section(SectionForms);
    // The count is asserted before child(0) to child(2) are used.
    ASSERT_EQ(forms.childCount(), 3u);
    EXPECT_EQ(forms.child(0).text(), "MainForm");
    EXPECT_EQ(forms.child(1).text(), "DetailsForm");
    // This form's ID is written as the bare number 2100, so its name is the kind followed by that
    // number.
    EXPECT_EQ(forms.child(2).text(), "Form2100");
    EXPECT_EQ(SplitControlRecord(forms.child(0).child(1).text())[1], "MainOkButton");
    // The counter stands above the highest ID the script gave (the edit menu's 10000).
    EXPECT_EQ(tree.program().child(0).text(), "10001");
    // The trap and the launcher category came from the script.
    EXPECT_EQ(tree.program().child(9).text(), "1001");
    EXPECT_EQ(tree.program().child(11).text(), "1");
    EXPECT_EQ(tree.program().child(14).text(), "Utilities");
    // Pictures outside the project keep their absolute names.
    EXPECT_EQ(tree.program().child(8).child(0).text(),
              (dir_.path() / "original" / "art" / "small.bmp").string());

    // The header's symbols that name nothing in the project stay defined for the sources.
    const std::string header = ReadFile(folder / "UserDefined.h");
    EXPECT_NE(header.find("#define UnusedSymbol    4242\r\n"), std::string::npos) << header;
    EXPECT_NE(header.find("#define EVERYTHING_H\r\n"), std::string::npos) << header;
    // MainForm names a form in the tree, so its define must not turn up here a second time.
    EXPECT_EQ(header.find("MainForm"), std::string::npos) << header;

    // A word that makes no resource is left out and said so; the copied branch names a
    // picture relative to the script's folder, not the project's.
    ASSERT_EQ(outcome.report.notes.size(), 2u);
    EXPECT_EQ(outcome.report.notes[0].rfind(r.script + ":109: NOGRAFFITISTATEINDICATOR", 0), 0u)
        << outcome.report.notes[0];
    EXPECT_NE(outcome.report.notes[1].find("relative to " + (dir_.path() / "original").string()),
              std::string::npos)
        << outcome.report.notes[1];
}

TEST_F(ImportProjectTest, PicturesUnderTheProjectAreNamedRelativeToIt) {
    // Script, pictures and project share one folder here, so relative names mean the same for
    // both, and the note about names relative to the script's folder does not appear.
    const ImportOutcome outcome = ImportPilrcProject(request("original/Every.ppp"));
    ASSERT_TRUE(outcome.created) << outcome.error;
    ProjectTree tree;
    readTree(dir_.path() / "original" / "Every.ppp", tree);
    EXPECT_EQ(tree.program().child(8).child(0).text(), "art/small.bmp");
    EXPECT_EQ(tree.section(SectionBitmaps).child(0).child(2).child(3).text(), "art/list8.bmp");
    EXPECT_EQ(outcome.report.notes.size(), 1u); // only the left-out word
}

TEST_F(ImportProjectTest, RefusesToReplaceAnyFile) {
    for (const char* existing :
         {"Every.ppp", "Every.rcp", "Every.h", "UserDefined.rcp", "UserDefined.h"}) {
        // A fresh folder for each name, so that the one file written below is the only possible
        // reason for refusing.
        TempDir folder;
        WriteFile(folder / existing, "mine");
        ImportRequest r = request();
        r.project = (folder / "Every.ppp").string();
        const ImportOutcome outcome = ImportPilrcProject(r);
        EXPECT_FALSE(outcome.created) << existing;
        EXPECT_NE(outcome.error.find("already exists"), std::string::npos) << outcome.error;
        EXPECT_EQ(ReadFile(folder / existing), "mine");
        // One entry means the refusal came before any other project file was written; a check made
        // file by file during writing would leave some behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
            << existing;
    }
}

TEST_F(ImportProjectTest, TheScriptItselfIsNeverOverwritten) {
    // A project named Everything.ppp would generate Everything.rcp in the same folder, which is
    // the path of the script being imported.
    ImportRequest r = request("original/Everything.ppp");
    const std::string before = ReadFile(r.script);
    EXPECT_FALSE(ImportPilrcProject(r).created);
    EXPECT_EQ(ReadFile(r.script), before);
}

TEST_F(ImportProjectTest, AFaultyScriptCreatesNothing) {
    WriteFile(dir_.path() / "original" / "Bad.rcp", "STRING ID 1 \"ok\"\n\nFORM ID 2 AT (0 0)\n");
    ImportRequest r = request();
    r.script = (dir_.path() / "original" / "Bad.rcp").string();
    // request() names Everything.h, which does not belong to this script.
    r.header.clear();
    const ImportOutcome outcome = ImportPilrcProject(r);
    EXPECT_FALSE(outcome.created);
    // The parser's ScriptError arrives as text in the outcome; the import does not let the
    // exception out.
    EXPECT_EQ(outcome.error, r.script + ":3: error: expected a number, found \")\"");
    EXPECT_TRUE(fs::is_empty(dir_.path() / "new"));
}

TEST_F(ImportProjectTest, TheProjectFileMustEndInPpp) {
    const ImportOutcome outcome = ImportPilrcProject(request("new/Every.txt"));
    EXPECT_FALSE(outcome.created);
    EXPECT_NE(outcome.error.find("must end in \".ppp\""), std::string::npos);
}

} // namespace
} // namespace quillane::test
