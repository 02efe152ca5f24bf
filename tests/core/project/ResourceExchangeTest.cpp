/*
 * Drives export and import the way the commands do, with a scripted host that answers the file
 * dialogs and a reporter that records what the user would be told. Each test starts from an open
 * project holding one alert. Export tests set host.saveAnswer and check the written file, the
 * saved project and the remembered folder. Import tests first write a file, then offer it through
 * host.openAnswer or pass it to ImportTemplate. Messages land in two lists, `messages` and
 * `plainMessages`, and the tests check which one is used.
 */
#include "core/project/ResourceExchange.h"

#include "ProjectFixtures.h"
#include "core/project/ProjectLines.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

namespace fs = std::filesystem;

// An open project in a folder of its own with one alert, Alert1006.
class ResourceExchangeTest : public ::testing::Test, protected test::ScratchSession {
protected:
    ResourceExchangeTest() {
        // The project lives one level below the temporary folder, while the tests export into that
        // folder itself. This keeps the project's directory and the export's directory
        // distinguishable.
        fs::create_directories(dir / "Game");
        test::BuildStarterTree(project, "Game", 1001);
        project.projectOpen = true;
        project.path = (dir / "Game" / "Game.ppp").string();
        project.directory = (dir / "Game").string();
        project.name = "Game";
        ProjectNode& alert = project.tree.section(SectionAlerts).addChild("Alert1006", ImageAlert);
        for (const char* child : {"1006", "0", "0", "Title"})
            alert.addChild(child);
        alert.addChild(">>>").addChild("<Message>");
        alert.addChild(">>>").addChild("<OK>");
        alert.addChild("0");
        // One past the alert's own ID, so the next imported resource gets 1007.
        project.nextAutoId = 1007;
        directories.templates = (dir / "Template").string();
    }
    // Looks the alert up anew on each call. It needs the section to have a child, so it must not
    // be used after the section is cleared.
    ProjectNode& alert() { return project.tree.section(SectionAlerts).child(0); }
    std::string path(const std::string& name) const { return (dir / name).string(); }

    test::TempDir dir;
    test::RecordingReporter reporter;
    ExportDirectories directories;
};

// The font is added here to show that being a resource in a section is not enough; its kind must
// be one that can be exported.
TEST_F(ResourceExchangeTest, OnlyResourcesOfTheSixKindsAreExported) {
    EXPECT_TRUE(CanExportNode(alert()));
    EXPECT_FALSE(CanExportNode(project.tree.section(SectionAlerts))) << "a section";
    EXPECT_FALSE(CanExportNode(alert().child(0))) << "a field";
    EXPECT_FALSE(CanExportNode(project.tree.program()));
    EXPECT_FALSE(CanExportNode(project.tree.section(SectionUnits).child(0)));
    ProjectNode& font = project.tree.section(SectionFonts).addChild("Font1", ImageFont);
    EXPECT_FALSE(CanExportNode(font));
}

// A template starts in the template folder, an export in the previous export's folder or,
// before the first, in the project's.
TEST_F(ResourceExchangeTest, TheExportDialogOffersTheKindAndItsFolder) {
    const FileDialogRequest request = ExportDialogRequest(project, alert(), false, directories);
    EXPECT_EQ(request.title, "Export Quillane Resource");
    EXPECT_EQ(request.filter, ExportFilter);
    EXPECT_EQ(request.filterIndex, 3u);
    EXPECT_EQ(request.defaultExtension, ".qla");
    EXPECT_EQ(request.fileName, "Alert1006.qla");
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(request.startDirectory, project.directory);
    EXPECT_EQ(ExportDialogRequest(project, alert(), true, directories).startDirectory,
              directories.templates);
    // Set only after the checks above, since a remembered folder takes precedence over the
    // project's.
    directories.previousExport = "/elsewhere";
    EXPECT_EQ(ExportDialogRequest(project, alert(), false, directories).startDirectory,
              "/elsewhere");

    const FileDialogRequest import = ImportDialogRequest(project);
    EXPECT_EQ(import.title, "Import Quillane Resource");
    EXPECT_EQ(import.filter, ExportFilter);
    EXPECT_EQ(import.startDirectory, project.directory);
}

TEST_F(ResourceExchangeTest, ExportSavesAChangedProjectFirstAndRemembersTheFolder) {
    project.markChanged();
    host.saveAnswer = path("Alert1006.qla");
    ASSERT_TRUE(ExportResource(session, alert(), false, directories));
    EXPECT_FALSE(project.resourcesChanged);
    // The fixture builds the project in memory only, so the file can exist only because the export
    // saved it first.
    EXPECT_TRUE(fs::exists(project.path));
    EXPECT_EQ(test::ReadFile(host.saveAnswer),
              ExportText(alert(), *ExportKindOfSection(SectionAlerts)));
    EXPECT_EQ(directories.previousExport, dir.path().string());
    EXPECT_TRUE(reporter.silent());
}

// An empty answer stands for a cancelled dialog and passes without a message. A path in a folder
// that does not exist fails with one. Neither may change the remembered folder.
TEST_F(ResourceExchangeTest, ACancelledOrFailedExportWritesNothing) {
    host.saveAnswer = "";
    EXPECT_FALSE(ExportResource(session, alert(), false, directories));
    EXPECT_TRUE(reporter.silent());
    host.saveAnswer = path("missing/Alert1006.qla");
    EXPECT_FALSE(ExportResource(session, alert(), false, directories));
    EXPECT_EQ(reporter.plainMessages, (std::vector<std::string>{"Could not create a file"}));
    EXPECT_EQ(directories.previousExport, "");
}

TEST_F(ResourceExchangeTest, TheImportCommandAsksInTheProjectFolderAndImports) {
    const std::string file = path("Alert1006.qla");
    ASSERT_TRUE(WriteExportFile(file, alert()));
    host.openAnswer = file;
    ProjectNode* imported = ImportChosenResource(session, true);
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(host.dialogs.back().startDirectory, project.directory);
    // The original Alert1006 is still in the project, so the import cannot keep that name and
    // takes one built from its new ID.
    EXPECT_EQ(imported->text(), "Alert1007") << "named with its new ID, as new alerts are";
    EXPECT_EQ(imported->child(0).text(), "1007");
    ASSERT_EQ(reporter.messages.size(), 1u) << "the changed name is told";
    EXPECT_EQ(reporter.messages[0].kind, MessageInformation);
    EXPECT_NE(reporter.messages[0].text.find("{Alert1007}"), std::string::npos);
}

TEST_F(ResourceExchangeTest, ARefusedImportIsReportedWithItsFileAndLine) {
    const std::string file = path("Broken.qla");
    test::WriteFile(file, "Header\r\n\tQuillane\r\n\t\t1\r\nForm\r\n");
    host.openAnswer = file;
    EXPECT_EQ(ImportChosenResource(session, true), nullptr);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageError);
    EXPECT_EQ(reporter.messages[0].text,
              "{Could not import " + file + "}\n\nline 4: the file holds a Form, not an Alert");
}

TEST_F(ResourceExchangeTest, WithoutAProjectBothImportsSaySoInTheirOwnWords) {
    project.projectOpen = false;
    EXPECT_EQ(ImportChosenResource(session, true), nullptr);
    EXPECT_EQ(reporter.plainMessages, (std::vector<std::string>{"Yuo must open a project first."}));
    // The check for an open project comes before the dialog, so the user is not asked for a file
    // in vain.
    EXPECT_TRUE(host.dialogs.empty());
    EXPECT_EQ(ImportTemplate(project, path("Any.qla"), true), nullptr);
    // Comparing the whole list also proves that the command above added nothing to it.
    EXPECT_EQ(reporter.messages, (std::vector<test::RecordingReporter::Message>{
                                     {MessageError, "You must open a project first."}}));
}

TEST_F(ResourceExchangeTest, ATemplateImportSaysItSucceeded) {
    const std::string file = path("Alert1006.qla");
    ASSERT_TRUE(WriteExportFile(file, alert()));
    // Frees the name Alert1006. Otherwise the import would rename the alert and the message about
    // that would join the one expected here.
    project.tree.section(SectionAlerts).clearChildren();
    ASSERT_NE(ImportTemplate(project, file, true), nullptr);
    EXPECT_EQ(reporter.messages,
              (std::vector<test::RecordingReporter::Message>{
                  {MessageInformation, "Template resource sucessful added to current project"}}));
}

} // namespace
} // namespace quillane
