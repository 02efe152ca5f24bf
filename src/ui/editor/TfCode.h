#pragma once

#include "core/editor/CodePages.h"
#include "core/editor/FindInFilesHost.h"
#include "core/pipeline/ErrorEntries.h"
#include "core/project/ObjectRef.h"
#include "core/project/ProjectHost.h"
#include "core/shell/Settings.h"

#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QListWidget;
class QMenu;
class QSplitter;
class QTabWidget;

namespace quillane {
class DesktopServices;
struct Project;
} // namespace quillane

namespace quillane::ui {

class CodeSearch;
class TEditor;
class TfMain;

// The editor window: up to 50 pages of source files, each in a TEditor, and below them the
// error panel with the build's messages or the search results. The file work, the page
// slots and every decision come from the core; this window shows them and asks the user.
class TfCode : public QWidget, public ErrorView, public FindInFilesHost {
    Q_OBJECT
public:
    // Asks for the name to save a page under; empty when cancelled.
    using FileChooser = std::function<std::string(const FileDialogRequest& request)>;
    // Asks for a line number from 1, offered the caret's; nothing when cancelled.
    using LineAsker = std::function<std::optional<long long>(int currentLine, int lineCount)>;

    explicit TfCode(QWidget* parent = nullptr);
    ~TfCode() override;

    // The main window whose status bar and File and Edit commands follow the active page.
    void attach(TfMain& main);
    void setProject(Project* project) { project_ = project; }
    // The settings' editor values go to every page.
    void applySettings(const Settings& settings);
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    void setLineAsker(LineAsker asker) { askLine_ = std::move(asker); }
    // Told the path of each page that closes.
    void setPageClosedHandler(std::function<void(const std::string& path)> handler) {
        pageClosed_ = std::move(handler);
    }
    // Whether Search Again has a text to search for; absent, it stays disabled.
    void setSearchAgainAvailable(std::function<bool()> available) {
        searchAgainAvailable_ = std::move(available);
    }
    // Where an entry leads besides its file and line: the resource or control the build
    // says it is about, opened in its designer. Absent, every entry leads to its line.
    using EntryObjectFinder = std::function<std::optional<ObjectRef>(const std::string& entry)>;
    using ObjectOpener = std::function<bool(const ObjectRef& object)>;
    void setObjectNavigation(EntryObjectFinder find, ObjectOpener open) {
        findObject_ = std::move(find);
        openObject_ = std::move(open);
    }

    // Opens a page for the file, or a new text with an empty path, or activates the page
    // that has the path. True when a page for it is active afterwards.
    bool OpenFile(ProjectNode* node, const std::string& path);
    // True when the page's text is on disk (or was not modified).
    bool SaveFile(std::size_t slot);
    bool SaveFileAs();
    // False when the user kept the page.
    bool ClosePage();
    void CloseAllPages();
    // Asks about every modified page in slot order; false at the first one kept.
    bool CloseModifiedPages();
    // False when a page could not be saved or its name was not given.
    bool SaveAllFiles();
    void cPageChange();
    void MenuEnable();
    void UpdateStatus();

    // The entry's file, with the caret on its line.
    bool GotoError(std::size_t index);
    // "&Go to", a double click and Enter: the object a build entry names, otherwise the
    // entry's line. Ctrl+Enter and "Go to &Line" always take GotoError.
    bool OpenEntry(std::size_t index);
    void NextError();
    void PreviousError();
    void SwitchSourceHeader();
    void OpenFileAtCursor();
    void GotoLine();
    void NextPage(bool forward);
    // The editor's part at the end of a build: the mark goes without errors, and a page on
    // the generated script or header shows what was written.
    void buildFinished(bool noErrors, const std::string& scriptPath, const std::string& headerPath);

    std::optional<std::size_t> activeSlot() const;
    TEditor* activeEditor() const;
    TEditor* editorAt(std::size_t slot) const { return editors_.at(slot); }
    const CodeFile& slot(std::size_t index) const { return slots_[index]; }
    std::size_t pageCount() const { return slots_.usedCount(); }
    QTabWidget* pages() const { return cPages_; }
    QMenu* pageMenu() const { return pmPages_; }
    QMenu* errorMenu() const { return pmErrors_; }
    // The page menu's items by object name ("mFind", "mSearchAgain", "mReplace", ...).
    QAction* pageAction(std::string_view objectName) const;
    QListWidget* errorList() const { return lError_; }
    int errorPanelHeight() const { return panelHeight_; }
    void setErrorPanelHeight(int height);
    // The entries as they stand, for whoever builds on them.
    std::vector<std::string> errorEntries() const;

    // ErrorView
    void clearErrors() override;
    void showErrors(const ErrorList& list) override;
    bool gotoError(std::size_t index) override { return GotoError(index); }

    // FindInFilesHost
    std::optional<std::string> searchTextAtCursor() const override;
    std::vector<std::string> openPagePaths() const override;
    void beginResults() override;
    void addResults(const std::vector<std::string>& entries) override;
    void endResults() override;

signals:
    // The page menu's "Find &in Files": the main window shows the dialog.
    void findInFilesRequested();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPageMenu();
    void buildErrorPanel();
    QAction* addPageAction(QMenu* menu, const char* name, const char* caption,
                           const char* shortcut);
    QAction* pageShortcutAction(const QKeyEvent& key) const;
    void connectPageActions();
    void connectTools();
    void routeMainCommands(TfMain& main);
    void withActive(const std::function<void(TEditor&)>& command);
    void activateSlot(std::size_t slot);
    void bringToFront();
    void showCaption();
    void reloadPage(std::size_t slot, bool decideColour);
    void checkDiskChange(std::size_t slot, bool decideColour);
    void freeSlot(std::size_t slot);
    bool writePage(std::size_t slot, const std::string& path, bool backup);
    std::string projectDirectory() const;
    std::vector<std::string> unitNames() const;
    ProjectNode* followedNode(std::size_t slot) const;
    std::optional<std::size_t> selectedEntry() const;
    void selectEntry(std::size_t index);
    void gotoSelectedError();
    void openSelectedEntry();
    void clearSelectedEntry();
    void updateErrorMenu();

    CodeSlots slots_;
    std::array<TEditor*, CodeSlotCount> editors_{};
    Project* project_ = nullptr;
    TfMain* main_ = nullptr;
    Settings settings_;
    FileChooser chooseFile_;
    LineAsker askLine_;
    std::function<void(const std::string&)> pageClosed_;
    std::function<bool()> searchAgainAvailable_;
    EntryObjectFinder findObject_;
    ObjectOpener openObject_;
    // Search results share the panel; only the build's entries are about objects.
    bool listsBuildEntries_ = false;
    std::unique_ptr<CodeSearch> search_;
    DesktopServices* desktop_ = nullptr;
    QTabWidget* cPages_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QTabWidget* errorPanel_ = nullptr;
    QListWidget* lError_ = nullptr;
    QMenu* pmPages_ = nullptr;
    QMenu* pmErrors_ = nullptr;
    QAction* mGoto_ = nullptr;
    QAction* mGotoEntryLine_ = nullptr;
    std::map<std::string, QAction*, std::less<>> pageActions_;
    std::map<PageCommand, bool> enabled_;
    int panelHeight_ = ErrorPanelClosedHeight;
    bool updatingStatus_ = false;
    QMetaObject::Connection idle_;
};

} // namespace quillane::ui
