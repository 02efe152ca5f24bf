/*
 * Decides which commands are enabled, carries out a chosen one and takes the main window through
 * start and close. Actions from menus and tool bars arrive at runCommand, which passes them to
 * runBuiltIn, a designer's handler or a general handler. The setters for handlers, services and
 * command state end in updateCommands, which applies the same two tests as runCommand, so what
 * looks enabled can also run. The first show queues firstShow, where settings and command line are
 * dealt with, and closeEvent can still refuse to close.
 */
#include "ui/shell/TfMain.h"

#include "core/shell/Messages.h"
#include "core/shell/Product.h"
#include "core/shell/WindowPositions.h"
#include "ui/shell/BusyPanel.h"
#include "ui/shell/FileDialogs.h"
#include "ui/shell/PalmFontRegistry.h"
#include "ui/shell/QtDesktopServices.h"
#include "ui/shell/Text.h"
#include "ui/shell/TfAbout.h"
#include "ui/shell/TfStartup.h"
#include "ui/shell/Utf8.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace quillane::ui {

namespace {
constexpr int BusyPeriodMs = 1000;

// Captions and patterns alternate between the bars; the text goes through DialogFilter before a Qt
// dialog gets it.
const char* OpenFileFilter = "C Source (*.C)|*.C|C++ Source (*.CPP)|*.CPP|C Header File "
                             "(*.H)|*.H|C++ Header File (*.HPP)|*.HPP|Resource File "
                             "(*.RCP)|*.RCP|All Files (*.*)|*.*";
const char* DocumentFilter = "Acrobat Reader|*.PDF";
const char* TemplateNeedsProject = "{Can't import from Template}\n\n\t- Project must be open";

// Commands the main window carries out itself.
bool isBuiltIn(MainCommand command) {
    // Commands listed here never reach a handler, since runCommand tries the built-in ones first.
    // A new one also needs a case in runBuiltIn, or it would be enabled and do nothing. Reopen has
    // no case there because the actions in its submenu do the work.
    switch (command) {
    case MainCommand::Exit:
    case MainCommand::OutputPanel:
    case MainCommand::ToolBar:
    case MainCommand::StatusBar:
    case MainCommand::Grid:
    case MainCommand::RedFrame:
    case MainCommand::Zoom:
    case MainCommand::PalmDebugger:
    case MainCommand::Copilot:
    case MainCommand::InstallPrc:
    case MainCommand::UserTool:
    case MainCommand::Glyphor:
    case MainCommand::Cascade:
    case MainCommand::TileHorizontal:
    case MainCommand::TileVertical:
    case MainCommand::RestoreDefault:
    case MainCommand::Documentation:
    case MainCommand::ApiHelp:
    case MainCommand::SdkDocumentation:
    case MainCommand::HomePage:
    case MainCommand::About:
    case MainCommand::OpenFile:
    case MainCommand::Reopen:
        return true;
    default:
        return false;
    }
}
} // namespace

TfMain::TfMain(MainWindowOptions options, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)), services_(std::move(services)) {
    setObjectName("fMain");
    setWindowTitle(FromUtf8View(ProductName));
    // The tool bar bands are shown and hidden together by the View menu only.
    setContextMenuPolicy(Qt::PreventContextMenu);
    QApplication::setApplicationName(FromUtf8View(ProductName));
    // A desktop passed in the options is only borrowed and must outlive the window. Otherwise
    // ownDesktop_ holds the one created here, and desktop_ points to it.
    if (options_.desktop) {
        desktop_ = options_.desktop;
    } else {
        ownDesktop_ = std::make_unique<QtDesktopServices>();
        desktop_ = ownDesktop_.get();
    }

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("mdiArea");
    setCentralWidget(mdi_);
    // The menus come first: buildToolBars takes its buttons from the actions that buildMenus
    // collects, and the calls further down that set check marks look actions up by name.
    buildMenus();
    buildToolBars();
    buildStatusBar();

    busyTimer_ = new QTimer(this);
    busyTimer_->setInterval(BusyPeriodMs);
    connect(busyTimer_, &QTimer::timeout, this, &TfMain::tickBusy);

    restorePosition();
    if (options_.registerFonts)
        fonts_ = std::make_unique<PalmFontRegistry>(options_.fontDirectory);
    // The same option also keeps closeEvent from saving the main window's place.
    if (!options_.secondArgument) {
        splash_ = new TfStartup(this);
        splash_->show();
    }
    setToolBarShown(true);
    setStatusBarShown(true);
    applyDisplay(display_);
    // canRun reads mReopen_, so this can't run before buildMenus has set it.
    updateCommands();
}

TfMain::~TfMain() {
    // Child windows go after this object's members; they must not call back into it.
    for (QMdiSubWindow* window : mdi_->subWindowList())
        window->disconnect(this);
}

// An empty handler removes the command instead of being stored, so canRun may take an entry in the
// map as proof that there is something to call. The designer handlers follow the same rule.
void TfMain::setCommandHandler(MainCommand command, CommandHandler handler) {
    if (handler)
        handlers_[command] = std::move(handler);
    else
        handlers_.erase(command);
    updateCommands();
}

void TfMain::setDesignerCommandHandler(MainCommand command, CommandHandler handler) {
    if (handler)
        designerHandlers_[command] = std::move(handler);
    else
        designerHandlers_.erase(command);
    updateCommands();
}

void TfMain::setServices(MainWindowServices services) {
    services_ = std::move(services);
    updateCommands();
}

void TfMain::setProjectOpen(bool open) {
    state_.projectOpen = open;
    updateCommands();
}

void TfMain::setPipeRunning(bool running) {
    state_.pipeRunning = running;
    updateCommands();
}

void TfMain::setEditorCommandEnabled(MainCommand command, bool enabled) {
    if (enabled)
        state_.editorEnabled.insert(command);
    else
        state_.editorEnabled.erase(command);
    updateCommands();
}

void TfMain::setDesignerCommandEnabled(MainCommand command, bool enabled) {
    if (enabled)
        state_.designerEnabled.insert(command);
    else
        state_.designerEnabled.erase(command);
    updateCommands();
}

// Tells whether there is anything to carry the command out; whether the current state permits it
// is left to IsCommandAllowed. The cases before the default are commands that depend on more than
// a handler, such as a service or an open Output window.
bool TfMain::canRun(const MainCommandEntry& entry) const {
    switch (entry.command) {
    case MainCommand::OpenFile:
        return static_cast<bool>(services_.openFileInEditor);
    case MainCommand::Reopen:
        // The submenu is empty until fillReopenMenu has run, and that method calls updateCommands
        // so that this test is made again.
        return services_.reopenLists && !mReopen_->isEmpty();
    case MainCommand::OutputPanel:
        return !outputWindow_.isNull();
    case MainCommand::InstallPrc:
        return services_.prcBaseName && services_.projectDirectory;
    case MainCommand::CreateFromTemplate:
        // With no project open this passes even without a handler, so that choosing the command
        // can bring up the message in runCommand.
        return !state_.projectOpen || handlers_.contains(entry.command);
    default:
        return isBuiltIn(entry.command) || handlers_.contains(entry.command) ||
               designerHandlers_.contains(entry.command);
    }
}

// Menu item, tool button and shortcut share one QAction, so enabling or disabling it here covers
// them together.
void TfMain::updateCommands() {
    for (const auto& [entry, action] : actions_)
        action->setEnabled(IsCommandAllowed(*entry, state_) && canRun(*entry));
}

void TfMain::runCommand(const MainCommandEntry& entry) {
    // Tested again because runCommand is public and can be given an entry whose action is
    // disabled.
    if (!IsCommandAllowed(entry, state_) || !canRun(entry))
        return;
    // The build itself shows a minimised Output window and minimises it again afterwards.
    if (entry.command == MainCommand::BuildProject && outputWindow_)
        outputWindow_->raise();
    // This has to come before the search for a handler, as there may be none and the user would
    // get no answer.
    if (entry.command == MainCommand::CreateFromTemplate && !state_.projectOpen) {
        ReportMessage(MessageInformation, TemplateNeedsProject);
        return;
    }
    if (isBuiltIn(entry.command)) {
        runBuiltIn(entry);
        return;
    }
    // The current one, which stays while the menu bar has the focus.
    const QMdiSubWindow* active = mdi_->currentSubWindow();
    // childKind is above 0 for a designer that counts here. With the editor current it is -1, so
    // Undo goes to the general handler even if a designer has registered its own.
    if (auto designer = designerHandlers_.find(entry.command);
        designer != designerHandlers_.end() && active && childKind(active) > 0) {
        designer->second(entry.argument);
        return;
    }
    auto handler = handlers_.find(entry.command);
    if (handler != handlers_.end())
        handler->second(entry.argument);
}

void TfMain::runBuiltIn(const MainCommandEntry& entry) {
    switch (entry.command) {
    case MainCommand::Exit:
        close();
        break;
    case MainCommand::OutputPanel:
        showOutputWindow();
        break;
    case MainCommand::ToolBar:
        // isVisibleTo asks whether the band would show along with the window, so the toggle also
        // works while the window itself is hidden. The first band can answer for the rest because
        // setToolBarShown switches them together.
        setToolBarShown(!bands_.front()->isVisibleTo(this));
        break;
    case MainCommand::StatusBar:
        setStatusBarShown(!statusBar()->isVisibleTo(this));
        break;
    case MainCommand::Grid:
        // The value changes first and the signal goes out last, so a listener that reads
        // designerDisplay() finds the new state.
        display_.grid = !display_.grid;
        applyDisplay(display_);
        emit designerDisplayChanged();
        break;
    case MainCommand::RedFrame:
        display_.redFrame = !display_.redFrame;
        applyDisplay(display_);
        emit designerDisplayChanged();
        break;
    case MainCommand::Zoom:
        display_.setZoom(entry.argument);
        applyDisplay(display_);
        emit designerDisplayChanged();
        break;
    case MainCommand::PalmDebugger:
        // An empty setting means that no debugger is chosen, and the command then does nothing.
        if (std::string debugger = setting("Path", "DEBUG"); !debugger.empty())
            startProgram({debugger, {}});
        break;
    case MainCommand::Copilot:
        if (auto launch = CopilotLaunch(setting("Tools", "Path1")))
            startProgram(*launch);
        break;
    case MainCommand::InstallPrc:
        // Both services can be called without a test here because canRun requires them; calling an
        // empty std::function would throw.
        if (auto target = InstallTarget(setting("Tools", "Path2"), services_.projectDirectory(),
                                        services_.prcBaseName()))
            openDocument(*target);
        break;
    case MainCommand::UserTool:
        // The argument is the tool's number, the key under which setUserTools stored the path. A
        // number without a path starts nothing.
        if (auto tool = userToolPaths_.find(entry.argument); tool != userToolPaths_.end())
            startProgram({tool->second, {}});
        break;
    case MainCommand::Glyphor:
        startProgram({GlyphorPath(PathFromQString(options_.programDirectory)), {}});
        break;
    case MainCommand::Cascade:
        mdi_->cascadeSubWindows();
        break;
    case MainCommand::TileHorizontal:
        tile(true);
        break;
    case MainCommand::TileVertical:
        tile(false);
        break;
    case MainCommand::RestoreDefault:
        RestoreDefaultLayout();
        break;
    case MainCommand::Documentation:
        openDocument(DocumentationPath(PathFromQString(options_.programDirectory)));
        break;
    case MainCommand::ApiHelp:
        if (std::string help = setting("Help", "API"); !help.empty())
            openDocument(help);
        break;
    case MainCommand::SdkDocumentation: {
        // The dialog opens in the directory that firstShow read from the settings, and returns an
        // empty name when cancelled.
        const QString file = QFileDialog::getOpenFileName(this, "Open Palm OS Document",
                                                          PathToQString(pdfDirectory_),
                                                          DialogFilter(DocumentFilter));
        if (!file.isEmpty())
            openDocument(PathFromQString(file));
        break;
    }
    case MainCommand::HomePage:
        desktop_->openUrl(std::string(HomePageUrl));
        break;
    case MainCommand::About: {
        TfAbout about(this);
        about.exec();
        break;
    }
    case MainCommand::OpenFile: {
        // The project directory is optional, so it is tested here, while openFileInEditor was
        // already required by canRun.
        QFileDialog dialog(this, {},
                           PathToQString(services_.projectDirectory ? services_.projectDirectory()
                                                                    : std::string()),
                           DialogFilter(OpenFileFilter));
        // A name typed without an extension gets this one.
        dialog.setDefaultSuffix("c");
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            services_.openFileInEditor(PathFromQString(dialog.selectedFiles().front()));
        break;
    }
    default:
        break;
    }
}

// Calls don't nest: after two of them a single SetIdle ends the busy state. Qt keeps override
// cursors on a stack, so busyCursor_ sees to it that just one is pushed and later popped.
void TfMain::SetBusy() {
    busy_.start();
    if (!busyCursor_) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        busyCursor_ = true;
    }
    busyTimer_->start();
}

void TfMain::SetIdle() {
    if (busyCursor_) {
        QApplication::restoreOverrideCursor();
        busyCursor_ = false;
    }
    // The indicator stops before the repaint, so the bar is drawn at once in its idle state
    // instead of at some later event.
    busy_.stop();
    statusBar()->repaint();
    busyTimer_->stop();
}

// Paints the state reached so far, then moves it on for the next tick.
void TfMain::tickBusy() {
    busyPanel_->repaint();
    busy_.advance(busyPanel_->width());
}

TfStartup* TfMain::splash() const {
    return splash_;
}

void TfMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events come again when a hidden window is shown once more; the start-up work must run
    // only once.
    if (shown_)
        return;
    shown_ = true;
    // After the show has finished, so that the command line may close the window again.
    QTimer::singleShot(0, this, &TfMain::firstShow);
}

void TfMain::firstShow() {
    // The settings are loaded before anything below asks for them, such as the directory read
    // next. A service that isn't set is skipped.
    if (services_.loadSettings)
        services_.loadSettings();
    pdfDirectory_ = setting("Help", "PDF");
    // Without a settings file the default layout is used. If the service itself is missing, the
    // layout stays as it is.
    if (services_.settingsFileExists && !services_.settingsFileExists())
        RestoreDefaultLayout();
    if (services_.handleCommandLine)
        services_.handleCommandLine();
    // Tested after the command line has been handled; the QPointer is null if the window has been
    // destroyed.
    if (projectWindow_)
        projectWindow_->show();
    if (services_.loadReopenLists)
        services_.loadReopenLists();
    setStatusText(ProductPanel, QString::fromStdString(ProductPanelText()));
}

void TfMain::closeEvent(QCloseEvent* event) {
    // The project is asked first, so that a refusal leaves positions and lists unsaved and the
    // child windows open.
    if (services_.closeProject && !services_.closeProject()) {
        event->ignore();
        return;
    }
    if (!options_.secondArgument && options_.positions)
        options_.positions->save(MainPositionSection, placement());
    if (services_.saveReopenLists)
        services_.saveReopenLists();
    // The standard windows are only hidden by closing; they keep their places for the next
    // start here. The designers save theirs as they close.
    for (const auto& [window, section] : standardWindows())
        savePosition(section, window);
    mdi_->closeAllSubWindows();
    // closeAllSubWindows returns nothing, so a refusal shows only in what is still open. Being in
    // the list is no sign of it, because closed standard windows stay there hidden.
    for (QMdiSubWindow* window : mdi_->subWindowList())
        if (window->isVisible() && !window->isMinimized()) {
            // A child that refused (an editor page the user kept) keeps the program open.
            event->ignore();
            return;
        }
    event->accept();
}

// Without the service every setting reads as empty, which callers treat as not set.
std::string TfMain::setting(const std::string& section, const std::string& key) const {
    return services_.settingText ? services_.settingText(section, key) : std::string();
}

void TfMain::startProgram(const ProgramLaunch& launch) {
    desktop_->startProgram(launch);
}

void TfMain::openDocument(const std::string& path) {
    desktop_->openDocument(path);
}

} // namespace quillane::ui
