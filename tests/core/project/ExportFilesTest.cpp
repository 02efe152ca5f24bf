/*
 * Checks how one project resource travels to and from an export text: it is written out, read back
 * into a small tree of its own, or refused when the text does not fit. The same alert text serves
 * as the writer's expected output and as the reader's input, so both sides must agree on one
 * layout. Tables of damaged texts pin down the line a refusal names and the words it uses. The
 * later tests go through the disk and watch when a file is rewritten and when a copy is kept
 * beside it.
 */
#include "core/project/ExportFiles.h"

#include "core/project/ProjectLines.h"
#include "core/rcpgen/TestProject.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

namespace fs = std::filesystem;

// Ends each line with CR LF, the last one too, because the texts are compared byte for byte with
// what the writer produces. The level of a line is its number of leading tabs.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

// The section must have an export kind, since the pointer is dereferenced here; SectionFonts, for
// one, yields null. Tests compare the address of the result, so a lookup has to hand out the one
// shared entry and not a copy.
const ExportKind& Kind(int section) {
    return *ExportKindOfSection(section);
}

const std::string AlertExport = Lines({
    "Header",
    "\tQuillane",
    "\t\t1",
    "Alert",
    "\tAlert1003",
    "\t\t1003",
    "\t\t0",
    "\t\t0",
    "\t\tTitle",
    "\t\t>>>",
    "\t\t\t<Message>",
    "\t\t\t<text>",
    "\t\t>>>",
    "\t\t\t<OK>",
    "\t\t\t<Cancel>",
    "\t\t0",
});

TEST(ExportText, WritesTheHeaderTheKindAndTheResourceAtItsLevels) {
    test::TestProject test;
    const ProjectNode& alert = test.addAlert({});
    EXPECT_EQ(ExportText(alert, Kind(SectionAlerts)), AlertExport);
}

TEST(ExportKinds, ExtensionsAreMatchedExactlyButListedInAnyCase) {
    EXPECT_EQ(ExportKindOfExtension(".qlf"), &Kind(SectionForms));
    EXPECT_EQ(ExportKindOfExtension(".QLF"), nullptr);
    EXPECT_EQ(ExportKindOfFileName("X.QLF"), &Kind(SectionForms));
    EXPECT_EQ(ExportKindOfFileName(".qlc"), nullptr) << "a name that is only an extension";
    EXPECT_EQ(ExportKindOfSection(SectionFonts), nullptr);
    EXPECT_EQ(ExportKindOfName("Category"), &Kind(SectionCategories));
    EXPECT_EQ(ExportFilterIndex(Kind(SectionAlerts)), 3u) << "Quillane Alert is the fourth entry";
}

TEST(ReadExportText, ReadsTheResourceBelowItsKind) {
    ProjectTree file;
    // An empty optional means success. The accessors below need a filled tree, so the test has to
    // stop here on a refusal.
    ASSERT_EQ(ReadExportText(AlertExport, &Kind(SectionAlerts), file), std::nullopt);
    EXPECT_EQ(&ExportedKind(file), &Kind(SectionAlerts));
    EXPECT_EQ(ExportedResource(file).text(), "Alert1003");
    EXPECT_EQ(ExportedResource(file).childCount(), 7u);
    EXPECT_EQ(ExportedDescription(file), "Quillane");
    EXPECT_EQ(LineOfNode(file, ExportedResource(file).child(6)), 16u);
}

// A file written before the format flag existed, with an alert before default buttons: the
// flag line is added and the alert completed, as an old project would be.
TEST(ReadExportText, BringsAnOlderFileToTheCurrentShape) {
    const std::string old = Lines({"Header", "\tAn old alert", "Alert", "\tOld", "\t\t1003",
                                   "\t\t0", "\t\t0", "\t\tTitle", "\t\tOne line", "\t\tOK"});
    ProjectTree file;
    // With a null kind the reader expects no particular kind and takes it from the text, here from
    // the line "Alert".
    ASSERT_EQ(ReadExportText(old, nullptr, file), std::nullopt);
    const ProjectNode& alert = ExportedResource(file);
    ASSERT_EQ(alert.childCount(), 7u);
    EXPECT_EQ(alert.child(4).text(), ">>>");
    // "One line" was split at its blank into bracketed entries below a ">>>" node, which makes
    // "<line>" the second of them.
    EXPECT_EQ(alert.child(4).child(1).text(), "<line>");
    EXPECT_EQ(alert.child(6).text(), "0");
    EXPECT_EQ(ExportedDescription(file), "An old alert");
}

// `line` counts from 1, with 0 for the text as a whole; `says` need only occur somewhere in the
// message.
struct Refused {
    const char* what;
    std::string text;
    std::size_t line;
    const char* says;
};

const Refused RefusedTexts[] = {
    {"empty", "", 0, "empty"},
    {"a project file", Lines({"Application", "\tProgram"}), 1, "\"Header\""},
    {"header only", Lines({"Header"}), 1, "ends"},
    {"no description line", Lines({"Header", "Alert"}), 2, "description"},
    {"a newer format", Lines({"Header", "\tQuillane", "\t\t2", "Alert", "\tA"}), 3, "newer"},
    {"a flag that is no number", Lines({"Header", "\tQuillane", "\t\tx", "Alert"}), 3,
     "not a number"},
    {"a level skipped", Lines({"Header", "\tQuillane", "\t\t1", "Alert", "\t\t\tA"}), 5, "level 3"},
    {"no kind line", Lines({"Header", "\tQuillane", "\t\t1"}), 3, "kind"},
    {"an unknown kind", Lines({"Header", "\tQuillane", "\t\t1", "Font", "\tF", "\t\t1"}), 4,
     "\"Font\""},
    {"another kind than expected",
     Lines({"Header", "\tQuillane", "\t\t1", "Form", "\tF",
            "\t\t1,F,0,0,0,160,160,1,0,0,0,0,0,0,F,"}),
     4, "holds a Form, not an Alert"},
    {"no resource", Lines({"Header", "\tQuillane", "\t\t1", "Alert"}), 4, "before its resource"},
    {"a resource cut short",
     Lines({"Header", "\tQuillane", "\t\t1", "Alert", "\tA", "\t\t1", "\t\t0"}), 7,
     "before the Alert is complete"},
    {"two resources", Lines({"Header", "\tQuillane", "\t\t1", "Alert", "\tA", "\tB"}), 6,
     "a second resource"},
    {"a second kind", Lines({"Header", "\tQuillane", "\t\t1", "Alert", "\tA", "Alert"}), 6,
     "second kind"},
    {"a resource without a name", Lines({"Header", "\tQuillane", "\t\t1", "Alert", "\t"}), 5,
     "no name"},
    {"a second header line", Lines({"Header", "\tQuillane", "\t\t1", "\tMore", "Alert"}), 4,
     "header"},
};

TEST(ReadExportText, RefusesWhatIsNoExportOfTheKindNamingTheLine) {
    for (const Refused& c : RefusedTexts) {
        ProjectTree file;
        const std::optional<ExportProblem> problem =
            ReadExportText(c.text, &Kind(SectionAlerts), file);
        ASSERT_NE(problem, std::nullopt) << c.what;
        EXPECT_EQ(problem->line, c.line) << c.what << ": " << problem->text;
        EXPECT_NE(problem->text.find(c.says), std::string::npos) << c.what << ": " << problem->text;
        // A refusal must not leave a half-read tree, even when good lines came before the bad one.
        EXPECT_TRUE(file.empty()) << c.what;
    }
}

TEST(ReadExportText, AFormNeedsItsOwnRecordFirstAndRecordsWithIdAndKind) {
    const Refused cases[] = {
        {"no records", Lines({"Header", "\tQuillane", "\t\t1", "Form", "\tF"}), 5, "complete"},
        {"a button first",
         Lines({"Header", "\tQuillane", "\t\t1", "Form", "\tF",
                "\t\t1,B,1,40,40,37,12,1,1,0,1,1,0,0,0,0,Button,"}),
         6, "kind 0"},
        {"an ID that is no number",
         Lines({"Header", "\tQuillane", "\t\t1", "Form", "\tF",
                "\t\t1,F,0,0,0,160,160,1,0,0,0,0,0,0,F,", "\t\tx,B,1,40,"}),
         7, "no control record"},
        {"a record cut after its name",
         Lines({"Header", "\tQuillane", "\t\t1", "Form", "\tF",
                "\t\t1,F,0,0,0,160,160,1,0,0,0,0,0,0,F,", "\t\t2,B"}),
         7, "no control record"},
        {"a kind beyond 14",
         Lines({"Header", "\tQuillane", "\t\t1", "Form", "\tF",
                "\t\t1,F,0,0,0,160,160,1,0,0,0,0,0,0,F,", "\t\t2,B,15,"}),
         7, "no control record"},
    };
    for (const Refused& c : cases) {
        ProjectTree file;
        const std::optional<ExportProblem> problem =
            ReadExportText(c.text, &Kind(SectionForms), file);
        ASSERT_NE(problem, std::nullopt) << c.what;
        EXPECT_EQ(problem->line, c.line) << c.what << ": " << problem->text;
        EXPECT_NE(problem->text.find(c.says), std::string::npos) << c.what << ": " << problem->text;
    }
}

TEST(ImportProblemMessage, NamesTheFileAndTheLine) {
    EXPECT_EQ(ImportProblemMessage("/t/A.qla", {3, "it is newer"}),
              "{Could not import /t/A.qla}\n\nline 3: it is newer");
    EXPECT_EQ(ImportProblemMessage("/t/A.qla", {0, "it is empty"}),
              "{Could not import /t/A.qla}\n\nit is empty");
}

class ReadExportFileTest : public ::testing::Test {
protected:
    test::TempDir dir;
    test::RecordingReporter reporter;
};

// Only a file known to be an export file of a format this version reads is rewritten; any
// other stays as it was, without a copy beside it.
TEST_F(ReadExportFileTest, RewritesOnlyExportFilesItCanRead) {
    // Both texts hold trailing blanks that a repair would strip, so finding the file unchanged
    // shows that it is judged before it is rewritten.
    const std::string newer = Lines({"Header ", "\tQuillane", "\t\t2", "Alert", "\tA "});
    const std::string foreign = Lines({"Some notes ", "\tabout nothing "});
    for (const std::string& text : {newer, foreign}) {
        const fs::path path = dir / "A.qla";
        test::WriteFile(path, text);
        ProjectTree file;
        EXPECT_NE(ReadExportFile(path.string(), nullptr, file), std::nullopt);
        EXPECT_EQ(test::ReadFile(path), text);
        EXPECT_FALSE(fs::exists(dir / "A.err"));
        EXPECT_FALSE(fs::exists(dir / "A.old"));
    }
    EXPECT_TRUE(reporter.silent());
}

TEST_F(ReadExportFileTest, RepairsAReadableFileOnDiskKeepingTheOriginal) {
    std::string text = AlertExport;
    // Seven characters are replaced, two tabs and the five letters of "Title"; the two blanks
    // added behind them are the whole damage.
    text.replace(text.find("\t\tTitle"), 7, "\t\tTitle  ");
    const fs::path path = dir / "A.qla";
    test::WriteFile(path, text);
    ProjectTree file;
    ASSERT_EQ(ReadExportFile(path.string(), nullptr, file), std::nullopt);
    EXPECT_EQ(ExportedResource(file).child(3).text(), "Title");
    EXPECT_EQ(test::ReadFile(path), AlertExport);
    EXPECT_EQ(test::ReadFile(dir / "A.err"), text);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_NE(reporter.messages[0].text.find("A.qla"), std::string::npos);
}

TEST_F(ReadExportFileTest, AMissingFileIsNamedAsAWhole) {
    ProjectTree file;
    const auto problem = ReadExportFile((dir / "None.qla").string(), nullptr, file);
    ASSERT_NE(problem, std::nullopt);
    EXPECT_EQ(problem->line, 0u);
}

} // namespace
} // namespace quillane
