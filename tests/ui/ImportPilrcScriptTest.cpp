/*
 * Runs the import of a PilRC script through a whole session, from the file dialogs to the opened
 * project. Each test queues the paths that the script, header and project dialogs will return, in
 * that order, and then calls importPilrcScript(). A successful import ends in a modal report,
 * which must have its answer scheduled beforehand; a faulty script reports an error instead. The
 * session works on copies in a temporary directory, so the fixtures stay unchanged.
 */
#include "core/project/Sections.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/project/TfImportReport.h"
#include "ui/shell/ApplicationSession.h"
#include "ui/shell/TfMain.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;

// A program directory of its own, the import fixtures copied beside it; the file dialogs
// answer with the queued paths.
class ImportPilrcScriptTest : public ::testing::Test {
protected:
    ImportPilrcScriptTest() {
        fs::create_directories(dir / "program");
        fs::copy(QUILLANE_DATA_DIR, dir / "program" / "data", fs::copy_options::recursive);
        fs::copy(fs::path(QUILLANE_TEST_DATA) / "rcpimport", dir / "src",
                 fs::copy_options::recursive);
        // Created after the copying, so that the program directory already holds its data when the
        // session is constructed on it.
        session = std::make_unique<ApplicationSession>(
            QString::fromStdString((dir / "program").string()), "", "-x", false);
        // Each dialog takes the front path off the queue. Once the queue is empty the answer is an
        // empty path, which is how a test cancels a dialog.
        session->setFileChooser([this](const FileDialogRequest& request, bool save) {
            requests.push_back(request);
            saves.push_back(save);
            std::string path = chosen.empty() ? std::string() : chosen.front();
            if (!chosen.empty())
                chosen.erase(chosen.begin());
            return path;
        });
    }

    // Accepts the report once it shows, keeping what it said.
    void answerReport() {
        // Has to be scheduled before the import, whose modal report blocks the caller until it is
        // closed. It fires once, on the first turn of the event loop; if no report is active then,
        // it returns and the texts stay empty.
        QTimer::singleShot(0, [this] {
            auto* report = qobject_cast<TfImportReport*>(QApplication::activeModalWidget());
            if (!report)
                return;
            reportText = report->reportText()->toPlainText().toStdString();
            reportCaption = report->caption()->text().toStdString();
            report->okButton()->click();
        });
    }

    // Declared before the session and so destroyed after it: the directory is still there while
    // the session shuts down.
    test::TempDir dir;
    test::RecordingReporter reporter;
    std::unique_ptr<ApplicationSession> session;
    std::vector<std::string> chosen;
    std::vector<FileDialogRequest> requests;
    std::vector<bool> saves;
    std::string reportText;
    std::string reportCaption;
};

TEST_F(ImportPilrcScriptTest, AsksForScriptHeaderAndProjectThenShowsTheReportAndOpensIt) {
    const fs::path project = dir / "src" / "EveryProject.ppp";
    // The empty second path means that no header is used. Unlike an empty script path, it does not
    // end the import, and the project dialog still follows.
    chosen = {(dir / "src" / "Copies.rcp").string(), "", project.string()};
    answerReport();
    session->importPilrcScript();

    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].title, "Import PilRC Script");
    EXPECT_EQ(requests[1].fileName, ""); // no Copies.h lies beside the script
    EXPECT_EQ(requests[2].title, "Create Project from PilRC Script");
    // The suggestion is the script's base name with "Project" added: Copies.rcp gives
    // CopiesProject.
    EXPECT_EQ(requests[2].fileName, "CopiesProject");
    EXPECT_EQ(saves, (std::vector<bool>{false, false, true}));

    EXPECT_EQ(reportCaption, "Created the project " + project.string());
    EXPECT_NE(
        reportText.find((dir / "src" / "Copies.rcp").string() + ":11-15: FORM ID SliderForm ("),
        std::string::npos)
        << reportText;
    Project& opened = session->project();
    EXPECT_TRUE(opened.projectOpen);
    EXPECT_EQ(opened.path, project.string());
    // The new project was written to disk as part of the import, so it opens without unsaved
    // changes.
    EXPECT_FALSE(opened.resourcesChanged);
    EXPECT_EQ(opened.tree.section(SectionStrings).child(0).text(), "String3100");
}

TEST_F(ImportPilrcScriptTest, OffersTheHeaderBesideTheScript) {
    chosen = {(dir / "src" / "Everything.rcp").string(), (dir / "src" / "Everything.h").string(),
              (dir / "src" / "Every.ppp").string()};
    answerReport();
    session->importPilrcScript();
    ASSERT_EQ(requests.size(), 3u);
    // Everything.h shares the script's base name and folder, so the header dialog proposes it. In
    // the test above there was no such file and the proposal was empty.
    EXPECT_EQ(requests[1].fileName, "Everything.h");
    EXPECT_EQ(requests[1].startDirectory, (dir / "src").string());
    EXPECT_EQ(session->project().tree.section(SectionForms).child(0).text(), "MainForm");
}

TEST_F(ImportPilrcScriptTest, AFaultyScriptIsReportedAndCreatesNothing) {
    test::WriteFile(dir / "src" / "Bad.rcp", "STRING ID Nowhere \"x\"\n");
    chosen = {(dir / "src" / "Bad.rcp").string(), "", (dir / "src" / "BadProject.ppp").string()};
    session->importPilrcScript();
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageError);
    EXPECT_NE(reporter.messages[0].text.find("Bad.rcp:1: error: unknown symbol \"Nowhere\""),
              std::string::npos)
        << reporter.messages[0].text;
    // The project path had been chosen by then, yet a failed import leaves no file at it.
    EXPECT_FALSE(fs::exists(dir / "src" / "BadProject.ppp"));
    EXPECT_FALSE(session->project().projectOpen);
}

TEST_F(ImportPilrcScriptTest, CancellingTheScriptDialogDoesNothing) {
    session->importPilrcScript();
    // An empty answer to the first dialog ends the import: the header and project dialogs are not
    // shown, and no message appears.
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_TRUE(reporter.messages.empty());
}

// Choosing the files is no reason to close the project the user is working on.
TEST_F(ImportPilrcScriptTest, TheOpenProjectStaysUntilTheNewOneOpens) {
    fs::copy(fs::path(QUILLANE_DATA_DIR).parent_path() / "examples" / "Hello", dir / "Hello",
             fs::copy_options::recursive);
    const std::string hello = (dir / "Hello" / "Hello.ppp").string();
    session->openProject(hello);
    ASSERT_TRUE(session->project().projectOpen);
    // Nothing is queued, so this import is cancelled at its first dialog. The second one below
    // gets all three paths and fails while reading the script, a later point at which Hello.ppp
    // must still be open.
    session->importPilrcScript();
    EXPECT_TRUE(session->project().projectOpen);
    EXPECT_EQ(session->project().path, hello);

    test::WriteFile(dir / "src" / "Bad.rcp", "STRING ID Nowhere \"x\"\n");
    chosen = {(dir / "src" / "Bad.rcp").string(), "", (dir / "src" / "BadProject.ppp").string()};
    session->importPilrcScript();
    EXPECT_EQ(session->project().path, hello) << "a failed import leaves it open";
}

} // namespace
} // namespace quillane::ui
