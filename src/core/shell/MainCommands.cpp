/*
 * Holds the main window's commands as one constant table and answers questions about it: the rows,
 * the menu captions, the row of a given name, and whether a row's command is allowed at present. A
 * row ties a name to its place in a menu or tool band, its command and the rule that enables it.
 * Rows that share a command differ by argument. Nothing here runs a command or keeps state;
 * IsCommandAllowed() combines a row's rule with a state that the caller fills in.
 */
#include "core/shell/MainCommands.h"

#include <array>

namespace quillane {

namespace {
using C = MainCommand;
using R = CommandRule;
using B = ToolBand;

// The table rows and the list of main menus both use these constants, so a menu's caption is
// spelled once and a row can't name a menu that differs by a typing error. The ampersand marks the
// access key and is part of the text, so a comparison with one of these captions must include it.
constexpr std::string_view File = "&File";
constexpr std::string_view Edit = "&Edit";
constexpr std::string_view Search = "&Search";
constexpr std::string_view View = "&View";
constexpr std::string_view ProjectMenu = "&Project";
// This caption appears only as the submenu of rows whose menu is ProjectMenu, so it is left out of
// MenuCaptions. The row mNewUnit uses the same NewResource command but names no submenu, which
// places it directly under the project menu.
constexpr std::string_view NewResourceMenu = "&New Resource";
constexpr std::string_view Tools = "&Tools";
constexpr std::string_view Window = "&Window";
constexpr std::string_view Help = "&Help";

// The main menus in the same order as their blocks of rows in the table. A new main menu needs an
// entry here as well as its rows. The size is written out: a ninth caption without raising the 8
// does not compile, while removing one without lowering it compiles and leaves an empty caption at
// the end.
constexpr std::array<std::string_view, 8> MenuCaptions = {File,        Edit,  Search, View,
                                                          ProjectMenu, Tools, Window, Help};

// These hints belong to readouts and not to commands, so no row of the table carries them and
// FindMainCommand() can't reach them. Their order is what PositionReadoutHints() hands out, so a
// caller that goes by index depends on it. The ampersand here is plain text in a hint.
constexpr std::array<std::string_view, 3> PositionHints = {
    "Control Top Position", "Control Width & Height", "Mouse Position"};

// clang-format off
constexpr MainCommandEntry Table[] = {
    {.name = "mNew", .menu = File, .caption = "&New", .hint = "New File", .band = B::Standard, .command = C::NewFile},
    {.name = "mOpen", .menu = File, .caption = "&Open", .hint = "Open File", .band = B::Standard, .command = C::OpenFile},
    {.name = "mReopen", .menu = File, .caption = "&Reopen", .command = C::Reopen},
    {.name = "mSave", .menu = File, .caption = "&Save", .shortcut = "Ctrl+S", .hint = "Save File", .band = B::Standard, .command = C::SaveFile, .rule = R::EditorPage},
    {.name = "mSaveAs", .menu = File, .caption = "Save &As", .command = C::SaveFileAs, .rule = R::EditorPage},
    {.menu = File, .command = C::Separator},
    {.name = "mNewProject", .menu = File, .caption = "Ne&w Project", .command = C::NewProject},
    {.name = "mOpenProject", .menu = File, .caption = "Op&en Project", .hint = "Open Project", .band = B::Standard, .command = C::OpenProject},
    {.name = "mSaveProject", .menu = File, .caption = "Save &Project", .command = C::SaveProject, .rule = R::ProjectOpen},
    {.name = "mSaveProjectAs", .menu = File, .caption = "Save Proje&ct As", .command = C::SaveProjectAs, .rule = R::ProjectOpen},
    {.name = "mCloseProject", .menu = File, .caption = "&Close Project", .command = C::CloseProject, .rule = R::ProjectOpen},
    {.name = "mImportPilrcScript", .menu = File, .caption = "&Import PilRC Script...", .command = C::ImportPilrcScript},
    {.menu = File, .command = C::Separator},
    {.name = "mExit", .menu = File, .caption = "E&xit", .command = C::Exit},

    {.name = "mUndo", .menu = Edit, .caption = "&Undo", .command = C::Undo, .rule = R::Undoable},
    {.name = "mRedo", .menu = Edit, .caption = "&Redo", .command = C::Redo, .rule = R::Undoable},
    {.menu = Edit, .command = C::Separator},
    {.name = "mCut", .menu = Edit, .caption = "Cu&t", .hint = "Cut", .band = B::Standard, .command = C::Cut, .rule = R::EditorPage},
    {.name = "mCopy", .menu = Edit, .caption = "&Copy", .hint = "Copy", .band = B::Standard, .command = C::Copy, .rule = R::EditorPage},
    {.name = "mPaste", .menu = Edit, .caption = "&Paste", .hint = "Paste", .band = B::Standard, .command = C::Paste, .rule = R::EditorPage},
    {.name = "mDelete", .menu = Edit, .caption = "&Delete", .command = C::Delete, .rule = R::EditorPage},
    {.name = "mSelectAll", .menu = Edit, .caption = "Select &All", .command = C::SelectAll, .rule = R::EditorPage},
    {.menu = Edit, .command = C::Separator},
    {.name = "mSendToBack", .menu = Edit, .caption = "Send To &Back", .command = C::SendToBack, .rule = R::FormDesigner},
    {.name = "mBringToFront", .menu = Edit, .caption = "Bring To &Front", .command = C::BringToFront, .rule = R::FormDesigner},
    {.name = "mDeleteControl", .menu = Edit, .caption = "Delete Contro&l", .command = C::DeleteControl, .rule = R::FormDesigner},
    {.menu = Edit, .command = C::Separator},
    {.name = "mNewPopupMenu", .menu = Edit, .caption = "&New Popup Menu", .command = C::NewPopupMenu, .rule = R::MenuDesigner},
    {.name = "mNewMenuItem", .menu = Edit, .caption = "New Menu &Item", .command = C::NewMenuItem, .rule = R::MenuDesigner},
    {.name = "mDeletePopupMenu", .menu = Edit, .caption = "Delete Pop&up Menu", .command = C::DeletePopupMenu, .rule = R::MenuDesigner},
    {.name = "mDeleteMenuItem", .menu = Edit, .caption = "&Delete &Menu Item", .command = C::DeleteMenuItem, .rule = R::MenuDesigner},

    {.name = "mFind", .menu = Search, .caption = "&Find", .shortcut = "Ctrl+F", .hint = "Find", .band = B::Standard, .command = C::Find, .rule = R::EditorPage},
    {.name = "mSearchAgain", .menu = Search, .caption = "&Search Again", .shortcut = "F3", .hint = "Search Again", .band = B::Standard, .command = C::SearchAgain, .rule = R::EditorPage},
    {.name = "mReplace", .menu = Search, .caption = "&Replace", .shortcut = "Ctrl+R", .command = C::Replace, .rule = R::EditorPage},
    {.menu = Search, .command = C::Separator},
    {.name = "mFindInFiles", .menu = Search, .caption = "Find &in files", .shortcut = "Shift+F3", .command = C::FindInFiles},

    {.name = "mOutputPanel", .menu = View, .caption = "&Output Panel", .command = C::OutputPanel},
    {.menu = View, .command = C::Separator},
    {.name = "mToolBar", .menu = View, .caption = "&Tool Bar", .command = C::ToolBar, .checkable = true},
    {.name = "mStatusBar", .menu = View, .caption = "&Status bar", .command = C::StatusBar, .checkable = true},
    {.menu = View, .command = C::Separator},
    {.name = "mGrid", .menu = View, .caption = "Draw &Grid", .hint = "Grid ", .band = B::Standard, .command = C::Grid, .checkable = true},
    {.name = "mRedFrame", .menu = View, .caption = "Draw &Red Frame", .hint = "Form Border", .band = B::Standard, .command = C::RedFrame, .checkable = true},
    {.menu = View, .command = C::Separator},
    {.name = "mZoom1", .menu = View, .caption = "Zoom x &1", .shortcut = "Ctrl+1", .hint = "Zoom x 1", .band = B::Standard, .command = C::Zoom, .argument = 1, .checkable = true},
    {.name = "mZoom2", .menu = View, .caption = "Zoom x &2", .shortcut = "Ctrl+2", .hint = "Zoom x 2", .band = B::Standard, .command = C::Zoom, .argument = 2, .checkable = true},
    {.name = "mZoom3", .menu = View, .caption = "Zoom x &3", .shortcut = "Ctrl+3", .hint = "Zoom x 3", .band = B::Standard, .command = C::Zoom, .argument = 3, .checkable = true},

    {.name = "mPalmDebugger", .menu = ProjectMenu, .caption = "Call Palm-&Debugger", .shortcut = "Ctrl+F12", .hint = "Palm Debugger", .band = B::Standard, .command = C::PalmDebugger},
    {.name = "mCreateFromTemplate", .menu = ProjectMenu, .caption = "&Create from Template", .hint = "Create From Template", .band = B::Standard, .command = C::CreateFromTemplate},
    {.menu = ProjectMenu, .command = C::Separator},
    {.name = "mNewForm", .menu = ProjectMenu, .submenu = NewResourceMenu, .caption = "New &Form", .hint = "New Form", .band = B::Standard, .command = C::NewResource, .argument = 0, .rule = R::ProjectOpen},
    {.name = "mNewMenu", .menu = ProjectMenu, .submenu = NewResourceMenu, .caption = "New &Menu", .hint = "New Menu", .band = B::Standard, .command = C::NewResource, .argument = 1, .rule = R::ProjectOpen},
    {.name = "mNewString", .menu = ProjectMenu, .submenu = NewResourceMenu, .caption = "New &String", .hint = "New String", .band = B::Standard, .command = C::NewResource, .argument = 2, .rule = R::ProjectOpen},
    {.name = "mNewAlert", .menu = ProjectMenu, .submenu = NewResourceMenu, .caption = "New &Alert", .hint = "New Alert", .band = B::Standard, .command = C::NewResource, .argument = 3, .rule = R::ProjectOpen},
    {.name = "mNewBitmap", .menu = ProjectMenu, .submenu = NewResourceMenu, .caption = "New &Bitmap", .hint = "New Bitmap", .band = B::Standard, .command = C::NewResource, .argument = 4, .rule = R::ProjectOpen},
    {.name = "mNewCategory", .menu = ProjectMenu, .submenu = NewResourceMenu, .caption = "New &Category", .hint = "New Category", .band = B::Standard, .command = C::NewResource, .argument = 8, .rule = R::ProjectOpen},
    {.name = "mNewFont", .menu = ProjectMenu, .submenu = NewResourceMenu, .caption = "New &Font", .hint = "New Font Resource", .band = B::Standard, .command = C::NewResource, .argument = 9, .rule = R::ProjectOpen},
    {.name = "mNewStringTable", .menu = ProjectMenu, .submenu = NewResourceMenu, .caption = "New &String table", .command = C::NewResource, .argument = 10, .rule = R::ProjectOpen},
    {.name = "mNewHex", .menu = ProjectMenu, .submenu = NewResourceMenu, .caption = "New Hex resouce", .command = C::NewResource, .argument = 11, .rule = R::ProjectOpen},
    {.name = "mNewData", .menu = ProjectMenu, .submenu = NewResourceMenu, .caption = "New Data resource", .command = C::NewResource, .argument = 12, .rule = R::ProjectOpen},
    {.name = "mNewInteger", .menu = ProjectMenu, .submenu = NewResourceMenu, .caption = "New Integer resource", .command = C::NewResource, .argument = 13, .rule = R::ProjectOpen},
    {.name = "mNewUnit", .menu = ProjectMenu, .caption = "New &Unit", .command = C::NewResource, .argument = 5, .rule = R::ProjectOpen},
    {.menu = ProjectMenu, .command = C::Separator},
    {.name = "mBuildExtern", .menu = ProjectMenu, .caption = "Build &Extern Node", .hint = "Build Extern Node", .band = B::Standard, .command = C::BuildProject, .argument = -1},
    {.name = "mGenerate", .menu = ProjectMenu, .caption = "&Generate Resources", .shortcut = "F4", .hint = "Generate Resource", .band = B::Standard, .command = C::BuildProject, .argument = 0},
    {.name = "mCompileResources", .menu = ProjectMenu, .caption = "Compile &Resources", .shortcut = "F5", .hint = "Compile Resource", .band = B::Standard, .command = C::BuildProject, .argument = 1},
    {.name = "mCompileUnits", .menu = ProjectMenu, .caption = "Compile &Units", .shortcut = "F6", .hint = "Compile Units", .band = B::Standard, .command = C::BuildProject, .argument = 2},
    {.name = "mLink", .menu = ProjectMenu, .caption = "&Link Program", .shortcut = "F7", .hint = "Link Program", .band = B::Standard, .command = C::BuildProject, .argument = 3},
    {.name = "mBuild", .menu = ProjectMenu, .caption = "&Built Pilot Application", .shortcut = "F8", .hint = "Build All", .band = B::Standard, .command = C::BuildProject, .argument = 4},
    {.name = "mMake", .menu = ProjectMenu, .caption = "&Make Pilot Application", .shortcut = "F9", .hint = "Make Project", .band = B::Standard, .command = C::BuildProject, .argument = 5},
    {.name = "bStop", .hint = "Stop Executing Pipe", .band = B::Standard, .command = C::StopPipe, .rule = R::PipeRunning},
    {.menu = ProjectMenu, .command = C::Separator},
    {.name = "mClean", .menu = ProjectMenu, .caption = "Cle&an Project", .command = C::CleanProject, .rule = R::ProjectOpen},

    {.name = "fbButton", .hint = "New Button", .band = B::Controls, .command = C::NewControl, .argument = 1, .rule = R::FormDesigner},
    {.name = "fbLabel", .hint = "New Label", .band = B::Controls, .command = C::NewControl, .argument = 2, .rule = R::FormDesigner},
    {.name = "fbField", .hint = "New Field", .band = B::Controls, .command = C::NewControl, .argument = 3, .rule = R::FormDesigner},
    {.name = "fbCheckBox", .hint = "New CheckBox", .band = B::Controls, .command = C::NewControl, .argument = 4, .rule = R::FormDesigner},
    {.name = "fbBitmap", .hint = "New Bitmap", .band = B::Controls, .command = C::NewControl, .argument = 5, .rule = R::FormDesigner},
    {.name = "fbGadget", .hint = "New Gadget", .band = B::Controls, .command = C::NewControl, .argument = 6, .rule = R::FormDesigner},
    {.name = "fbGraffitiShift", .hint = "New Graffiti Shift", .band = B::Controls, .command = C::NewControl, .argument = 7, .rule = R::FormDesigner},
    {.name = "fbList", .hint = "New List", .band = B::Controls, .command = C::NewControl, .argument = 8, .rule = R::FormDesigner},
    {.name = "fbTrigger", .hint = "New Trigger", .band = B::Controls, .command = C::NewControl, .argument = 9, .rule = R::FormDesigner},
    {.name = "fbPushButton", .hint = "New Push Button", .band = B::Controls, .command = C::NewControl, .argument = 10, .rule = R::FormDesigner},
    {.name = "fbRepeatButton", .hint = "New Repeat Button", .band = B::Controls, .command = C::NewControl, .argument = 11, .rule = R::FormDesigner},
    {.name = "fbSelectorTrigger", .hint = "New Selector trigger", .band = B::Controls, .command = C::NewControl, .argument = 12, .rule = R::FormDesigner},
    {.name = "fbTable", .hint = "New Table", .band = B::Controls, .command = C::NewControl, .argument = 13, .rule = R::FormDesigner},
    {.name = "sbScrollBar", .hint = "New Scroll Bar", .band = B::Controls, .command = C::NewControl, .argument = 14, .rule = R::FormDesigner},

    {.name = "mEnvironmentOptions", .menu = Tools, .caption = "&Environment Options", .shortcut = "F11", .hint = "Environment Options", .band = B::Setup, .command = C::EnvironmentOptions},
    {.name = "mPilotFonts", .menu = Tools, .caption = "Pilot &Fonts", .shortcut = "F12", .command = C::PilotFonts},
    {.name = "mCheckToolChain", .menu = Tools, .caption = "Check &Tool Chain", .command = C::CheckToolChain},
    {.menu = Tools, .command = C::Separator},
    {.name = "mCopilot", .menu = Tools, .caption = "&Copilot", .hint = "Copilot", .band = B::Setup, .command = C::Copilot},
    {.name = "mInstall", .menu = Tools, .caption = "&Install Pilot Program", .hint = "Install PRC", .band = B::Setup, .command = C::InstallPrc},
    {.name = "bGlyphor", .hint = "Glyphor", .band = B::Setup, .command = C::Glyphor},
    {.menu = Tools, .command = C::Separator},
    {.name = "mTool3", .menu = Tools, .caption = "Tool 3", .command = C::UserTool, .argument = 3},
    {.name = "mTool4", .menu = Tools, .caption = "Tool 4", .command = C::UserTool, .argument = 4},
    {.name = "mTool5", .menu = Tools, .caption = "Tool 5", .command = C::UserTool, .argument = 5},
    {.name = "mTool6", .menu = Tools, .caption = "Tool 6", .command = C::UserTool, .argument = 6},
    {.name = "mTool7", .menu = Tools, .caption = "Tool 7", .command = C::UserTool, .argument = 7},

    {.name = "mCascade", .menu = Window, .caption = "&Cascade", .command = C::Cascade},
    {.name = "mTileHorizontal", .menu = Window, .caption = "Tile &Horizontal", .command = C::TileHorizontal},
    {.name = "mTileVertical", .menu = Window, .caption = "Tile &Vertical", .command = C::TileVertical},
    {.name = "mRestoreDefault", .menu = Window, .caption = "Restore &Default", .hint = "Restore Default Windows", .band = B::Setup, .command = C::RestoreDefault},

    {.name = "mDocumentation", .menu = Help, .caption = "&Documentation", .shortcut = "Ctrl+F1", .command = C::Documentation},
    {.name = "mApiHelp", .menu = Help, .caption = "&API Help ", .command = C::ApiHelp},
    {.name = "mSdkDocumentation", .menu = Help, .caption = "PalmPilotWinSDK Documentation", .command = C::SdkDocumentation},
    {.menu = Help, .command = C::Separator},
    {.name = "mHomePage", .menu = Help, .caption = "Quillane &Home Page", .command = C::HomePage},
    {.name = "mAbout", .menu = Help, .caption = "Ab&out", .command = C::About},
};
// clang-format on
} // namespace

// Gives the rows in the order they are declared, which matters because separators are rows too:
// moving a row across one moves it to another group. Not every row has both a menu and a button.
// The separators have no name or band, bStop and the control buttons have a band but no menu, and
// mReopen has a menu but no band. Code that walks the rows has to allow for each of these shapes.
std::span<const MainCommandEntry> MainCommandTable() {
    // The span takes its length from the array, so adding a row needs no count changed. The table
    // lives as long as the program, and so do the views and pointers into it.
    return Table;
}

// Gives the top-level captions only; submenu captions are found in the submenu field of the rows.
std::span<const std::string_view> MainMenuCaptions() {
    return MenuCaptions;
}

std::span<const std::string_view> PositionReadoutHints() {
    return PositionHints;
}

// Searches the rows from the top for an exact match, with regard to case, so "mZoom2" gives the
// row with command Zoom and argument 2 while "mzoom2" gives null. The name is the key because the
// command alone is not unique: seven rows share BuildProject and differ only in the argument, from
// -1 to 5. A new row therefore needs a name of its own, since a second row with the same name
// would never be found.
const MainCommandEntry* FindMainCommand(std::string_view name) {
    // The loop variable has to stay a reference: the address returned is that of the table's row,
    // and with a copy it would dangle once the function returns.
    for (const MainCommandEntry& entry : Table)
        if (entry.name == name)
            return &entry;
    // An unknown name is an ordinary outcome. The caller must test for null before passing the row
    // to IsCommandAllowed(), which takes a reference.
    return nullptr;
}

// The answer depends on the two arguments alone, so it is only as fresh as the state passed in and
// has to be asked again when that state changes. Three rules read a single flag about what is
// open, one reads whether a pipe runs, and two look up the command in a set.
bool IsCommandAllowed(const MainCommandEntry& entry, const MainCommandState& state) {
    switch (entry.rule) {
    case CommandRule::Always:
        return true;
    // Covers saving and closing the project, cleaning it and the NewResource rows. The
    // BuildProject rows do not name this rule, so an open project is not checked for them here.
    case CommandRule::ProjectOpen:
        return state.projectOpen;
    // One flag governs the fourteen control buttons together with the three edit commands for
    // controls, so they turn on and off as a group.
    case CommandRule::FormDesigner:
        return state.formDesignerOpen;
    case CommandRule::MenuDesigner:
        return state.menuDesignerOpen;
    // Only bStop uses this rule.
    case CommandRule::PipeRunning:
        return state.pipeRunning;
    // Here the command itself is looked up, so each one can differ: with Copy in the set and Paste
    // missing, mCopy is allowed and mPaste is not. The lookup ignores the argument, so rows that
    // shared a command under this rule could not be enabled separately. An empty set turns off all
    // ten rows of this rule.
    case CommandRule::EditorPage:
        return state.editorEnabled.contains(entry.command);
    // Undo and redo can come from the editor or from a designer, so membership in either set is
    // enough. If only designerEnabled holds Undo, mUndo is allowed, while mRedo stays off until
    // one of the sets holds Redo.
    case CommandRule::Undoable:
        return state.editorEnabled.contains(entry.command) ||
               state.designerEnabled.contains(entry.command);
    }
    // Reached only by a rule value that no case handles, which is then refused. The switch has no
    // default label, so a compiler that warns about unhandled enumerators can point out a newly
    // added rule here.
    return false;
}

} // namespace quillane
