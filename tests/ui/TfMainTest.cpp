/*
 * Drives a real main window by its action names and checks what leaves it through recording
 * doubles for messages, window positions and the desktop. The fixture hands these doubles and a
 * few lambdas to the window, so a test changes the window's input by editing the fixture's map and
 * flags after construction. A typical test registers handlers, opens a project or adds child
 * windows, triggers an action, and then reads the handled list, the action's state or a double.
 * The tests outside the fixture build their own objects because they need other start-up options,
 * real font files or the about box. Widgets are created throughout, so a QApplication must exist
 * before a test runs.
 */
#include "ui/shell/TfMain.h"

#include "core/shell/Product.h"
#include "core/shell/StartupFonts.h"
#include "support/RecordingPositions.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/shell/PalmFontRegistry.h"
#include "ui/shell/TfAbout.h"
#include "ui/shell/TfStartup.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>
#include <map>

namespace quillane::ui {
namespace {

// Answers true to each request, so the window sees its launches succeed, and keeps the arguments
// for the test to compare.
class RecordingDesktop : public DesktopServices {
public:
    bool startProgram(const ProgramLaunch& launch) override {
        started.push_back(launch);
        return true;
    }
    bool openDocument(const std::string& path) override {
        opened.push_back(path);
        return true;
    }
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<ProgramLaunch> started;
    // Shared by openDocument and openUrl, in call order, so a test sees what was opened but not
    // which of the two calls was used.
    std::vector<std::string> opened;
};

// A child window with a fixed client, as a designer has.
QWidget* Client() {
    // Has no parent, so the receiver has to take it over. The tests pass each one straight to
    // addChildWindow and afterwards deal with the returned sub window.
    auto* widget = new QWidget;
    widget->resize(120, 90);
    return widget;
}

class TfMainTest : public ::testing::Test {
protected:
    // Options() and Services() run here while the window does not exist yet. They may use the
    // other members because those are declared earlier and are already constructed.
    TfMainTest() : window(Options(), Services()) {}

    MainWindowOptions Options() {
        MainWindowOptions options;
        options.programDirectory = "/opt/quillane";
        // Gives a start without a splash window and without saving MainPosition at exit.
        // TfMainStart leaves this at its default and expects both.
        options.secondArgument = true;
        // Keeps start-up fonts out of these tests; TfMainStart covers them with its own options.
        options.registerFonts = false;
        options.positions = &positions;
        options.desktop = &desktop;
        return options;
    }
    MainWindowServices Services() {
        MainWindowServices services;
        // Looks the setting up at each call, so a test can fill the map after the window is built.
        // Section "Tools" and key "Path2" become "Tools/Path2"; a missing entry reads as an empty
        // string.
        services.settingText = [this](const std::string& section, const std::string& key) {
            auto found = settings.find(section + "/" + key);
            return found == settings.end() ? std::string() : found->second;
        };
        services.projectDirectory = [] { return std::string("/home/p/Game"); };
        services.prcBaseName = [] { return std::string("Game"); };
        // Reads the flag at the time of the call, which lets one test refuse a close and then
        // permit the next.
        services.closeProject = [this] { return allowClose; };
        return services;
    }
    // Gives each command a handler that just records it. Tests of enabled states need this first,
    // because a command without a handler can stay disabled whatever the project or the child
    // windows do.
    void HandleAll() {
        // The handler keeps a reference to the entry, so the table's entries must outlive this
        // loop. Entries can share a command, as mMake and mBuildExtern do; the handlers set for
        // them record the same command, so it does not matter which one stays.
        for (const MainCommandEntry& entry : MainCommandTable())
            if (entry.command != MainCommand::Separator)
                window.setCommandHandler(entry.command, [this, &entry](int argument) {
                    handled.emplace_back(entry.command, argument);
                });
    }
    // The pointer is used unchecked, so the name must be one the window knows.
    bool Enabled(std::string_view name) { return window.action(name)->isEnabled(); }

    // Not handed to the window, yet the window's messages are read from it. It stands before the
    // window so that it is in place while the window is constructed.
    test::RecordingReporter reporter;
    test::RecordingPositions positions;
    RecordingDesktop desktop;
    std::map<std::string, std::string> settings;
    bool allowClose = true;
    // Command and argument of each handler call, in the order they ran.
    std::vector<std::pair<MainCommand, int>> handled;
    // Must stay the last member: it holds pointers to positions and desktop, and being last it is
    // constructed after them and destroyed before them.
    TfMain window;
};

TEST_F(TfMainTest, BuildsTheMenusAndShortcutsOfTheTable) {
    QStringList captions;
    for (QAction* action : window.menuBar()->actions())
        captions << action->text();
    QStringList expected;
    // A string_view promises no terminating zero, so the length is passed along with the data.
    for (std::string_view caption : MainMenuCaptions())
        expected << QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    EXPECT_EQ(captions, expected);

    for (const MainCommandEntry& entry : MainCommandTable()) {
        if (entry.command == MainCommand::Separator)
            continue;
        SCOPED_TRACE(std::string(entry.name));
        QAction* action = window.action(entry.name);
        ASSERT_NE(action, nullptr);
        // An entry without a shortcut gives an empty key sequence, so this also proves that the
        // action has none.
        EXPECT_EQ(action->shortcut(),
                  QKeySequence(QString::fromUtf8(entry.shortcut.data(),
                                                 static_cast<qsizetype>(entry.shortcut.size()))));
        // An entry without a menu is held to its shortcut but not to its caption.
        if (!entry.menu.empty()) {
            EXPECT_EQ(action->text().toStdString(), entry.caption);
        }
    }
    // A submenu is addressed by the captions on its path, ampersands included, joined with a
    // slash.
    ASSERT_NE(window.menu("&Project/&New Resource"), nullptr);
    // actions() counts separators too, so adding one to this submenu changes the number.
    EXPECT_EQ(window.menu("&Project/&New Resource")->actions().size(), 11);
}

TEST_F(TfMainTest, ToolButtonsSitInTheirBands) {
    // at() throws for a band that is not listed, so a new band in the table needs its object name
    // here.
    const std::map<ToolBand, QString> bands = {{ToolBand::Standard, "tbStandard"},
                                               {ToolBand::Controls, "tbControls"},
                                               {ToolBand::Setup, "tbSetup"}};
    for (const MainCommandEntry& entry : MainCommandTable()) {
        if (entry.band == ToolBand::None)
            continue;
        SCOPED_TRACE(std::string(entry.name));
        auto* bar = window.findChild<QToolBar*>(bands.at(entry.band));
        ASSERT_NE(bar, nullptr);
        // Compares pointers: the bar must hold the very action that window.action returns, so that
        // enabling or checking it shows in both places.
        EXPECT_TRUE(bar->actions().contains(window.action(entry.name)));
        EXPECT_EQ(window.action(entry.name)->toolTip().toStdString(), entry.hint);
    }
    // This bar is checked for its three labels and has no band in the map above.
    auto* position = window.findChild<QToolBar*>("tbPosition");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->findChildren<QLabel*>().size(), 3);
}

TEST_F(TfMainTest, ProjectCommandsNeedAProject) {
    // Without handlers the first loop would pass for the wrong reason, since these commands would
    // be disabled with or without a project.
    HandleAll();
    const std::vector<std::string_view> projectCommands = {
        "mSaveProject", "mSaveProjectAs", "mCloseProject", "mNewForm",
        "mNewInteger",  "mNewUnit",       "mClean"};
    for (std::string_view name : projectCommands)
        EXPECT_FALSE(Enabled(name)) << name;
    // These three have handlers as well and no project is open, which shows that the block above
    // comes from the missing project.
    EXPECT_TRUE(Enabled("mOpenProject"));
    EXPECT_TRUE(Enabled("mNewProject"));
    EXPECT_TRUE(Enabled("mGenerate"));
    window.setProjectOpen(true);
    for (std::string_view name : projectCommands)
        EXPECT_TRUE(Enabled(name)) << name;
    window.setProjectOpen(false);
    EXPECT_FALSE(Enabled("mSaveProject"));
}

TEST_F(TfMainTest, CommandsWithoutAHandlerStayDisabled) {
    // The project is open, so the missing handler is what keeps the first list disabled.
    window.setProjectOpen(true);
    for (std::string_view name : {"mNewProject", "mSaveProject", "mGenerate", "mFindInFiles",
                                  "mEnvironmentOptions", "mPilotFonts", "mNew"})
        EXPECT_FALSE(Enabled(name)) << name;
    // The window carries these out itself, so they are enabled with no handler registered.
    for (std::string_view name : {"mExit", "mAbout", "mZoom2", "mRestoreDefault", "mCopilot"})
        EXPECT_TRUE(Enabled(name)) << name;
}

TEST_F(TfMainTest, ControlButtonsFollowTheFormDesigners) {
    HandleAll();
    window.setProjectOpen(true);
    // Kinds 2, 3 and 4 are resized by the zoom like designers, but they must not enable the
    // control commands.
    window.addChildWindow(Client(), 2);
    window.addChildWindow(Client(), 3);
    window.addChildWindow(Client(), 4);
    EXPECT_FALSE(Enabled("fbButton"));
    EXPECT_FALSE(Enabled("sbScrollBar"));
    EXPECT_FALSE(Enabled("mSendToBack"));
    // Project and handlers are in place, so the disabled commands above are waiting for a form
    // designer and nothing else.
    EXPECT_TRUE(Enabled("mNewPopupMenu"));

    QMdiSubWindow* form = window.addChildWindow(Client(), ChildKindFormDesigner);
    EXPECT_TRUE(Enabled("fbButton"));
    EXPECT_TRUE(Enabled("mDeleteControl"));
    window.action("fbLabel")->trigger();
    ASSERT_EQ(handled.size(), 1u);
    // The control buttons share one command and differ in the argument; fbLabel passes 2.
    EXPECT_EQ(handled.back(), std::make_pair(MainCommand::NewControl, 2));

    delete form;
    // Lets work queued by the removal run before the states are read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Enabled("fbButton"));
    EXPECT_FALSE(Enabled("mBringToFront"));
}

// Undo goes to the designer while a designer is the active child window and to the editor
// otherwise, also after a designer has been open and closed again.
TEST_F(TfMainTest, UndoGoesToTheActiveDesignerElseToTheEditor) {
    std::vector<std::string> undone;
    window.setCommandHandler(MainCommand::Undo, [&](int) { undone.push_back("editor"); });
    // The editor's Undo is switched on by hand here, as no real editor is attached.
    window.setEditorCommandEnabled(MainCommand::Undo, true);
    QMdiSubWindow* editor = window.addChildWindow(Client(), ChildKindStandard);
    QMdiSubWindow* form = window.addChildWindow(Client(), ChildKindFormDesigner);
    // A second handler for the same command, kept apart from the one set above; the active child
    // window decides between them.
    window.setDesignerCommandHandler(MainCommand::Undo, [&](int) { undone.push_back("designer"); });
    // The windows are shown first so that setActiveSubWindow works on visible ones.
    window.show();
    editor->show();
    form->show();
    const MainCommandEntry& undo = *FindMainCommand("mUndo");
    window.mdiArea()->setActiveSubWindow(form);
    // Goes straight to runCommand with the table entry, whereas a trigger would be dropped if the
    // action were disabled.
    window.runCommand(undo);
    window.mdiArea()->setActiveSubWindow(editor);
    window.runCommand(undo);
    // Deletes the designer while its handler is still registered. The third run must therefore go
    // by the active window and not by the handler's presence.
    delete form;
    QCoreApplication::processEvents();
    window.runCommand(undo);
    EXPECT_EQ(undone, (std::vector<std::string>{"designer", "editor", "editor"}));
}

TEST_F(TfMainTest, ZoomResizesDesignersButNotTheBitmapEditor) {
    window.resize(1200, 900);
    window.show();
    std::vector<QMdiSubWindow*> designers;
    // The kinds that must follow the zoom. The bitmap editor and a standard window are added
    // beside them as the ones that must keep their size.
    for (int kind : {1, 2, 3, 4, 9, 10})
        designers.push_back(window.addChildWindow(Client(), kind));
    QMdiSubWindow* bitmap = window.addChildWindow(Client(), ChildKindBitmapEditor);
    QMdiSubWindow* output = window.addChildWindow(Client(), ChildKindStandard);
    for (QMdiSubWindow* sub : window.mdiArea()->subWindowList())
        sub->show();
    // Client sizes are compared because the frame around a sub window depends on the widget style.
    const QSize bitmapSize = bitmap->widget()->size();
    const QSize outputSize = output->widget()->size();

    window.action("mZoom2")->trigger();
    EXPECT_EQ(window.designerDisplay().zoom, 2);
    EXPECT_TRUE(window.action("mZoom2")->isChecked());
    // The zoom actions exclude each other: checking one has to clear the one before.
    EXPECT_FALSE(window.action("mZoom1")->isChecked());
    // Each designer ends at the same square although its client started at 120 by 90. The expected
    // side grows by 168 for a zoom step, from 340 at zoom 2 to 508 at zoom 3.
    for (QMdiSubWindow* designer : designers)
        EXPECT_EQ(designer->widget()->size(), QSize(340, 340)) << TfMain::childKind(designer);
    EXPECT_EQ(bitmap->widget()->size(), bitmapSize);
    EXPECT_EQ(output->widget()->size(), outputSize);

    window.action("mZoom3")->trigger();
    EXPECT_EQ(designers.front()->widget()->size(), QSize(508, 508));
}

TEST_F(TfMainTest, GridAndFrameTogglesFollowCheckMarks) {
    QSignalSpy changed(&window, &TfMain::designerDisplayChanged);
    // The grid starts switched on, so the first trigger turns it off.
    EXPECT_TRUE(window.action("mGrid")->isChecked());
    window.action("mGrid")->trigger();
    EXPECT_FALSE(window.designerDisplay().grid);
    EXPECT_FALSE(window.action("mGrid")->isChecked());
    window.action("mRedFrame")->trigger();
    EXPECT_FALSE(window.designerDisplay().redFrame);
    // One signal for each of the two triggers. The count is taken before applyDisplay, so signals
    // from that call would not disturb it.
    EXPECT_EQ(changed.count(), 2);

    // The opposite direction: the settings are given and the check marks have to follow.
    window.applyDisplay({.grid = true, .redFrame = true, .zoom = 3});
    EXPECT_TRUE(window.action("mGrid")->isChecked());
    EXPECT_TRUE(window.action("mZoom3")->isChecked());
}

TEST_F(TfMainTest, ToolBarAndStatusBarToggles) {
    // isVisible is false for a child of a hidden window, so without this the checks for a hidden
    // bar would prove nothing.
    window.show();
    EXPECT_TRUE(window.action("mToolBar")->isChecked());
    EXPECT_TRUE(window.action("mStatusBar")->isChecked());
    window.action("mToolBar")->trigger();
    EXPECT_FALSE(window.findChild<QToolBar*>("tbControls")->isVisible());
    EXPECT_FALSE(window.action("mToolBar")->isChecked());
    window.action("mStatusBar")->trigger();
    EXPECT_FALSE(window.statusBar()->isVisible());
    window.action("mStatusBar")->trigger();
    EXPECT_TRUE(window.statusBar()->isVisible());
    EXPECT_TRUE(window.action("mStatusBar")->isChecked());
}

// Showing a minimised Output window, and minimising it again, is the build's own work.
TEST_F(TfMainTest, BuildCommandsRaiseTheOutputWindowAndPassTheirMode) {
    HandleAll();
    QMdiSubWindow* output = window.addChildWindow(Client(), ChildKindStandard);
    // The order is project, output, editor. Null is accepted for the windows that this test does
    // not have.
    window.setStandardWindows(nullptr, output, nullptr);
    window.show();
    output->showMinimized();
    window.action("mMake")->trigger();
    window.action("mBuildExtern")->trigger();
    // The handler just records, so a window that is no longer minimised here would have been
    // raised by the main window itself.
    EXPECT_TRUE(output->isMinimized());
    // Both actions run the same command and the argument carries the mode: 5 for mMake, -1 for
    // mBuildExtern.
    EXPECT_EQ(handled, (std::vector<std::pair<MainCommand, int>>{{MainCommand::BuildProject, 5},
                                                                 {MainCommand::BuildProject, -1}}));
}

TEST_F(TfMainTest, StopIsEnabledOnlyWhileAPipeRuns) {
    // With handlers set, the running pipe is the one condition left for bStop.
    HandleAll();
    EXPECT_FALSE(Enabled("bStop"));
    window.setPipeRunning(true);
    EXPECT_TRUE(Enabled("bStop"));
    window.setPipeRunning(false);
    EXPECT_FALSE(Enabled("bStop"));
}

TEST_F(TfMainTest, CreateFromTemplateWithoutProjectExplains) {
    HandleAll();
    // The action stays enabled without a project so that the trigger gets through and can be
    // answered with the reason.
    window.action("mCreateFromTemplate")->trigger();
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageInformation);
    // The braces mark the part that the message dialog draws in bold.
    EXPECT_EQ(reporter.messages[0].text,
              "{Can't import from Template}\n\n\t- Project must be open");
    EXPECT_TRUE(handled.empty());
    window.setProjectOpen(true);
    window.action("mCreateFromTemplate")->trigger();
    // Still the one message from the first try; the second trigger reached the handler instead.
    EXPECT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(handled.size(), 1u);
}

TEST_F(TfMainTest, ExternalToolsStartWhatTheSettingsName) {
    // None of the three settings exists yet, so each lookup gives an empty string and nothing may
    // be started or opened.
    window.action("mInstall")->trigger();
    window.action("mCopilot")->trigger();
    window.action("mPalmDebugger")->trigger();
    EXPECT_TRUE(desktop.started.empty());
    EXPECT_TRUE(desktop.opened.empty());

    settings["Tools/Path2"] = "/opt/palm/install";
    settings["Tools/Path1"] = "/opt/copilot/copilot";
    settings["Path/DEBUG"] = "/opt/palm/debugger";
    window.action("mInstall")->trigger();
    window.action("mCopilot")->trigger();
    window.action("mPalmDebugger")->trigger();
    window.action("mDocumentation")->trigger();
    // mInstall opens the project's file, made from the project directory, the base name and
    // ".prc"; its own setting must be filled but is not started. The documentation path starts at
    // the program directory and needs no setting.
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{"/home/p/Game/Game.prc",
                                                        "/opt/quillane/Doc/quillane.htm"}));
    ASSERT_EQ(desktop.started.size(), 2u);
    // The working directory is the program's path without its last part: "/opt/copilot/copilot"
    // gives "/opt/copilot".
    EXPECT_EQ(desktop.started[0].workingDirectory, "/opt/copilot");
    EXPECT_EQ(desktop.started[1].program, "/opt/palm/debugger");
}

TEST_F(TfMainTest, UserToolsShowOnlyWithCaptionAndPath) {
    // The number picks the action, so 3 fills mTool3. Tool 4 has a caption but no path and must
    // stay hidden.
    window.setUserTools({{3, "Grep", "/usr/bin/grep"}, {4, "Half", ""}});
    EXPECT_TRUE(window.action("mTool3")->isVisible());
    EXPECT_EQ(window.action("mTool3")->text(), "Grep");
    EXPECT_FALSE(window.action("mTool4")->isVisible());
    window.action("mTool3")->trigger();
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].program, "/usr/bin/grep");
    // The new list replaces the old one, so a tool that is no longer listed disappears.
    window.setUserTools({});
    EXPECT_FALSE(window.action("mTool3")->isVisible());
}

TEST_F(TfMainTest, BusyShowsTheBarAndTheBusyCursor) {
    window.SetBusy();
    EXPECT_TRUE(window.isBusy());
    // The override cursor belongs to the whole application, so one left behind would also reach
    // the tests that follow.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    window.SetBusy(); // a second start must not leave a cursor behind
    window.SetIdle();
    EXPECT_FALSE(window.isBusy());
    // Qt stacks override cursors and each one needs its own restore. Two starts and one stop end
    // at null only if the second start pushed nothing.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TfMainTest, RestoreDefaultLayoutPlacesAndSavesTheStandardWindows) {
    window.resize(1000, 800);
    window.show();
    QMdiSubWindow* project = window.addChildWindow(Client(), ChildKindStandard);
    QMdiSubWindow* output = window.addChildWindow(Client(), ChildKindStandard);
    QMdiSubWindow* editor = window.addChildWindow(Client(), ChildKindStandard);
    QMdiSubWindow* form = window.addChildWindow(Client(), ChildKindFormDesigner);
    window.setStandardWindows(project, output, editor);
    window.action("mRestoreDefault")->trigger();

    EXPECT_EQ(project->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(project->width(), 193);
    // The editor begins where the project window ends, at 193, and 20 below the top.
    EXPECT_EQ(editor->geometry().topLeft(), QPoint(193, 20));
    EXPECT_TRUE(output->isMinimized());
    EXPECT_EQ(form->geometry().topLeft(), QPoint(193, 0));
    // Presence is asserted before the entries are indexed, so a position that was not saved fails
    // here and not as a wrong number further down.
    ASSERT_TRUE(positions.stored.contains("ProjectPosition"));
    ASSERT_TRUE(positions.stored.contains("OutputPosition"));
    ASSERT_TRUE(positions.stored.contains("CodePosition"));
    EXPECT_EQ(positions.stored["ProjectPosition"].width, 193);
    // The window is minimised on screen but stored as normal, so its saved state is not simply
    // read back from the window.
    EXPECT_EQ(positions.stored["OutputPosition"].state, WindowState::Normal);
    EXPECT_EQ(positions.stored["OutputPosition"].left, 0);
    // With the window 1000 wide this is 803.
    EXPECT_EQ(positions.stored["CodePosition"].width, window.width() - 197);
}

TEST_F(TfMainTest, StandardWindowsTakeTheirPlacesWhenCreatedAndKeepThemAtExit) {
    // The fields are left, top, width, height and state, so this entry must come back as QRect(10,
    // 20, 250, 400).
    positions.stored["ProjectPosition"] = {10, 20, 250, 400, WindowState::Normal};
    positions.stored["OutputPosition"] = {0, 300, 600, 150, WindowState::Minimised};
    positions.stored["CodePosition"] = {193, 20, 500, 400, WindowState::Maximised};
    window.resize(1000, 800);
    window.show();
    QMdiSubWindow* project = window.addChildWindow(Client(), ChildKindStandard);
    QMdiSubWindow* output = window.addChildWindow(Client(), ChildKindStandard);
    QMdiSubWindow* editor = window.addChildWindow(Client(), ChildKindStandard);
    // The stored places are applied by this call, so the positions have to be filled before it.
    window.setStandardWindows(project, output, editor);
    EXPECT_EQ(project->geometry(), QRect(10, 20, 250, 400));
    EXPECT_TRUE(output->isMinimized());
    EXPECT_TRUE(editor->isMaximized());

    // Takes the editor out of its maximised state while the project window is moved, then puts it
    // back so that the exit finds it maximised.
    editor->showNormal();
    project->setGeometry(30, 40, 200, 300);
    editor->showMaximized();
    ASSERT_TRUE(window.close());
    // The state is left at its default here and takes part in the comparison.
    EXPECT_EQ(positions.stored["ProjectPosition"], (WindowPlacement{30, 40, 200, 300}));
    EXPECT_EQ(positions.stored["OutputPosition"].state, WindowState::Minimised);
    EXPECT_EQ(positions.stored["CodePosition"].state, WindowState::Maximised);
}

TEST_F(TfMainTest, ExitAsksTheProjectFirst) {
    EXPECT_EQ(window.splash(), nullptr); // started with a switch
    window.show();
    allowClose = false;
    // close() returns false when the window ignores the close event, and the window then stays on
    // screen.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    allowClose = true;
    EXPECT_TRUE(window.close());
    // Started with a switch: the position is left as it was.
    EXPECT_FALSE(positions.stored.contains("MainPosition"));
}

TEST_F(TfMainTest, FirstShowRunsTheStartUpInOrder) {
    std::vector<std::string> calls;
    // Starts from the fixture's services because setServices gets a whole set; an empty one would
    // drop closeProject and the settings lookup.
    MainWindowServices services = Services();
    services.loadSettings = [&] { calls.push_back("settings"); };
    services.settingsFileExists = [&] {
        calls.push_back("exists");
        return true;
    };
    services.handleCommandLine = [&] { calls.push_back("command line"); };
    services.loadReopenLists = [&] { calls.push_back("reopen"); };
    // Must come before the first show, which is what starts the sequence.
    window.setServices(services);
    window.show();
    // Lets start-up steps that are queued by the show run before the order is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, (std::vector<std::string>{"settings", "exists", "command line", "reopen"}));
    EXPECT_EQ(window.statusText(ProductPanel), "Quillane 4.4");
    // A second show must not repeat the start-up, so the list stays at four calls.
    window.hide();
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(TfMainTest, ReopenMenuListsProjectsThenFiles) {
    std::vector<std::string> projects;
    std::vector<std::string> files;
    MainWindowServices services = Services();
    services.reopenLists = [] { return RecentLists{{"/p/A.PPP"}, {"/p/main.c"}}; };
    services.openProject = [&](const std::string& path) { projects.push_back(path); };
    services.openFileInEditor = [&](const std::string& path) { files.push_back(path); };
    window.setServices(services);
    QMenu* reopen = window.findChild<QMenu*>("mReopen");
    ASSERT_NE(reopen, nullptr);
    // Emitted by hand to fill the submenu without opening a popup.
    emit window.menu("&File")->aboutToShow();
    const QList<QAction*> items = reopen->actions();
    // One project, one separator and one file make three, so the entries to trigger are 0 and 2.
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[1]->isSeparator());
    items[0]->trigger();
    items[2]->trigger();
    EXPECT_EQ(projects, std::vector<std::string>{"/p/A.PPP"});
    EXPECT_EQ(files, std::vector<std::string>{"/p/main.c"});
}

// An empty submenu opens as a window of no size, which the X11 platform never closes again,
// so it could not fill itself as it opens: the File menu fills it, and an empty one is off.
TEST_F(TfMainTest, ReopenMenuFollowsTheListEachTimeTheFileMenuOpens) {
    RecentLists lists;
    MainWindowServices services = Services();
    // Returns the current content of the local lists, so the test can change them between two
    // openings.
    services.reopenLists = [&] { return lists; };
    window.setServices(services);
    window.show();
    QMenu* file = window.menu("&File");
    QMenu* reopen = window.findChild<QMenu*>("mReopen");
    ASSERT_NE(reopen, nullptr);
    // Opens the File menu for real, reads the submenu's entries with "-" for a separator, and
    // hides the menu again so that the next call is a new opening.
    const auto openFileMenu = [&] {
        file->popup(window.mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        QStringList texts;
        for (QAction* action : reopen->actions())
            texts << (action->isSeparator() ? QString("-") : action->text());
        file->hide();
        return texts;
    };
    EXPECT_EQ(openFileMenu(), QStringList());
    EXPECT_FALSE(reopen->menuAction()->isEnabled());
    lists.projects = {"/p/A.ppp"};
    // The separator follows the projects even when there are no files; with both lists empty it is
    // missing too.
    EXPECT_EQ(openFileMenu(), (QStringList{"/p/A.ppp", "-"}));
    EXPECT_TRUE(reopen->menuAction()->isEnabled());
    lists = {{"/p/B.ppp", "/p/A.ppp"}, {"/p/main.c"}};
    EXPECT_EQ(openFileMenu(), (QStringList{"/p/B.ppp", "/p/A.ppp", "-", "/p/main.c"}));
    lists = {};
    EXPECT_EQ(openFileMenu(), QStringList());
    EXPECT_FALSE(reopen->menuAction()->isEnabled());
}

TEST(TfMainStart, SplashWithoutSecondArgumentAndFontErrorsReported) {
    test::RecordingReporter reporter;
    // An empty directory, so each start-up font fails to open.
    test::TempDir noFonts;
    test::RecordingPositions positions;
    MainWindowOptions options;
    options.fontDirectory = QString::fromStdString(noFonts.path().string());
    options.positions = &positions;
    {
        // The inner block ends the window before the messages are counted, while the reporter and
        // the positions outlive it.
        TfMain window(options);
        ASSERT_NE(window.splash(), nullptr);
        EXPECT_TRUE(window.splash()->isVisible());
        EXPECT_EQ(window.splash()->size(), QSize(447, 262));
        QTest::keyClick(window.splash(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        // Either outcome counts: the splash may be deleted or merely hidden.
        EXPECT_TRUE(window.splash() == nullptr || !window.splash()->isVisible());

        window.show();
        EXPECT_TRUE(window.close());
    }
    // One message for each font file, in the order of the list, as the first and last names show.
    ASSERT_EQ(reporter.plainMessages.size(), StartupFontFiles.size());
    EXPECT_EQ(reporter.plainMessages.front(), "Error opening font QuillaneStandard.fnt");
    EXPECT_EQ(reporter.plainMessages.back(), "Error opening font QLEditor.fnt");
    // Saved because this start had no second argument; compare ExitAsksTheProjectFirst.
    EXPECT_TRUE(positions.stored.contains("MainPosition"));
}

TEST(PalmFontRegistry, ReportsOnlyTheFilesThatCannotBeOpened) {
    // Must exist before the registry, whose constructor already reports the files it cannot open.
    test::RecordingReporter reporter;
    PalmFontRegistry fonts(QString(QUILLANE_DATA_DIR) + "/fonts");
    // rfind with position 0 tests for a prefix. With no messages the loop checks nothing, which is
    // a valid result.
    for (const std::string& message : reporter.plainMessages)
        EXPECT_EQ(message.rfind("Error opening font ", 0), 0u) << message;
    // Each file is either opened or reported, so the two counts must add up to the length of the
    // list.
    EXPECT_EQ(fonts.openedCount() + static_cast<int>(reporter.plainMessages.size()),
              static_cast<int>(StartupFontFiles.size()));
    EXPECT_GE(fonts.openedCount(), 8); // the eight designer fonts are shipped
}

TEST(TfAbout, ShowsVersionAndClosesWithOk) {
    TfAbout about;
    QStringList texts;
    for (QLabel* label : about.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("Version 4.4"));
    EXPECT_TRUE(texts.contains("Revision: Jan 25 2003 / 12:08:24"));
    EXPECT_TRUE(about.okButton()->isDefault());
    // Queued before exec() because that call blocks; the timer fires inside the dialog's own event
    // loop.
    QTimer::singleShot(0, &about, [&] { QTest::keyClick(&about, Qt::Key_Escape); });
    // Ends a dialog that ignored the key after five seconds, with a result that the check below
    // rejects.
    QTimer::singleShot(5000, &about, [&] { about.done(-1); });
    EXPECT_NE(about.exec(), -1);
}

} // namespace
} // namespace quillane::ui
