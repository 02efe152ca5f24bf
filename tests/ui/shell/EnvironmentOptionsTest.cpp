/*
 * Drives the options dialog of a running session from its menu command to the settings it leaves
 * behind. Each test queues its actions, runs the command and resumes once the dialog has closed,
 * so checks inside the callback see the dialog's live effects and checks after it see the final
 * result. Results are compared in the session's settings, in the settings file and in the windows
 * that use them.
 */
#include "core/shell/MainCommands.h"
#include "support/TempDir.h"
#include "ui/editor/TEditor.h"
#include "ui/editor/TfCode.h"
#include "ui/pipeline/TfRes.h"
#include "ui/resedit/SampleSessionTest.h"
#include "ui/resedit/WhenModal.h"
#include "ui/shell/SetupPages.h"
#include "ui/shell/TfSetup.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;

// The options dialog of the running IDE on the sample project.
class EnvironmentOptionsTest : public SampleSessionTest {
protected:
    // Opens the dialog through its menu command; `act` closes it.
    void withOptions(const std::function<void(TfSetup&)>& act) {
        // Must be queued before the command runs: the modal dialog blocks that call, and its event
        // loop is what fires the callback. As the call returns after the dialog closes, callbacks
        // may capture a test's locals by reference.
        test::WhenModal<TfSetup>(act);
        command("mEnvironmentOptions");
    }
    // The name must be that of a known command, because the lookup result is dereferenced at once.
    void command(const char* name) { session->mainWindow().runCommand(*FindMainCommand(name)); }

    // Relies on the tabs standing in the same order as SetupPageKinds; a caption found in no entry
    // leaves the current page showing.
    static void showPage(TfSetup& setup, const char* caption) {
        for (std::size_t k = 0; k < SetupPageKinds.size(); ++k)
            if (std::string(SetupPageKinds[k].caption) == caption)
                setup.pages()->setCurrentIndex(static_cast<int>(k));
    }
    // Selecting the old text first makes the keys replace it, and key events trigger the field's
    // handlers as a user's typing would.
    static void type(TfSetup& setup, const char* field, const std::string& text) {
        auto* edit = setup.findChild<QLineEdit*>(field);
        ASSERT_TRUE(edit) << field;
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromStdString(text));
    }
    static void click(TfSetup& setup, const char* button) {
        auto* found = setup.findChild<QAbstractButton*>(button);
        ASSERT_TRUE(found) << button;
        found->click();
    }
    // Raw bytes, so that even a rewrite with equal values but another layout would be noticed.
    std::string settingsBytes() { return test::ReadFile(session->settingsFile().path()); }
};

TEST_F(EnvironmentOptionsTest, PilrcParametersAfterOkAreWhatTheNextBuildRuns) {
    start();
    const std::string tools =
        (fs::path(QUILLANE_DATA_DIR).parent_path() / "tests" / "tools").string();
    // The expected command is built from the folder typed on the Path page, the typed options and
    // the quoted resource file.
    const std::string pilrcLine = tools + "/pilrc -allowEditID \"Hello.rcp\"";
    withOptions([&](TfSetup& setup) {
        showPage(setup, "Path");
        type(setup, "pathPILRC", tools);
        type(setup, "pathGCC", tools);
        click(setup, "pathUSE");
        showPage(setup, "pilrc");
        type(setup, "ePilrc", "-allowEditID");
        // The preview label follows the typing, before OK is pressed.
        EXPECT_EQ(setup.findChild<QLabel*>("lPilrcOut")->text().toStdString(), pilrcLine);
        click(setup, "bOK");
    });
    EXPECT_EQ(session->settings().compiler.pilrc, "-allowEditID");
    EXPECT_EQ(session->settingsFile().readString("Compiler", "Pilrc", ""), "-allowEditID");

    command("mBuild");
    const std::vector<std::string> lines = session->outputWindow().lines();
    const auto pilrc = std::find(lines.begin(), lines.end(), "--- " + pilrcLine);
    // Ends the test if the line is missing, since stepping past the end iterator below would be
    // undefined.
    ASSERT_NE(pilrc, lines.end());
    // Without -q the stand-in pilrc prints its banner: it was started with the new options.
    ASSERT_NE(pilrc + 1, lines.end());
    EXPECT_EQ(pilrc[1], "PilRC v2.9 patch release 10");
}

TEST_F(EnvironmentOptionsTest, CancelUndoesTheChangesThatTookEffectAtOnce) {
    start();
    ASSERT_TRUE(session->editorWindow().OpenFile(nullptr, (dir / "Hello" / "Hello.c").string()));
    TEditor* editor = session->editorWindow().activeEditor();
    ASSERT_TRUE(editor);
    const std::string before = settingsBytes();
    // A copy, not a reference, so it keeps the values from before the dialog while the session's
    // own settings change.
    const Settings running = session->settings();
    ASSERT_TRUE(editor->model().insertMode());

    withOptions([&](TfSetup& setup) {
        showPage(setup, "Editor");
        click(setup, "cbInsert");
        type(setup, "eTabSize", "8");
        // These checks run with the dialog still open and show that there is something for Cancel
        // to undo.
        EXPECT_FALSE(editor->model().insertMode());
        EXPECT_EQ(editor->model().tabSize(), 8);
        EXPECT_FALSE(session->settings().editor.insertMode);
        showPage(setup, "Display");
        click(setup, "isColor");
        EXPECT_FALSE(session->settings().display.isColor);
        showPage(setup, "pilrc");
        type(setup, "ePilrc", "-allowEditID");
        click(setup, "bCancel");
    });
    EXPECT_TRUE(editor->model().insertMode());
    EXPECT_EQ(editor->model().tabSize(), running.editor.tabSize);
    EXPECT_EQ(session->settings(), running);
    EXPECT_EQ(settingsBytes(), before);
}

TEST_F(EnvironmentOptionsTest, ApplyWritesTheFileAndTheWindowsFollow) {
    start();
    withOptions([&](TfSetup& setup) {
        EXPECT_FALSE(setup.applyButton()->isEnabled());
        showPage(setup, "Options");
        click(setup, "cExpand");
        showPage(setup, "Tools");
        type(setup, "ePath3", "/bin/true");
        type(setup, "eCapt3", "Truth");
        click(setup, "bApply");
        // Apply goes grey again once the changes are written, and the dialog stays open.
        EXPECT_FALSE(setup.applyButton()->isEnabled());
        EXPECT_TRUE(setup.isVisible());
        // Cancel closes the dialog here without taking back what Apply has already written.
        click(setup, "bCancel");
    });
    // The switch was on, so one click stores it as "0".
    EXPECT_EQ(session->settingsFile().readString("Display", "Expand", ""), "0");
    EXPECT_EQ(session->settingsFile().readString("Tools", "Capt3", ""), "Truth");
    EXPECT_FALSE(session->settings().display.expand);
    EXPECT_EQ(session->mainWindow().action("mTool3")->text(), "Truth");
}

} // namespace
} // namespace quillane::ui
