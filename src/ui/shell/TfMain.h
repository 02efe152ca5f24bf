#pragma once

#include "core/shell/DesignerDisplay.h"
#include "core/shell/ExternalTools.h"
#include "core/shell/MainCommands.h"
#include "core/shell/StatusPanels.h"
#include "ui/shell/MainWindowServices.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;

namespace quillane::ui {

class BusyPanel;
class PalmFontRegistry;
class QtDesktopServices;
class TfStartup;

// A designer window that redraws itself from its resource after a zoom change.
class RebuildableDesigner {
public:
    virtual ~RebuildableDesigner() = default;
    virtual void RebuildDesigner() = 0;
};

// The frame of the application: menus, the tool bar bands, the status bar and the child
// windows. It routes each command to whoever carries it out.
class TfMain : public QMainWindow {
    Q_OBJECT
public:
    using CommandHandler = std::function<void(int argument)>;

    explicit TfMain(MainWindowOptions options, MainWindowServices services = {},
                    QWidget* parent = nullptr);
    ~TfMain() override;

    // Gives a command to the part that carries it out; a command without one stays disabled.
    void setCommandHandler(MainCommand command, CommandHandler handler);
    // A designer's own form of a command (Undo, Redo): it runs while a designer is the active
    // child window, the handler above otherwise. Forgotten when the last designer closes.
    void setDesignerCommandHandler(MainCommand command, CommandHandler handler);
    void setServices(MainWindowServices services);

    void setProjectOpen(bool open);
    void setPipeRunning(bool running);
    // The editor window's MenuEnable switches its own commands.
    void setEditorCommandEnabled(MainCommand command, bool enabled);
    // An open designer switches Undo and Redo while it has steps for them.
    void setDesignerCommandEnabled(MainCommand command, bool enabled);

    // Adds a child window of `kind`: -1 for the project, editor and Output windows, the
    // section index for a resource designer.
    QMdiSubWindow* addChildWindow(QWidget* widget, int kind);
    void setStandardWindows(QMdiSubWindow* project, QMdiSubWindow* output, QMdiSubWindow* editor);
    static int childKind(const QMdiSubWindow* window);

    void SetBusy();
    void SetIdle();
    bool isBusy() const { return busy_.busy(); }
    void ApplyZoom();
    void RestoreDefaultLayout();

    // The display values from the settings: check marks, pressed buttons, then ApplyZoom.
    void applyDisplay(const DesignerDisplay& display);
    const DesignerDisplay& designerDisplay() const { return display_; }
    void setToolBarShown(bool shown);
    void setStatusBarShown(bool shown);
    void setUserTools(const std::vector<UserTool>& tools);

    void setStatusText(int panel, const QString& text);
    QString statusText(int panel) const;
    // A message of its own right of the panels, as wide as the bar leaves: the editor's
    // error text after a jump.
    void setStatusMessage(const QString& text);
    QString statusMessage() const;
    // The Position band: 0 control top position, 1 width and height, 2 mouse position.
    void setPositionReadout(int index, const QString& text);

    QAction* action(std::string_view name) const;
    QMenu* menu(std::string_view caption) const;
    QMdiArea* mdiArea() const { return mdi_; }
    TfStartup* splash() const;
    const MainWindowOptions& options() const { return options_; }
    DesktopServices& desktop() const { return *desktop_; }

    // Runs a command as its menu item or tool button would.
    void runCommand(const MainCommandEntry& entry);

signals:
    // Grid, red frame or zoom changed from the View menu or the tool bar.
    void designerDisplayChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolBars();
    void buildStatusBar();
    QAction* createAction(const MainCommandEntry& entry);
    void fillReopenMenu();
    void fillWindowMenu();
    void updateCommands();
    void updateDesignerState();
    bool canRun(const MainCommandEntry& entry) const;
    void runBuiltIn(const MainCommandEntry& entry);
    void firstShow();
    void tile(bool horizontal);
    void showOutputWindow();
    void startProgram(const ProgramLaunch& launch);
    void openDocument(const std::string& path);
    std::string setting(const std::string& section, const std::string& key) const;
    void restorePosition();
    WindowPlacement placement() const;
    // The project, Output and editor windows with the sections of their positions.
    std::vector<std::pair<QMdiSubWindow*, const char*>> standardWindows() const;
    void restorePosition(const char* section, QMdiSubWindow* window);
    void savePosition(const char* section, QMdiSubWindow* window);
    void tickBusy();

    MainWindowOptions options_;
    MainWindowServices services_;
    std::unique_ptr<QtDesktopServices> ownDesktop_;
    DesktopServices* desktop_ = nullptr;
    std::unique_ptr<PalmFontRegistry> fonts_;
    std::map<MainCommand, CommandHandler> handlers_;
    std::map<MainCommand, CommandHandler> designerHandlers_;
    std::vector<std::pair<const MainCommandEntry*, QAction*>> actions_;
    std::map<std::string, QMenu*, std::less<>> menus_;
    std::vector<QToolBar*> bands_;
    std::array<QLabel*, 3> positionReadouts_{};
    std::array<QWidget*, StatusPanelTable.size()> statusPanels_{};
    QLabel* statusMessage_ = nullptr;
    std::map<int, std::string> userToolPaths_;
    MainCommandState state_;
    DesignerDisplay display_;
    BusyIndicator busy_;
    BusyPanel* busyPanel_ = nullptr;
    QTimer* busyTimer_ = nullptr;
    bool busyCursor_ = false;
    QMdiArea* mdi_ = nullptr;
    QMenu* mReopen_ = nullptr;
    QMenu* mWindow_ = nullptr;
    QList<QAction*> windowListActions_;
    QPointer<QMdiSubWindow> projectWindow_;
    QPointer<QMdiSubWindow> outputWindow_;
    QPointer<QMdiSubWindow> editorWindow_;
    QPointer<TfStartup> splash_;
    std::string pdfDirectory_;
    bool shown_ = false;
};

} // namespace quillane::ui
