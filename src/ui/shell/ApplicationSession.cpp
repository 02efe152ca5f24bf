/*
 * Builds the IDE's windows and ties them to the settings file, the project and the build. Menu
 * commands arrive through handlers set on the main window; the project commands pass session_ to
 * the project file code, which reaches the windows again through the ProjectHost overrides. The
 * Project itself lives in project_, so whatever works on it is made after that window. form_ and
 * resource_ track the open designers, which closeResourceEditor removes together.
 */
#include "ui/shell/ApplicationSession.h"

#include "core/designer/BitmapFiles.h"
#include "core/designer/BuiltInFonts.h"
#include "core/designer/DisplayFromSettings.h"
#include "core/designer/FormDesignerSettings.h"
#include "core/pipeline/ExternNodes.h"
#include "core/project/CommandLine.h"
#include "core/project/FontList.h"
#include "core/project/NewProject.h"
#include "core/project/ResourceOperations.h"
#include "core/project/Sections.h"
#include "core/shell/ExternalTools.h"
#include "core/shell/Messages.h"
#include "core/shell/SettingsLocation.h"
#include "ui/designer/QtPictureLoader.h"
#include "ui/designer/TfFont.h"
#include "ui/designer/TfForm.h"
#include "ui/editor/TfCode.h"
#include "ui/editor/TfFind.h"
#include "ui/pipeline/BuildController.h"
#include "ui/pipeline/TfRes.h"
#include "ui/project/PropertyInspector.h"
#include "ui/project/TfProject.h"
#include "ui/resedit/ResourceWindow.h"
#include "ui/resedit/TfMenu.h"
#include "ui/shell/DialogMessageReporter.h"
#include "ui/shell/FileDialogs.h"
#include "ui/shell/Icons.h"
#include "ui/shell/Text.h"
#include "ui/shell/TfMain.h"
#include "ui/shell/TfSetup.h"
#include "ui/shell/Utf8.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
#include <filesystem>

namespace quillane::ui {

namespace fs = std::filesystem;

namespace {

const char* ProjectFilter = "Quillane Project|*.ppp";

fs::path settingsPathFor(const QString& programDirectory) {
    return LocateSettingsFile(PathFromQString(programDirectory));
}

} // namespace

// The order of the steps matters: the settings file, fonts and icons come before the main window,
// the main window before its child windows, and those before session_ and build_, which are handed
// them or their project. positions_ is built on ini_ and so must stay declared after it.
ApplicationSession::ApplicationSession(const QString& programDirectory, std::string argument1,
                                       std::string argument2, bool useMessageDialog)
    : programDirectory_(programDirectory), argument1_(std::move(argument1)),
      argument2_(std::move(argument2)), ini_(settingsPathFor(programDirectory)), positions_(ini_) {
    // Every file question goes through chooseFile_, which is looked up at the moment of asking, so
    // a chooser set later also serves the windows wired here.
    chooseFile_ = [this](const FileDialogRequest& request, bool save) {
        return showFileDialog(request, save);
    };
    if (useMessageDialog) {
        reporter_ = std::make_unique<DialogMessageReporter>();
        SetMessageReporter(reporter_.get());
    }
    const fs::path data = fs::path(PathFromQString(programDirectory_)) / "data";
    // A settings file that a command without windows started holds no window layout yet,
    // and the first start of the windows arranges them all the same.
    layoutStored_ = prepareSettingsFile(data) && ini_.hasSection(ProjectPositionSection);
    std::string fontError;
    // A font that fails to load is reported, and the start goes on.
    if (!LoadBuiltInFonts(data.string(), &fontError))
        ShowPlainMessage(fontError);
    // Before the main window, whose menus and tool buttons take their pictures from them.
    InstallIcons(data);

    MainWindowOptions options;
    options.programDirectory = programDirectory_;
    options.fontDirectory = PathToQString((data / "fonts").string());
    options.secondArgument = !argument2_.empty();
    // Our Palm fonts are drawn by our own renderer; the desktop cannot register them.
    options.registerFonts = false;
    options.positions = &positions_;

    // These functions look up project_, output_ and code_ when they are called. The three are
    // still null here, so TfMain's constructor must not call a service that uses them.
    MainWindowServices services;
    services.loadSettings = [this] { loadSettings(); };
    // Answers for the stored window layout, not for the bare file: a settings file without the
    // project window's position section counts as a first start.
    services.settingsFileExists = [this] { return layoutStored_; };
    services.handleCommandLine = [this] { handleCommandLine(); };
    services.reopenLists = [this] { return recent_; };
    services.loadReopenLists = [this] {
        recent_ = LoadRecentLists(ini_);
        recentListsChanged();
    };
    services.saveReopenLists = [this] { SaveRecentLists(ini_, recent_); };
    // The main window's closing takes the path that also asks about modified pages; the Close
    // Project command calls closeProject directly.
    services.closeProject = [this] { return closeForExit(); };
    services.settingText = [this](const std::string& section, const std::string& key) {
        return ini_.readString(section, key, "");
    };
    services.projectDirectory = [this] { return project().directory; };
    services.prcBaseName = [this] { return project().name; };
    services.openProject = [this](const std::string& path) { openProject(path); };
    services.openFileInEditor = [this](const std::string& path) { code_->OpenFile(nullptr, path); };
    main_ = std::make_unique<TfMain>(options, services);

    project_ = new TfProject;
    output_ = new TfRes;
    QMdiSubWindow* projectWindow = main_->addChildWindow(project_, -1);
    QMdiSubWindow* outputWindow = main_->addChildWindow(output_, -1);
    createEditorWindow();
    // createEditorWindow returns nothing, so the editor's frame is found again as the parent of
    // code_.
    main_->setStandardWindows(projectWindow, outputWindow,
                              qobject_cast<QMdiSubWindow*>(code_->parentWidget()));
    // Made only now because this object is its host, and the host overrides use main_, project_,
    // output_ and code_.
    session_ = std::make_unique<ProjectSession>(
        ProjectSession{project_->project(), *this, ini_, fonts_, recent_});
    build_ = std::make_unique<BuildController>(project_->project(), settings_, *output_,
                                               main_.get(), code_);
    // The build saves through these two handlers, the editor's files by the first and the project
    // by the second, so it needs no knowledge of the session.
    build_->setSaveHandlers([this] { code_->SaveAllFiles(); }, [this] { saveProject(); });
    build_->setFinishedHandler(
        [this](bool noErrors, const std::string& script, const std::string& header) {
            code_->buildFinished(noErrors, script, header);
        });
    build_->attach(*main_);
    // The first function turns an error entry into the object it names, using the project
    // directory at the time of the call; the second opens that object and tells whether it still
    // exists.
    code_->setObjectNavigation(
        [this](const std::string& entry) {
            return build_->builder().entryObjects().objectOf(entry, project().directory);
        },
        [this](const ObjectRef& object) { return openObject(object); });

    // The session owns both the loader and the placeholder, and the form designer gets plain
    // pointers to them. An empty placeholder_ is passed on as null by applyDesignerSettings.
    pictures_ = std::make_unique<QtPictureLoader>();
    placeholder_ = pictures_->load((data / PlaceholderPictureFile).string());

    registerResourceWindows();
    wireCommands();
    wireExchange();
    showFirstStartNote();
}

ApplicationSession::~ApplicationSession() {
    // Only a reporter that this session installed is removed; one set from outside stays in place.
    if (reporter_)
        SetMessageReporter(nullptr);
    // The designers go first, while the windows and the project they work on still exist. build_
    // was handed the main, output and editor windows, so it goes before main_.
    closeResourceEditor();
    build_.reset();
    main_.reset();
    // The custom font table is the process's; a project still open leaves none of its fonts
    // behind for whatever runs next.
    fonts_.unloadAll();
}

// The project belongs to the project window, so this may be called only while project_ exists.
Project& ApplicationSession::project() {
    return project_->project();
}

void ApplicationSession::show() {
    // The stored default of 300 by 300 fits no work; a first start fills the screen instead.
    const bool placed = ini_.hasSection("MainPosition");
    main_->show();
    if (!placed)
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            main_->setGeometry(screen->availableGeometry());
}

void ApplicationSession::createEditorWindow() {
    code_ = new TfCode;
    main_->addChildWindow(code_, ChildKindStandard);
    code_->setProject(&project_->project());
    code_->attach(*main_);
    code_->setFileChooser(
        [this](const FileDialogRequest& request) { return chooseFile_(request, true); });
    // Line numbers count from 1. The upper limit is raised to at least 1 so that a file of 0 lines
    // still gives the valid range 1 to 1. Cancelling gives no value, which differs from any line.
    code_->setLineAsker([this](int current, int lines) -> std::optional<long long> {
        bool ok = false;
        const int line = QInputDialog::getInt(main_.get(), "Go to Line", "Line number:", current, 1,
                                              std::max(1, lines), 1, &ok);
        return ok ? std::optional<long long>(line) : std::nullopt;
    });
    // A file enters the recent list when its page is closed, not when it is opened.
    code_->setPageClosedHandler([this](const std::string& path) {
        AddToRecentList(recent_.files, path);
        recentListsChanged();
    });
    // One dialog serves both the menu command and the editor's own request. It asks for the
    // project directory at each use, since another project may be open by then.
    find_ = new TfFind(
        *code_, [this] { return project().directory; },
        [this](bool busy) { busy ? main_->SetBusy() : main_->SetIdle(); }, main_.get());
    main_->setCommandHandler(MainCommand::FindInFiles, [this](int) { find_->exec(); });
    QObject::connect(code_, &TfCode::findInFilesRequested, find_, &QDialog::exec);
}

// While exiting_ is set, closeProjectPages returns false if the user keeps a modified page, where
// a plain project close would pass over it. If the project stays open the pages are not asked
// about again, because the last test stops at closed.
bool ApplicationSession::closeForExit() {
    exiting_ = true;
    const bool closed = closeProject();
    exiting_ = false;
    return closed && code_->CloseModifiedPages();
}

// Each handler receives an int from the main window; only New Resource uses it, as the kind of
// resource to make.
void ApplicationSession::wireCommands() {
    main_->setCommandHandler(MainCommand::NewProject, [this](int) { newProject(); });
    main_->setCommandHandler(MainCommand::OpenProject, [this](int) { openProject({}); });
    main_->setCommandHandler(MainCommand::SaveProject, [this](int) { saveProject(); });
    main_->setCommandHandler(MainCommand::SaveProjectAs, [this](int) { saveProjectAs(); });
    main_->setCommandHandler(MainCommand::CloseProject, [this](int) { closeProject(); });
    main_->setCommandHandler(MainCommand::ImportPilrcScript, [this](int) { importPilrcScript(); });
    main_->setCommandHandler(MainCommand::EnvironmentOptions,
                             [this](int) { setupDialog().exec(); });
    main_->setCommandHandler(MainCommand::NewResource,
                             [this](int kind) { project_->newResource(kind); });
    main_->setCommandHandler(MainCommand::PilotFonts, [this](int) { showFontViewer(); });
    main_->setCommandHandler(MainCommand::CheckToolChain, [this](int) { checkToolChain(); });
    // main_ is the context object of these connections, so Qt drops them when the main window is
    // destroyed and none of the lambdas runs after that.
    QObject::connect(project_, &TfProject::projectChanged, main_.get(),
                     [this] { projectTreeChanged(); });
    QObject::connect(project_, &TfProject::closeResourceEditorsRequested, main_.get(),
                     [this] { closeResourceEditor(); });
    QObject::connect(project_, &TfProject::openResourceRequested, main_.get(),
                     [this](ProjectNode* node, int section) { openResource(*node, section); });
    // Without an open form there is nothing to select in, and the request is ignored.
    QObject::connect(project_, &TfProject::selectControlRequested, main_.get(), [this](int id) {
        if (form_)
            form_->selectControlById(id);
    });
    QObject::connect(main_.get(), &TfMain::designerDisplayChanged, main_.get(),
                     [this] { applyDesignerSettings(); });
}

// Reads the settings into settings_ and hands each window its share. Everything is applied from
// settings_, so that must be filled first.
void ApplicationSession::loadSettings() {
    settings_ = LoadSettings(ini_);
    const DisplaySettings& display = settings_.display;
    DesignerDisplay designer;
    designer.grid = display.grid;
    designer.redFrame = display.redFrame;
    // The stored zoom is one less than the zoom shown: a stored 0 becomes 1, and a stored 1
    // becomes 2.
    designer.setZoom(display.zoom + 1);
    main_->applyDisplay(designer);
    main_->setToolBarShown(display.toolBar);
    main_->setStatusBarShown(display.statusBar);
    std::vector<UserTool> tools;
    // The two arrays are indexed differently: the captions begin at FirstUserTool, the paths at
    // tool 1. Tool n therefore takes captions[n - FirstUserTool] but paths[n - 1].
    for (int n = FirstUserTool; n <= LastUserTool; ++n)
        tools.push_back({n, settings_.tools.captions[static_cast<std::size_t>(n - FirstUserTool)],
                         settings_.tools.paths[static_cast<std::size_t>(n - 1)]});
    main_->setUserTools(tools);
    output_->setOutputFont(FromUtf8View(display.outFontName), display.outFontSize);
    project_->setExpandSetting(display.expand);
    project_->inspector()->setOptions(settings_.options);
    code_->applySettings(settings_);
    // Comes after applyDisplay, because it reads the grid, frame and zoom back from the main
    // window.
    applyDesignerSettings();
}

void ApplicationSession::handleCommandLine() {
    // The plan is made from both arguments and the project remembered in the settings. With no
    // project to open, the program directory becomes the project directory.
    const StartupPlan plan = PlanStartup(
        argument1_, argument2_, ini_.readString(ProjectSettingsSection, LastProjectKey, ""));
    if (!plan.projectPath.empty())
        openProject(plan.projectPath);
    else
        project().directory = PathFromQString(programDirectory_);
    if (plan.showUsage) {
        ReportMessage(MessageInformation, UsageMessage);
        // The zero timer closes the window once the event loop runs, after the current call has
        // returned, rather than in the middle of it.
        QTimer::singleShot(0, main_.get(), &QWidget::close);
    }
}

void ApplicationSession::applyDesignerSettings() {
    // resource_ is held as a plain widget, so the cast finds its ResourceWindow side. With no
    // window open the pointer is null, the cast gives null and this step is skipped.
    if (auto* open = dynamic_cast<ResourceWindow*>(resource_.data()))
        open->applyDisplay(
            WithViewValues(PaintDisplayFromSettings(settings_.display), main_->designerDisplay()));
    if (!form_)
        return;
    DesignerSettings designer = DesignerSettingsFrom(settings_, main_->designerDisplay());
    // The designer settings hold borrowed pointers; the session's destructor closes the form
    // before these members go.
    designer.pictures = pictures_.get();
    designer.placeholder = placeholder_ ? &*placeholder_ : nullptr;
    form_->setSettings(designer);
    // openFormWindow calls this before a form is loaded, when there is nothing to rebuild yet.
    if (form_->isOpen())
        form_->rebuild(main_->designerDisplay());
}

// Returns the existing form window or makes one. A new one has its settings but no form; the
// caller must still call open() on it.
TfForm& ApplicationSession::openFormWindow() {
    if (form_)
        return *form_;
    form_ = new TfForm;
    form_->setInspector(project_->inspector());
    form_->setPositionStore(&positions_);
    form_->attach(*main_);
    QObject::connect(form_, &TfForm::formRecordsChanged, project_, &TfProject::reloadTree);
    main_->addChildWindow(form_, ChildKindFormDesigner);
    applyDesignerSettings();
    return *form_;
}

// A node that is already open is only raised. Otherwise the section decides: units, resource files
// and externs go to the code editor, while the rest first close the open designer and then get a
// window of their own.
void ApplicationSession::openResource(ProjectNode& node, int section) {
    // isOpen() is tested before designer() is used, since the window can exist without a form.
    if (form_ && form_->isOpen() && &form_->designer()->formNode() == &node) {
        form_->parentWidget()->raise();
        return;
    }
    if (auto* open = dynamic_cast<ResourceWindow*>(resource_.data());
        open && &open->resourceNode() == &node) {
        resource_->parentWidget()->raise();
        return;
    }
    // At most one resource window is open; files open in the editor beside it.
    if (section != SectionUnits && section != SectionResource && section != SectionExtern)
        closeResourceEditor();
    if (section == SectionUnits || section == SectionResource) {
        // The node's text is taken relative to the project directory: "/work/app" and "Main.c"
        // give "/work/app/Main.c". An absolute text replaces the directory, as the path operator
        // defines it.
        code_->OpenFile(&node, (fs::path(project().directory) / node.text()).string());
        return;
    }
    if (section == SectionExtern) {
        // An extern without an editor path opens nothing.
        if (const auto path = ExternEditorPath(BuildAssociations(settings_.association),
                                               node.text(), project().directory))
            code_->OpenFile(&node, *path);
        return;
    }
    // A registered window is tried first. When there is none, only forms go on to the form
    // designer, and a node of another section opens nothing.
    if (openResourceWindow(node, section) || section != SectionForms)
        return;
    // Asked before the window is made, so nothing the window stores about its place can change the
    // answer.
    const bool placed = ini_.hasSection("FormPosition");
    TfForm& form = openFormWindow();
    form.open(project(), node);
    auto* window = qobject_cast<QMdiSubWindow*>(form.parentWidget());
    window->show();
    window->adjustSize();
    // A first designer goes where the default arrangement puts designers, not over the tree.
    if (!placed)
        window->move(ComputeDefaultLayout({}).designerLeft, 0);
    main_->mdiArea()->setActiveSubWindow(window);
}

// Finds the object in the current tree, selects it there, opens its resource and then selects the
// part inside the editor. The result tells only whether the object was found, not whether an
// editor could select the part.
bool ApplicationSession::openObject(const ObjectRef& object) {
    const std::optional<LocatedObject> located = LocateObject(project().tree, object);
    if (!located)
        return false;
    // The innermost match is selected: the control or item when there is one, otherwise the
    // resource itself.
    project_->selectNode(located->node ? located->node : located->resource);
    project_->openNode(*located->resource);
    if (!located->node)
        return true;
    // These tests must follow openNode, which is what brings up the form or menu window.
    if (object.section == SectionForms && form_)
        form_->selectRecord(*located->node);
    else if (auto* menu = qobject_cast<TfMenu*>(resource_.data()))
        menu->selectNode(*located->node);
    return true;
}

void ApplicationSession::registerResourceWindow(int section, const char* positionSection,
                                                std::function<QWidget*(ProjectNode& node)> create) {
    // Registering a section again replaces its entry. The section name is kept as a pointer, so it
    // must outlive the map, as a string literal does.
    resourceWindows_[section] = {positionSection, std::move(create)};
}

// Returns false when no window is registered for the section, which lets openResource try the form
// designer.
bool ApplicationSession::openResourceWindow(ProjectNode& node, int section) {
    const auto kind = resourceWindows_.find(section);
    if (kind == resourceWindows_.end())
        return false;
    const bool placed = ini_.hasSection(kind->second.positionSection);
    // The widget must also implement ResourceWindow: closeResourceEditor casts it by reference,
    // and that throws for a widget of another kind.
    QWidget* widget = kind->second.create(node);
    // Set before applyDesignerSettings, which finds the new window through resource_.
    resource_ = widget;
    QMdiSubWindow* window = main_->addChildWindow(widget, section);
    applyDesignerSettings();
    window->show();
    window->adjustSize();
    if (!placed)
        window->move(ComputeDefaultLayout({}).designerLeft, 0);
    main_->mdiArea()->setActiveSubWindow(window);
    return true;
}

void ApplicationSession::projectTreeChanged() {
    main_->setProjectOpen(project().projectOpen);
}

void ApplicationSession::openProject(const std::string& path) {
    OpenProject(*session_, path);
    // The tree is reloaded whatever the outcome, so the view shows the nodes the project has now.
    project_->reloadTree();
}

void ApplicationSession::saveProject() {
    SaveProject(*session_);
}

void ApplicationSession::saveProjectAs() {
    SaveProjectAs(*session_);
    project_->reloadTree();
}

bool ApplicationSession::closeProject() {
    const bool closed = CloseProject(*session_, true);
    project_->reloadTree();
    return closed;
}

void ApplicationSession::showFontViewer() {
    TfFont viewer(BuildFontList(project().tree),
                  PaintDisplayFromSettings(settings_.display).background, &positions_, main_.get());
    viewer.exec();
}

void ApplicationSession::newProject() {
    // The old project is closed before the file is asked for, so cancelling the file dialog leaves
    // no project open. Refusing to close ends the command here.
    if (!CloseProject(*session_, true))
        return;
    FileDialogRequest request{"Create New Project", ProjectFilter, ".ppp", project().directory};
    request.fileName = "NewProj";
    request.confirmOverwrite = true;
    const std::string path = chooseFile_(request, true);
    if (path.empty())
        return;
    const fs::path templates = fs::path(PathFromQString(programDirectory_)) / "data" / "templates";
    NewProject(*session_, path, templates.string(), settings_.options.autoId);
    project_->reloadTree();
    Project& p = project();
    // Follows reloadTree, so that the view already holds the node to be selected.
    project_->selectNode(&p.tree.section(SectionForms).child(0));
    project_->openNode(p.tree.section(SectionForms).child(0));
}

std::string ApplicationSession::chooseFileToOpen(const FileDialogRequest& request) {
    return chooseFile_(request, false);
}

std::string ApplicationSession::chooseFileToSave(const FileDialogRequest& request) {
    return chooseFile_(request, true);
}

std::string ApplicationSession::showFileDialog(const FileDialogRequest& request, bool save) {
    // Without a start directory the dialog opens in the process's current directory, which
    // setCurrentDirectory changes.
    const QString start = PathToQString(request.startDirectory.empty() ? fs::current_path().string()
                                                                       : request.startDirectory);
    QFileDialog dialog(main_.get(), FromUtf8View(request.title), start,
                       DialogFilter(request.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt asks before overwriting by default, so the option is needed only to turn the question
    // off.
    if (save && !request.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = DialogFilter(request.filter).split(";;");
    // The index counts from 0; one past the end is ignored and leaves the dialog's own choice of
    // filter.
    if (request.filterIndex < static_cast<std::size_t>(filters.size()))
        dialog.selectNameFilter(filters[static_cast<qsizetype>(request.filterIndex)]);
    // The request's extension begins with a dot, which is cut off: ".ppp" is passed as "ppp".
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(PathToQString(request.defaultExtension.substr(1)));
    if (!request.fileName.empty())
        dialog.selectFile(PathToQString(request.fileName));
    // A cancelled dialog gives an empty string, which callers such as newProject take as the end
    // of the command.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return PathFromQString(dialog.selectedFiles().front());
}

void ApplicationSession::setCurrentDirectory(const std::string& directory) {
    std::error_code error;
    // With the error code a directory that cannot be entered throws nothing, and the current
    // directory stays as it was.
    fs::current_path(directory, error);
}

void ApplicationSession::setProjectCaption(const std::string& caption) {
    project_->setWindowTitle(caption.empty() ? QString("Project") : PathToQString(caption));
}

void ApplicationSession::setMainCaption(const std::string& caption) {
    main_->setWindowTitle(PathToQString(caption));
}

void ApplicationSession::enableProjectCommands(bool enabled) {
    main_->setProjectOpen(enabled);
    // A closed project's nodes are gone; the tree view must not paint them.
    if (!enabled)
        project_->reloadTree();
}

void ApplicationSession::clearErrorList() {
    code_->clearErrors();
}

// When only the project is closing, exiting_ is false, CloseModifiedPages is not called from here
// and the result is always true.
bool ApplicationSession::closeProjectPages() {
    // Leaving the program stops at the first page the user keeps; closing the project only
    // passes over it.
    if (exiting_ && !code_->CloseModifiedPages())
        return false;
    code_->CloseAllPages();
    return true;
}

void ApplicationSession::clearOutput() {
    output_->clear();
}

// Closes the resource window and the form designer, whichever are open. Both pointers are
// QPointers that become null when their widget is deleted, so a further call finds nothing to do.
void ApplicationSession::closeResourceEditor() {
    if (resource_) {
        dynamic_cast<ResourceWindow&>(*resource_).closeDesigner();
        // Deleted at once, so that the main window's designer commands follow at once too.
        delete resource_->parentWidget();
    }
    if (!form_)
        return;
    // The designer is closed while its window still exists; then the MDI frame is deleted, and the
    // form goes with it as its child.
    form_->closeDesigner();
    delete form_->parentWidget();
}

// Nothing is pushed from here: the main window fetches the lists through the reopenLists service,
// which returns recent_ as it is at that moment.
void ApplicationSession::recentListsChanged() {}

} // namespace quillane::ui
