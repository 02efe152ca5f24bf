#include "core/shell/MainCommands.h"
#include "core/shell/StatusPanels.h"
#include "support/RecordingReporter.h"
#include "support/StandInToolChain.h"
#include "support/TempDir.h"
#include "ui/pipeline/TfRes.h"
#include "ui/pipeline/TfToolChain.h"
#include "ui/resedit/WhenModal.h"
#include "ui/shell/ApplicationSession.h"
#include "ui/shell/TfMain.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;
using test::StandInChain;

// The IDE with a program directory of its own, the shipped data beside it and no settings
// file yet, on a PATH of stand-in tools and the system's directories for the shell.
class ToolChainSessionTest : public testing::Test {
protected:
    ToolChainSessionTest() {
        fs::create_directories(dir / "program");
        fs::copy(QUILLANE_DATA_DIR, dir / "program" / "data", fs::copy_options::recursive);
        // getenv gives null when the variable is unset, and a later setenv may invalidate its
        // pointer, so the value is copied into a string at once.
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        setPath(tools);
    }
    // PATH belongs to the whole process, so it is restored for the tests that follow. This body
    // runs before the members are destroyed, so a session still open ends on the restored PATH.
    ~ToolChainSessionTest() override { setenv("PATH", oldPath_.c_str(), 1); }

    void setPath(const fs::path& first) {
        setenv("PATH", (first.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    // The assignment builds the new session before it destroys the old one, so a test that starts
    // twice must reset the session in between.
    ApplicationSession& start() {
        session = std::make_unique<ApplicationSession>(
            QString::fromStdString((dir / "program").string()), "", "-x", false);
        return *session;
    }
    ApplicationSession& startShown() {
        start().show();
        // Waits up to ten seconds for the product panel to get its text, which is the sign that
        // startup after showing is done.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !session->mainWindow().statusText(ProductPanel).isEmpty(); }, 10000));
        return *session;
    }
    fs::path settingsFile() const { return dir / "program" / "quillane.ini"; }
    // Runs Tools > Check Tool Chain and gives the report it shows.
    QString checkToolChain(const std::function<void(TfToolChain&)>& meanwhile = {}) {
        QString shown;
        // Has to be arranged before the action is triggered, because trigger() returns only once
        // the modal dialog is closed.
        test::WhenModal<TfToolChain>([&](TfToolChain& dialog) {
            // Read before the extra steps run, so the caller gets the first report even when those
            // steps check again.
            shown = dialog.report()->toPlainText();
            if (meanwhile)
                meanwhile(dialog);
            QTest::mouseClick(dialog.findChild<QPushButton*>("bOK"), Qt::LeftButton);
        });
        QAction* action = session->mainWindow().action("mCheckToolChain");
        EXPECT_TRUE(action && action->isEnabled());
        if (action)
            action->trigger();
        return shown;
    }

    test::TempDir dir;
    // Built from dir and therefore declared after it. The constructor puts it on PATH without
    // creating it.
    fs::path tools = dir / "palm";
    test::RecordingReporter reporter;
    std::unique_ptr<ApplicationSession> session;

private:
    std::string oldPath_;
};

TEST_F(ToolChainSessionTest, TheFirstStartSetsThePrcToolsVersionAndSaysSo) {
    WriteStandInChain(tools, StandInChain::PrcTools22);
    ApplicationSession& ide = start();
    const std::string note =
        "First start: prc-tools 2.2 found in " + tools.string() + "; builds will use it.";
    EXPECT_EQ(ide.outputWindow().lines(), std::vector<std::string>{note});
    EXPECT_EQ(ide.mainWindow().statusMessage().toStdString(), note);
    ide.show();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !ide.mainWindow().statusText(ProductPanel).isEmpty(); }, 10000));
    EXPECT_TRUE(ide.settings().compiler.prcTools22);
    EXPECT_FALSE(ide.settings().compiler.prcTools050);
    EXPECT_TRUE(reporter.silent());

    // Started again, the IDE keeps the choice and has nothing to say.
    session.reset();
    // Written only after the old session is gone, so nothing that session saves can replace it.
    // The setting names 0.5.0 while the tools on PATH are still 2.2, which shows that a choice
    // already made wins over what is found.
    test::WriteFile(settingsFile(), "[Compiler]\nprcTools050=1\n");
    ApplicationSession& again = start();
    EXPECT_TRUE(again.outputWindow().lines().empty());
    EXPECT_EQ(again.mainWindow().statusMessage(), "");
    EXPECT_EQ(test::ReadFile(settingsFile()).find("prcTools22"), std::string::npos);
}

TEST_F(ToolChainSessionTest, TheFirstStartWithoutToolsLeavesTheVersionUnsetAndPointsToTheCheck) {
    ApplicationSession& ide = start();
    EXPECT_NE(ide.mainWindow().statusMessage().indexOf("Tools > Check Tool Chain"), -1);
    // With no tools found, neither version key may be written, so searching for their common
    // beginning covers both.
    EXPECT_EQ(test::ReadFile(settingsFile()).find("prcTools"), std::string::npos);
}

TEST_F(ToolChainSessionTest, CheckToolChainShowsTheReportAndChecksAgain) {
    WriteStandInChain(tools, StandInChain::PrcTools22);
    startShown();
    const QString shown = checkToolChain([&](TfToolChain& dialog) {
        // Removed while the dialog is open: the second check must miss pilrc, while the text
        // returned below still names it, being from the first.
        fs::remove(tools / "pilrc");
        QTest::mouseClick(dialog.againButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.report()->toPlainText().endsWith("A build cannot run without: pilrc."))
            << dialog.report()->toPlainText().toStdString();
    });
    EXPECT_NE(
        shown.indexOf("pilrc: PilRC v3.2 (" + QString::fromStdString(tools.string()) + "/pilrc)"),
        -1)
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("prc-tools 2.2 is installed.\nA build can run."))
        << shown.toStdString();
    EXPECT_TRUE(reporter.silent());
}

// The check looks where the build will look, with the settings the IDE runs with.
TEST_F(ToolChainSessionTest, CheckToolChainLooksInThePathPageDirectories) {
    WriteStandInChain(tools, StandInChain::PrcTools050);
    test::WriteFile(settingsFile(),
                    "[Path]\nPILRC=" + tools.string() + "\nGCC=" + tools.string() + "\nUSE=1\n");
    setPath(dir / "empty");
    startShown();
    const QString shown = checkToolChain();
    EXPECT_TRUE(shown.endsWith("prc-tools 0.5.0 is installed.\nA build can run."))
        << shown.toStdString();
}

} // namespace
} // namespace quillane::ui
