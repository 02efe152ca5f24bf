/*
 * Drives a whole ApplicationSession against real files in a temporary directory: creating,
 * opening, saving and closing projects, the project tree, the code and designer windows, start-up
 * arguments and the saved window layout. The fixture plays the user, answering file dialogs from
 * `chosen` and message boxes from `reporter.answers`, so both must be filled before the action
 * that asks. Sessions are locals of a test and therefore end before the fixture members they call
 * back into. Start-up work runs from queued events after show, so tests wait for its result. A
 * restart is simply another session over the same program directory.
 */
#include "ui/shell/ApplicationSession.h"

#include "core/editor/LineEnds.h"
#include "core/project/CommandLine.h"
#include "core/project/ResourceOperations.h"
#include "core/project/Sections.h"
#include "core/shell/StatusPanels.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/designer/TfForm.h"
#include "ui/editor/TEditor.h"
#include "ui/editor/TfCode.h"
#include "ui/pipeline/TfRes.h"
#include "ui/project/TfProject.h"
#include "ui/shell/TfMain.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;

// A program directory of its own, so the session reads and writes its own settings file.
class ApplicationSessionTest : public ::testing::Test {
protected:
    ApplicationSessionTest() {
        fs::create_directories(programDir());
        // The session is given programDir() as its program directory, so the data is copied beside
        // the settings file it will use there.
        fs::copy(QUILLANE_DATA_DIR, programDir() / "data", fs::copy_options::recursive);
        fs::create_directories(projects());
    }

    fs::path programDir() const { return dir / "program"; }
    fs::path projects() const { return dir / "projects"; }

    std::unique_ptr<ApplicationSession> start(std::string argument1 = {},
                                              std::string argument2 = "-x") {
        auto session = std::make_unique<ApplicationSession>(
            QString::fromStdString(programDir().string()), argument1, argument2, false);
        // Takes the queued paths in order, one for each dialog. With none left it returns an empty
        // string, which the session treats as a cancelled dialog. The lambda captures the fixture,
        // so a session must not outlive it.
        session->setFileChooser([this](const FileDialogRequest& request, bool save) {
            requests.push_back({request.title, save});
            if (chosen.empty())
                return std::string();
            std::string path = chosen.front();
            chosen.erase(chosen.begin());
            return path;
        });
        return session;
    }

    // Lets the first show run its start-up steps.
    // Start-up runs from queued events; a loaded machine may need well over a moment.
    template <typename Condition> static bool settleUntil(Condition condition) {
        // Runs the event loop until the condition holds and returns at once when it does, so the
        // ten seconds are spent in full only on a failure.
        return QTest::qWaitFor(condition, 10000);
    }

    // The one queued path is used up by newProject, so a later file dialog in the same test counts
    // as cancelled unless `chosen` is filled again. The session is returned without having been
    // shown.
    std::unique_ptr<ApplicationSession> newGame() {
        auto session = start();
        chosen = {(projects() / "Game.ppp").string()};
        session->newProject();
        return session;
    }

    test::TempDir dir;
    // Outlives the sessions, so a message raised while one is destroyed still lands here. With no
    // answer queued, a prompt gets ResultOk.
    test::RecordingReporter reporter;
    std::vector<std::string> chosen;
    std::vector<std::pair<std::string, bool>> requests;
};

TEST_F(ApplicationSessionTest, NewProjectWritesTheStarterFilesAndSavesTheCounter) {
    auto session = newGame();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], (std::pair<std::string, bool>{"Create New Project", true}));
    for (const char* file : {"Game.c", "Game.bmp", "Game256.bmp", "GameSmall16.bmp", "Game.rcp",
                             "Game.h", "UserDefined.rcp", "UserDefined.h", "Game.def"})
        EXPECT_TRUE(fs::exists(projects() / file)) << file;
    EXPECT_EQ(ReadFile(projects() / "Game.c"),
              ReadFile(fs::path(QUILLANE_DATA_DIR) / "templates" / "Quillane.ptr"));
    const std::string saved = ReadFile(projects() / "Game.ppp");
    // The 1006 is the saved counter, one past Button1005, the last ID given to the starter form's
    // contents below.
    EXPECT_TRUE(saved.starts_with("Application\r\n\tProgram\r\n\t\t1006\r\n\t\t1001\r\n"));
    EXPECT_NE(saved.find("\tForm1004\r\n\t\t1004,Form1004,0,0,0,160,160,1,0,0,0,0,0,0,Form,\r\n"
                         "\t\t1005,Button1005,1,40,40,37,12,1,1,0,1,1,0,0,0,0,Button,\r\n"),
              std::string::npos);
    const Project& project = session->project();
    EXPECT_TRUE(project.projectOpen);
    EXPECT_FALSE(project.unsavedNewProject);
    // Writing Game.ppp does not clear this flag in a new project, which is why closing one
    // straight away asks whether to save.
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_EQ(session->projectWindow().windowTitle(), "Game");
}

TEST_F(ApplicationSessionTest, CancelledNewProjectDialogChangesNothing) {
    auto session = start();
    // Nothing was put in `chosen`, so the dialog answers with an empty path.
    session->newProject();
    EXPECT_FALSE(session->project().projectOpen);
    EXPECT_TRUE(fs::is_empty(projects()));
}

TEST_F(ApplicationSessionTest, CancelInTheSavePromptKeepsTheProjectOpen) {
    auto session = newGame();
    ASSERT_TRUE(session->project().resourcesChanged);
    reporter.answers = {ResultCancel};
    EXPECT_FALSE(session->closeProject());
    EXPECT_TRUE(session->project().projectOpen);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageYesNoCancel);
    // The first answer was used up by the cancelled close, and the second close asks again.
    reporter.answers = {ResultNo};
    EXPECT_TRUE(session->closeProject());
    EXPECT_FALSE(session->project().projectOpen);
}

TEST_F(ApplicationSessionTest, ReopenListKeepsEachProjectOnceMostRecentFirst) {
    for (const char* name : {"A", "B"}) {
        // Refilled on each pass, as the session of the previous pass took its path out of the
        // queue.
        chosen = {(projects() / (std::string(name) + ".ppp")).string()};
        auto session = start();
        session->newProject();
    }
    auto session = start();
    const std::string a = (projects() / "A.ppp").string();
    const std::string b = (projects() / "B.ppp").string();
    // A is opened twice, so a plain history would hold it twice. The list must instead move it to
    // the front, ahead of B.
    for (const std::string& path : {a, b, a})
        session->openProject(path);
    session->closeProject();
    EXPECT_EQ(session->recentLists().projects, (std::vector<std::string>{a, b}));
}

TEST_F(ApplicationSessionTest, GenerateWritesTheScriptAndTheHeader) {
    auto session = newGame();
    // newProject has already written a script, so it is removed to make sure the one read below
    // comes from the command.
    fs::remove(projects() / "Game.rcp");
    session->mainWindow().runCommand(*FindMainCommand("mGenerate"));
    const std::string script = ReadFile(projects() / "Game.rcp");
    EXPECT_NE(script.find("FORM ID Form1004 AT (0 0 160 160)\r\n"), std::string::npos);
    EXPECT_NE(ReadFile(projects() / "Game.h").find("#define Button1005 1005\r\n"),
              std::string::npos);
    EXPECT_FALSE(session->project().resourcesChanged);
}

TEST_F(ApplicationSessionTest, FormsOpenInTheDesignerAndOtherResourcesCloseIt) {
    auto session = newGame();
    // Searches afresh on every call, because the designer window goes away and comes back during
    // the test and a kept pointer would dangle.
    auto designer = [&] { return session->mainWindow().findChild<TfForm*>(); };
    ASSERT_NE(designer(), nullptr);
    ASSERT_TRUE(designer()->isOpen());
    EXPECT_EQ(designer()->designer()->formNode().text(), "Form1004");
    EXPECT_TRUE(session->mainWindow().action("fbButton")->isEnabled());

    TfProject& tree = session->projectWindow();
    tree.newResource(NewString);
    // Lets events posted by the new string run before the designer is looked for, so the check
    // sees the settled state.
    QCoreApplication::processEvents();
    EXPECT_EQ(designer(), nullptr);
    EXPECT_FALSE(session->mainWindow().action("fbButton")->isEnabled());

    tree.openNode(session->project().tree.section(SectionForms).child(0));
    ASSERT_NE(designer(), nullptr);
    EXPECT_EQ(designer()->designer()->formNode().text(), "Form1004");
}

TEST_F(ApplicationSessionTest, UnitsAndTheScriptOpenFromTheTreeWithoutChangingTheProject) {
    auto session = newGame();
    // Saving first leaves resourcesChanged false, so the check after both pages are open can show
    // that opening them does not set it.
    session->saveProject();
    TfCode& code = session->editorWindow();
    Project& project = session->project();
    session->projectWindow().openNode(project.tree.section(SectionUnits).child(0));
    ASSERT_EQ(code.pageCount(), 1u);
    EXPECT_EQ(code.slot(0).path, (projects() / "Game.c").string());
    EXPECT_EQ(code.editorAt(0)->model().storage().text(),
              TextFromFile(ReadFile(projects() / "Game.c")));
    EXPECT_TRUE(code.slot(0).followsNode);
    session->projectWindow().openNode(project.tree.section(SectionResource).child(0));
    ASSERT_EQ(code.pageCount(), 2u);
    EXPECT_EQ(code.slot(1).path, (projects() / "Game.rcp").string());
    EXPECT_FALSE(code.slot(1).followsNode) << "the generated script keeps its name";
    EXPECT_TRUE(code.slot(1).colour);
    EXPECT_FALSE(project.resourcesChanged);

    // Closing the project closes its pages, and each goes to the reopen list.
    EXPECT_TRUE(session->closeProject());
    EXPECT_EQ(code.pageCount(), 0u);
    // The later page comes first: the script was page 1 and Game.c page 0.
    EXPECT_EQ(session->recentLists().files,
              (std::vector<std::string>{(projects() / "Game.rcp").string(),
                                        (projects() / "Game.c").string()}));
}

TEST_F(ApplicationSessionTest, CancelOnAModifiedPageKeepsTheProgramOpen) {
    auto session = newGame();
    session->saveProject();
    TfCode& code = session->editorWindow();
    session->mainWindow().runCommand(*FindMainCommand("mNew"));
    ASSERT_EQ(code.pageCount(), 1u);
    // Typing marks the page as modified; an untouched page would give no reason to ask.
    code.activeEditor()->model().TypeChar('x');
    session->show();
    ASSERT_TRUE(settleUntil([&] { return session->mainWindow().isVisible(); }));
    // Drops messages from the steps before, so the count below covers this close alone.
    reporter.messages.clear();
    reporter.answers = {ResultCancel};
    // QWidget::close returns false when the window refuses the close event, which is how the
    // cancelled prompt shows here.
    EXPECT_FALSE(session->mainWindow().close());
    EXPECT_TRUE(session->mainWindow().isVisible());
    EXPECT_EQ(code.pageCount(), 1u);
    EXPECT_TRUE(session->project().projectOpen) << "the project stays as it was";
    ASSERT_EQ(reporter.messages.size(), 1u) << "the page is asked about once";
    EXPECT_EQ(reporter.messages[0].text, "Save new file ?");

    // Declining to save lets the same close go through, and the project on disk needs no further
    // question.
    reporter.answers = {ResultNo};
    EXPECT_TRUE(session->mainWindow().close());
}

// Leaving with a modified unit page asks about it while the windows still paint: the tree
// they show must still be there.
TEST_F(ApplicationSessionTest, LeavingWithAModifiedUnitPagePaintsOnlyLiveNodes) {
    auto session = newGame();
    session->saveProject();
    session->show();
    ASSERT_TRUE(settleUntil([&] { return session->mainWindow().isVisible(); }));
    session->projectWindow().openNode(session->project().tree.section(SectionUnits).child(0));
    TfCode& code = session->editorWindow();
    ASSERT_EQ(code.pageCount(), 1u);
    code.activeEditor()->model().TypeChar('x');
    reporter.messages.clear();
    QTreeView* tree = session->projectWindow().findChild<QTreeView*>();
    ASSERT_NE(tree, nullptr);
    tree->expandAll();
    tree->viewport()->repaint(); // the view now holds its rows' nodes
    // What painting a row does: its index and the index's parent.
    reporter.whileAsking = [&] {
        // repaint draws at once, where update would only queue a paint that might run after the
        // prompt had returned. The reporter calls this after recording the message and before
        // giving its answer, so it falls in the middle of the close.
        tree->viewport()->repaint();
        // The point lies in the top row, a section without a parent. Asking for the parent makes
        // the model follow the node behind the index, which is what fails if the tree has already
        // been freed.
        EXPECT_FALSE(tree->indexAt(QPoint(4, 4)).parent().isValid());
    };
    reporter.answers = {ResultNo};
    EXPECT_TRUE(session->mainWindow().close());
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text, "Save changes to {Game.c} ?");
}

TEST_F(ApplicationSessionTest, UsageSwitchShowsTheUsageAndClosesTheMainWindow) {
    auto session = start("-?", "");
    session->show();
    // The usage is shown by the queued start-up steps, so the test waits for the window to
    // disappear before it looks at the messages.
    ASSERT_TRUE(settleUntil([&] { return !session->mainWindow().isVisible(); }));
    ASSERT_FALSE(reporter.messages.empty());
    EXPECT_EQ(reporter.messages.back().kind, MessageInformation);
    EXPECT_EQ(reporter.messages.back().text, UsageMessage);
    EXPECT_FALSE(session->mainWindow().isVisible());
}

// A command without windows may have started the settings file; the windows' first start
// still arranges them.
TEST_F(ApplicationSessionTest, FirstStartArrangesTheWindowsInASettingsFileWithoutALayout) {
    // The file exists but has no position sections, so the default arrangement has to depend on
    // the missing layout and not on a missing file.
    test::WriteFile(programDir() / "quillane.ini", "[Project]\nLast=/nowhere/Gone.ppp\n");
    {
        auto session = start("", "");
        session->show();
        // The product panel is the last thing the first show fills.
        ASSERT_TRUE(
            settleUntil([&] { return !session->mainWindow().statusText(ProductPanel).isEmpty(); }));
    }
    // Opened after the block has destroyed the session, so it reads what that session left on
    // disk.
    IniFile settings(programDir() / "quillane.ini");
    // 193 is the width the default layout gives the project window; a key that was never written
    // would read as 0 and fail.
    EXPECT_EQ(settings.readInteger("ProjectPosition", "Width", 0), 193);
}

TEST_F(ApplicationSessionTest, StartsOnTheProjectOfTheCommandLine) {
    { newGame(); }
    // The session that made the project is already gone, but newProject wrote Game.ppp itself, so
    // the file is there to be named on the command line.
    auto session = start((projects() / "Game.ppp").string(), "");
    session->show();
    ASSERT_TRUE(settleUntil([&] { return session->project().projectOpen; }));
    EXPECT_EQ(session->project().name, "Game");
    EXPECT_EQ(session->mainWindow().windowTitle().toStdString(),
              "Quillane - " + (projects() / "Game.ppp").string());
}

// A second start shows every window where the first one left it.
TEST_F(ApplicationSessionTest, WindowLayoutSurvivesARestart) {
    { newGame(); }
    const std::string game = (projects() / "Game.ppp").string();
    // QMdiArea wraps each client in a QMdiSubWindow that becomes its parent, and it is this outer
    // frame whose place is compared.
    const auto subWindow = [](QWidget& client) {
        return qobject_cast<QMdiSubWindow*>(client.parentWidget());
    };
    // Opening the form's node first ensures there is a designer to find, also after a restart. Its
    // result is dereferenced, so it needs an open project with at least one form.
    const auto formWindow = [&](ApplicationSession& session) {
        session.projectWindow().openNode(session.project().tree.section(SectionForms).child(0));
        return subWindow(*session.mainWindow().findChild<TfForm*>());
    };
    const QRect project(10, 15, 240, 380);
    const QRect output(5, 400, 500, 120);
    const QPoint form(300, 30);
    {
        auto session = start(game, "");
        session->show();
        ASSERT_TRUE(settleUntil([&] { return session->project().projectOpen; }));
        subWindow(session->projectWindow())->setGeometry(project);
        // Restored before it is placed, so that the rectangle becomes its normal geometry and not
        // that of a minimised window.
        subWindow(session->outputWindow())->showNormal();
        subWindow(session->outputWindow())->setGeometry(output);
        // Only the position is set and later compared, as a form window is stored by its origin
        // without a size.
        formWindow(*session)->move(form);
        ASSERT_TRUE(session->mainWindow().close());
    }
    auto session = start(game, "");
    session->show();
    ASSERT_TRUE(settleUntil([&] { return session->project().projectOpen; }));
    EXPECT_EQ(subWindow(session->projectWindow())->geometry(), project);
    EXPECT_EQ(subWindow(session->outputWindow())->geometry(), output);
    EXPECT_FALSE(subWindow(session->outputWindow())->isMinimized());
    EXPECT_EQ(formWindow(*session)->pos(), form);

    // A minimised Output window comes back minimised, and restores to its last place.
    subWindow(session->outputWindow())->showMinimized();
    ASSERT_TRUE(session->mainWindow().close());
    // The new session is constructed while the old one still exists; the assignment then destroys
    // the old one. The state it starts from must therefore have been written by the close above,
    // not by the destructor.
    session = start(game, "");
    session->show();
    ASSERT_TRUE(settleUntil([&] { return session->project().projectOpen; }));
    QMdiSubWindow* again = subWindow(session->outputWindow());
    EXPECT_TRUE(again->isMinimized());
    again->showNormal();
    // Saving a minimised window changes only its State, so the bounds of the earlier close, 5,
    // 400, 500 and 120, are still in the file to restore to.
    EXPECT_EQ(again->geometry(), output);
}

} // namespace
} // namespace quillane::ui
