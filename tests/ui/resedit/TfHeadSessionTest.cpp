/*
 * Runs the header window inside a complete application session instead of on its own. A new
 * project is saved into a temporary folder, the program node is opened through the project window,
 * and the resulting child window is searched for under the main window. Events are processed
 * before a test looks for the window or for its absence. One test compares the project text and
 * change flags around mere viewing, the other checks what OK stores.
 */
#include "core/project/ProjectLines.h"
#include "core/project/Sections.h"
#include "core/shell/WindowLayout.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/project/TfProject.h"
#include "ui/resedit/TfHead.h"
#include "ui/shell/ApplicationSession.h"
#include "ui/shell/TfMain.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;

// The header window as the project tree opens it in the running IDE.
class TfHeadSessionTest : public ::testing::Test {
protected:
    TfHeadSessionTest() {
        fs::create_directories(dir / "program");
        fs::copy(QUILLANE_DATA_DIR, dir / "program" / "data", fs::copy_options::recursive);
        // The session works on a private copy of the data directory. The chooser has to be in
        // place before saveProject, which gets Game.ppp from it instead of from a dialog.
        session = std::make_unique<ApplicationSession>(
            QString::fromStdString((dir / "program").string()), "", "-x", false);
        session->setFileChooser(
            [this](const FileDialogRequest&, bool) { return (dir / "Game.ppp").string(); });
        session->newProject();
        session->saveProject();
    }

    // Searched afresh on each call, so the result turns null once the window is gone.
    TfHead* head() { return session->mainWindow().findChild<TfHead*>(); }
    void openHeader() {
        session->projectWindow().openNode(session->project().tree.program());
        QCoreApplication::processEvents();
    }

    test::TempDir dir;
    test::RecordingReporter reporter;
    // Declared last and so destroyed first, while the folder and the reporter still exist.
    std::unique_ptr<ApplicationSession> session;
};

TEST_F(TfHeadSessionTest, TheProgramNodeOpensTheHeaderBesideTheTreeAndLeavesTheProjectAlone) {
    Project& project = session->project();
    // The text is taken before the window opens, so that both opening and closing are covered by
    // the comparison at the end.
    const std::string before = WriteProjectText(project.tree);
    ASSERT_FALSE(project.resourcesChanged);
    openHeader();
    ASSERT_NE(head(), nullptr);
    auto* window = qobject_cast<QMdiSubWindow*>(head()->parentWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pos(), QPoint(ComputeDefaultLayout({}).designerLeft, 0));
    EXPECT_EQ(&head()->resourceNode(), &project.tree.program());
    EXPECT_EQ(head()->findChild<QLineEdit*>("cIconName")->text(), "Game");

    // Opening it again raises the same window; the zoom of the View menu reaches it.
    TfHead* first = head();
    openHeader();
    EXPECT_EQ(head(), first);
    session->mainWindow().action("mZoom3")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(head()->editor()->display().zoom, 3);

    // Another resource closes it.
    session->projectWindow().openNode(project.tree.section(SectionForms).child(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(head(), nullptr);
    EXPECT_EQ(WriteProjectText(project.tree), before);
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_FALSE(project.idsChanged);
}

TEST_F(TfHeadSessionTest, OkWritesTheNodeAndClosesTheWindow) {
    Project& project = session->project();
    openHeader();
    ASSERT_NE(head(), nullptr);
    QLineEdit* version = head()->findChild<QLineEdit*>("cVerName");
    version->selectAll();
    QTest::keyClicks(version, "1.0");
    head()->findChild<QPushButton*>("bOK")->click();
    // Closing may need further turns of the event loop, so this waits for the window to disappear
    // instead of checking once.
    QTRY_VERIFY(head() == nullptr);
    EXPECT_EQ(project.tree.program().child(4).text(), "1.0");
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_TRUE(project.idsChanged);
}

} // namespace
} // namespace quillane::ui
