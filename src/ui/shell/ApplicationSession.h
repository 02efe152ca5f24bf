#pragma once

#include "core/designer/Canvas.h"
#include "core/designer/CustomFontTable.h"
#include "core/project/ObjectRef.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectHost.h"
#include "core/project/RecentLists.h"
#include "core/project/ResourceExchange.h"
#include "core/shell/IniFile.h"
#include "core/shell/Settings.h"
#include "core/shell/WindowPositions.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace quillane::ui {

class BuildController;
class QtPictureLoader;
class TfCode;
class TfFind;
class TfForm;
class DialogMessageReporter;
class TfMain;
class TfProject;
class TfRes;
class TfSetup;
class TfTemplate;

// The running IDE: the settings file, the windows and the open project, wired together.
// It is the project file code's host, so opening, saving and closing reach the windows.
class ApplicationSession : public ProjectHost {
public:
    // Asks for a file to open (`save` false) or to save; empty when cancelled.
    using FileChooser = std::function<std::string(const FileDialogRequest& request, bool save)>;

    // Messages go to the message dialog unless `useMessageDialog` is false, which leaves
    // the reporter that is installed (tests answer the messages themselves).
    ApplicationSession(const QString& programDirectory, std::string argument1,
                       std::string argument2, bool useMessageDialog = true);
    ~ApplicationSession() override;

    TfMain& mainWindow() { return *main_; }
    TfProject& projectWindow() { return *project_; }
    TfRes& outputWindow() { return *output_; }
    TfCode& editorWindow() { return *code_; }
    TfTemplate& templateManager() { return *templates_; }
    Project& project();
    ProjectSession& projectSession() { return *session_; }
    const Settings& settings() const { return settings_; }
    IniFile& settingsFile() { return ini_; }

    void show();
    // Replaces the file dialogs, for tests.
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    // The Environment Options dialog, made when first asked for.
    TfSetup& setupDialog();
    const RecentLists& recentLists() const { return recent_; }

    // The file commands of the main window.
    void newProject();
    void openProject(const std::string& path);
    void saveProject();
    void saveProjectAs();
    bool closeProject();
    // A new project from a PilRC script, its header and a new project file the user
    // chooses; the report is shown, then the project opens.
    void importPilrcScript();
    // The font viewer over the project's fonts, modal.
    void showFontViewer();
    // The tool-chain check's report, modal.
    void checkToolChain();

    // ProjectHost
    std::string chooseFileToOpen(const FileDialogRequest& request) override;
    std::string chooseFileToSave(const FileDialogRequest& request) override;
    void setCurrentDirectory(const std::string& directory) override;
    void setProjectCaption(const std::string& caption) override;
    void setMainCaption(const std::string& caption) override;
    void enableProjectCommands(bool enabled) override;
    void clearErrorList() override;
    bool closeProjectPages() override;
    void clearOutput() override;
    void closeResourceEditor() override;
    void recentListsChanged() override;

private:
    // PrepareSettings, keeping the first start's note for the windows; whether the settings
    // file existed.
    bool prepareSettingsFile(const std::filesystem::path& data);
    void showFirstStartNote();
    void loadSettings();
    void handleCommandLine();
    void wireCommands();
    void projectTreeChanged();
    void openResource(ProjectNode& node, int section);
    // An entry of the error list that names an object: its designer, with the control or
    // menu item selected, and the node selected in the project tree. False when the tree
    // no longer holds the object.
    bool openObject(const ObjectRef& object);
    // Export, import and the template manager.
    void wireExchange();
    // The user's template folder, made and seeded at its first use.
    std::string templateDirectory();
    void exportResource(const ProjectNode& node, bool asTemplate);
    void importResource();
    void showTemplateManager();
    // Every resource window besides the form designer, by section.
    void registerResourceWindows();
    void registerResourceWindow(int section, const char* positionSection,
                                std::function<QWidget*(ProjectNode& node)> create);
    bool openResourceWindow(ProjectNode& node, int section);
    void createEditorWindow();
    // Closing the main window: the project's prompt, then every modified page's.
    bool closeForExit();
    void applyDesignerSettings();
    TfForm& openFormWindow();

    std::string showFileDialog(const FileDialogRequest& request, bool save);

    QString programDirectory_;
    FileChooser chooseFile_;
    std::string argument1_;
    std::string argument2_;
    IniFile ini_;
    bool layoutStored_ = false;
    std::string firstStartNote_;
    CustomFontTableFonts fonts_;
    Settings settings_;
    IniWindowPositionStore positions_;
    std::unique_ptr<DialogMessageReporter> reporter_;
    std::unique_ptr<TfMain> main_;
    TfProject* project_ = nullptr;
    TfRes* output_ = nullptr;
    TfCode* code_ = nullptr;
    TfFind* find_ = nullptr;
    TfTemplate* templates_ = nullptr;
    ExportDirectories exportDirectories_;
    // While the program closes, a page the user keeps keeps the program open.
    bool exiting_ = false;
    RecentLists recent_;
    std::unique_ptr<ProjectSession> session_;
    std::unique_ptr<BuildController> build_;
    std::unique_ptr<QtPictureLoader> pictures_;
    std::optional<Canvas> placeholder_;
    // The form designer exists while a form is open, as the main window's rules expect.
    QPointer<TfForm> form_;
    struct ResourceWindowKind {
        const char* positionSection;
        std::function<QWidget*(ProjectNode& node)> create;
    };
    std::map<int, ResourceWindowKind> resourceWindows_;
    // The open resource window besides the form designer; it implements ResourceWindow.
    QPointer<QWidget> resource_;
    TfSetup* setup_ = nullptr; // a child of the main window
};

} // namespace quillane::ui
