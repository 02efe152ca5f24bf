/*
 * Drives builds of the sample project through the main window's commands and checks what the user
 * is left with: output lines, error list, button states and the state of the Output window. A
 * build command returns when the build has ended or been stopped, so whatever must happen during
 * it is set up beforehand, as a WhileRunning watcher or a queued single shot. The assertions that
 * follow then see a settled window.
 */
#include "ui/pipeline/BuildController.h"

#include "core/pipeline/StopFlag.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFixtures.h"
#include "core/project/Sections.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/SampleBuildTest.h"
#include "ui/pipeline/TfCommand.h"
#include "ui/pipeline/TfRes.h"
#include "ui/shell/TfMain.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const std::string& Tools = StandInTools;

// Runs `check` at every turn of the event loop while a build runs, until it says done.
class WhileRunning {
public:
    // The callback captures this, so the object has to stay where it was built. A zero interval
    // fires whenever the event loop turns, which happens while a build pumps events. timer_ is
    // declared after check_ and so is destroyed first, leaving no tick that could call a destroyed
    // function.
    explicit WhileRunning(std::function<bool()> check) : check_(std::move(check)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (check_())
                timer_.stop();
        });
        timer_.start(0);
    }

private:
    std::function<bool()> check_;
    QTimer timer_;
};

class BuildControllerTest : public SampleBuildTest {
protected:
    // A unit needs both halves: the node under the units section and a source file of the same
    // name in the project directory, where the compiler looks for it.
    void addUnit(const std::string& name, const std::string& source) {
        project.tree.section(SectionUnits).addChild(name);
        test::WriteFile(dir / name, source);
    }
    // The result of the lookup is dereferenced unchecked, so the name has to be one
    // FindMainCommand knows.
    void press(std::string_view name) { main.runCommand(*FindMainCommand(name)); }
    bool enabled(std::string_view name) { return main.action(name)->isEnabled(); }
    std::string tool(const std::string& line) { return "--- " + Tools + "/" + line; }
};

TEST_F(BuildControllerTest, StopDuringTheFirstOfThreeCompilesSkipsTheRest) {
    project.tree.section(SectionUnits).clearChildren();
    addUnit("first.c", "SLOW_COMPILE\n");
    addUnit("second.c", "int Second;\n");
    addUnit("third.c", "int Third;\n");
    EXPECT_TRUE(enabled("mBuild"));
    EXPECT_FALSE(enabled("bStop"));

    bool stopWasEnabled = false;
    // The stop is pressed once the compiler's own line is on screen, which proves that the first
    // child is running. Pressing earlier could stop the build before anything had started.
    WhileRunning user([&] {
        if (!output->text()->toPlainText().contains("first.c: compiling slowly"))
            return false;
        stopWasEnabled = enabled("bStop");
        press("bStop");
        return true;
    });
    press("mCompileUnits");

    EXPECT_TRUE(stopWasEnabled);
    // The command lines of second.c and third.c are absent, so neither compile was begun after the
    // stop.
    EXPECT_EQ(output->lines(),
              (Lines{tool("m68k-palmos-coff-gcc -O1 -c \"first.c\" -o \"first.o\""),
                     "first.c: compiling slowly", "--- Done ---"}));
    // The slow compiler still runs: the button stays for the second press that ends it.
    EXPECT_TRUE(enabled("bStop"));
    press("bStop");
    EXPECT_FALSE(enabled("bStop"));
    EXPECT_FALSE(main.isBusy());
}

TEST_F(BuildControllerTest, BuildWithErrorsListsThemAndJumpsToTheFirstLine) {
    addUnit("util.c", "int Util(void) {\n    SYNTAX_ERROR\n}\n");
    std::vector<std::pair<std::string, int>> opened;
    // Replaces the jump to a source line with a recording, so the test sees which path and line
    // the error list asked for.
    controller->errors().setLineOpener([&](const std::string& path, int line) {
        opened.emplace_back(path, line);
        return true;
    });
    std::vector<bool> finished;
    controller->setFinishedHandler([&](bool noErrors, const std::string&, const std::string&) {
        finished.push_back(noErrors);
    });

    press("mBuild");

    const Lines entries = controller->errors().list().entries();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0], "util.c: In function `PilotMain':");
    EXPECT_EQ(entries[1], "util.c:2: parse error before `SYNTAX_ERROR'");
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, int>>{
                          {fs::canonical(dir / "util.c").string(), 2}}));
    EXPECT_EQ(finished, std::vector<bool>{false});
    // The Output window ends with the list as --build prints it.
    const Lines lines = output->lines();
    auto done = std::find(lines.begin(), lines.end(), "--- Done ---");
    ASSERT_NE(done, lines.end());
    Lines closing(done + 1, lines.end());
    // Guards the range below, which reads entries.size() elements after the heading. With 2
    // entries, closing needs at least 3 lines.
    ASSERT_GT(closing.size(), entries.size());
    EXPECT_EQ(closing.front(), "--- Errors ---");
    EXPECT_EQ(Lines(closing.begin() + 1, closing.begin() + 1 + static_cast<long>(entries.size())),
              entries);
    EXPECT_EQ(closing.back(), "build-prc exited with status 1");
    EXPECT_TRUE(fs::exists(dir / "Hello.rcp"));
}

// One message that says where the program's directory is set, not one per step.
TEST_F(BuildControllerTest, MissingToolStopsTheBuildWithOneMessage) {
    // The setting holds a directory; the program name is appended to it, so the message is
    // expected to name no-pilrc-here/pilrc.
    settings.path.pilrc = (dir / "no-pilrc-here").string();
    press("mBuild");
    ASSERT_EQ(reporter.plainMessages.size(), 1u);
    EXPECT_NE(reporter.plainMessages[0].find((dir / "no-pilrc-here" / "pilrc").string()),
              std::string::npos);
    EXPECT_NE(reporter.plainMessages[0].find(
                  "\"PilRC Path:\" on the Path page of Environment Options (Tools menu)"),
              std::string::npos);
    const Lines lines = output->lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(Lines(lines.end() - 4, lines.end()),
              (Lines{" Unable to create Process", "--- Done ---", "--- Errors ---",
                     "pilrc could not be started"}));
    // With no object file left behind, the build did not go on to compile after pilrc failed to
    // start.
    EXPECT_FALSE(fs::exists(dir / "Hello.o"));
    EXPECT_FALSE(main.isBusy());
    EXPECT_FALSE(enabled("bStop"));
}

// A build that succeeded gives the Output window its state back; one that failed leaves it
// open on the errors (compiling resources fails once the script is gone).
TEST_F(BuildControllerTest,
       MinimisedOutputWindowIsShownWhileBuildingAndMinimisedAgainAfterSuccess) {
    // Generates Hello.rcp first, because the resource step in the loop reads it. The successful
    // round has to come before the failing one, since the script is deleted there and not written
    // again.
    controller->buildProject(BuildGenerate);
    for (bool scriptThere : {true, false}) {
        outputWindow->showMinimized();
        bool shownNormally = false;
        bool busy = false;
        // Returning false keeps the watcher sampling until the end of the round. The flags latch,
        // so one sighting during the build is enough even though both states are reset by the time
        // it returns.
        WhileRunning user([&] {
            shownNormally = shownNormally || !outputWindow->isMinimized();
            busy = busy || main.isBusy();
            return false;
        });
        if (!scriptThere)
            fs::remove(dir / "Hello.rcp");
        controller->buildProject(BuildResources);
        EXPECT_TRUE(shownNormally);
        EXPECT_TRUE(busy);
        EXPECT_EQ(outputWindow->isMinimized(), scriptThere)
            << output->text()->toPlainText().toStdString();
        EXPECT_FALSE(main.isBusy());
    }
}

TEST_F(BuildControllerTest, RunDialogRunsItsCommandIntoTheOutputAsItStands) {
    output->appendLine("kept");
    // Must be called before the key event is sent: the dialog is modal, so sendEvent returns after
    // it has closed, and the queued shot runs inside the dialog's own loop. A null text leaves the
    // field as the dialog filled it, which differs from setting an empty one.
    auto answer = [](const QString& text, bool accept) {
        QTimer::singleShot(0, [text, accept] {
            auto* dialog = qobject_cast<TfCommand*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Run...");
            if (!text.isNull())
                dialog->commandField()->setText(text);
            accept ? dialog->accept() : dialog->reject();
        });
    };
    QKeyEvent shiftEscape(QEvent::KeyPress, Qt::Key_Escape, Qt::ShiftModifier);

    answer("sh -c \"echo ran\"", true);
    QApplication::sendEvent(output->text(), &shiftEscape);
    EXPECT_EQ(output->lines(), (Lines{"kept", "ran"}));

    QString kept;
    // Queued ahead of the answer that rejects the dialog, so the field is read while the dialog is
    // still open. It shows that the previous command is offered again.
    QTimer::singleShot(0, [&] {
        kept = qobject_cast<TfCommand*>(QApplication::activeModalWidget())->commandField()->text();
    });
    answer({}, false);
    QApplication::sendEvent(output->text(), &shiftEscape);
    EXPECT_EQ(kept, "sh -c \"echo ran\"");
    EXPECT_EQ(output->lines(), (Lines{"kept", "ran"}));
    EXPECT_FALSE(enabled("bStop"));
}

// gcc quotes names with UTF-8 quotation marks; the Output window shows them as printed.
TEST_F(BuildControllerTest, ToolOutputIsShownInTheSystemEncoding) {
    // The bytes E2 80 98 have to become the single character U+2018, and E2 80 99 U+2019. The test
    // does not turn the event loop, so flush() comes before the widget is read.
    output->appendLine("main.c:3: error: \xe2\x80\x98x\xe2\x80\x99 undeclared");
    output->flush();
    EXPECT_TRUE(output->text()->toPlainText().contains(QStringLiteral("\u2018x\u2019 undeclared")));
}

} // namespace
} // namespace quillane::ui
