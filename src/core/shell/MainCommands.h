#pragma once

#include <set>
#include <span>
#include <string_view>

namespace quillane {

// Every command of the main window's menus and tool bar.
enum class MainCommand {
    Separator,
    NewFile,
    OpenFile,
    Reopen,
    SaveFile,
    SaveFileAs,
    NewProject,
    OpenProject,
    SaveProject,
    SaveProjectAs,
    CloseProject,
    ImportPilrcScript,
    Exit,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Delete,
    SelectAll,
    SendToBack,
    BringToFront,
    DeleteControl,
    NewPopupMenu,
    NewMenuItem,
    DeletePopupMenu,
    DeleteMenuItem,
    Find,
    SearchAgain,
    Replace,
    FindInFiles,
    OutputPanel,
    ToolBar,
    StatusBar,
    Grid,
    RedFrame,
    Zoom,
    PalmDebugger,
    CreateFromTemplate,
    NewResource,
    BuildProject,
    StopPipe,
    CleanProject,
    NewControl,
    EnvironmentOptions,
    PilotFonts,
    CheckToolChain,
    Copilot,
    InstallPrc,
    UserTool,
    Glyphor,
    Cascade,
    TileHorizontal,
    TileVertical,
    RestoreDefault,
    Documentation,
    ApiHelp,
    SdkDocumentation,
    HomePage,
    About,
};

// When a command may be chosen, besides having something that carries it out.
enum class CommandRule {
    Always,
    ProjectOpen,
    FormDesigner, // a form designer window exists
    MenuDesigner, // a menu designer window exists
    PipeRunning,  // a build or Run command is running
    EditorPage,   // the editor window enables it for its active page
    Undoable,     // the editor's active page or an open designer has a step for it
};

enum class ToolBand { None, Standard, Controls, Position, Setup };

// One menu item, tool button, or both. A separator has the command Separator; a tool button
// alone has no menu; `argument` is the resource kind, build mode, zoom, control kind or tool.
struct MainCommandEntry {
    std::string_view name = {};
    std::string_view menu = {};
    std::string_view submenu = {};
    std::string_view caption = {};
    std::string_view shortcut = {};
    std::string_view hint = {};
    ToolBand band = ToolBand::None;
    MainCommand command = MainCommand::Separator;
    int argument = 0;
    CommandRule rule = CommandRule::Always;
    bool checkable = false;
};

// The menus and tool buttons in their order.
std::span<const MainCommandEntry> MainCommandTable();
std::span<const std::string_view> MainMenuCaptions();
std::span<const std::string_view> PositionReadoutHints();
const MainCommandEntry* FindMainCommand(std::string_view name);

struct MainCommandState {
    bool projectOpen = false;
    bool formDesignerOpen = false;
    bool menuDesignerOpen = false;
    bool pipeRunning = false;
    std::set<MainCommand> editorEnabled = {};
    std::set<MainCommand> designerEnabled = {};
};

bool IsCommandAllowed(const MainCommandEntry& entry, const MainCommandState& state);

} // namespace quillane
