/*
 * Finds the picture for a main command's menu item and tool button. A command that places a new
 * control gets a picture of that control, rendered from the designer's own painting. Other
 * commands are looked up by name in a fixed table, and the matching row's two icon names go to
 * ThemedIcon. Nothing is kept between calls, so a caller that needs an icon often should hold on
 * to it.
 */
#include "ui/shell/ToolIcons.h"

#include "core/designer/ControlKindPictures.h"
#include "ui/shell/Icons.h"

#include <string_view>

namespace quillane::ui {

namespace {

struct CommandIcon {
    std::string_view command;
    // A freedesktop icon name; empty where the naming has none for the command.
    const char* theme;
    // The name of our own drawing, empty where there is none. Each row fills at least one of the
    // two names.
    const char* drawn;
};

// The search takes the first row that matches, so a second row for the same command would have no
// effect. Two commands may share a drawing, as mSave and mSaveAs do.
constexpr CommandIcon CommandIcons[] = {
    {"mNew", "document-new", "document-new"},
    {"mOpen", "document-open", "document-open"},
    {"mSave", "document-save", "document-save"},
    {"mSaveAs", "document-save-as", "document-save"},
    {"mOpenProject", "", "project-open"},
    {"mExit", "application-exit", ""},
    {"mUndo", "edit-undo", "edit-undo"},
    {"mRedo", "edit-redo", "edit-redo"},
    {"mCut", "edit-cut", "edit-cut"},
    {"mCopy", "edit-copy", "edit-copy"},
    {"mPaste", "edit-paste", "edit-paste"},
    {"mDelete", "edit-delete", ""},
    {"mSelectAll", "edit-select-all", ""},
    {"mFind", "edit-find", "edit-find"},
    {"mSearchAgain", "", "find-next"},
    {"mReplace", "edit-find-replace", ""},
    {"mGrid", "", "grid"},
    {"mRedFrame", "", "form-border"},
    {"mZoom1", "", "zoom-1"},
    {"mZoom2", "", "zoom-2"},
    {"mZoom3", "", "zoom-3"},
    {"mPalmDebugger", "", "debugger"},
    {"mCreateFromTemplate", "text-x-generic-template", "template"},
    {"mNewForm", "", "new-form"},
    {"mNewMenu", "", "new-menu"},
    {"mNewString", "", "new-string"},
    {"mNewAlert", "", "new-alert"},
    {"mNewBitmap", "", "new-bitmap"},
    {"mNewCategory", "", "new-category"},
    {"mNewFont", "", "new-font"},
    {"mBuildExtern", "", "build-extern"},
    {"mGenerate", "", "generate"},
    {"mCompileResources", "", "compile-resources"},
    {"mCompileUnits", "", "compile-units"},
    {"mLink", "", "link"},
    {"mBuild", "", "build-all"},
    {"mMake", "", "make"},
    {"bStop", "process-stop", "process-stop"},
    {"mEnvironmentOptions", "preferences-system", "preferences"},
    {"mCopilot", "", "emulator"},
    {"mInstall", "", "install"},
    {"bGlyphor", "", "font-editor"},
    {"mRestoreDefault", "", "window-layout"},
    {"mDocumentation", "help-contents", ""},
    {"mAbout", "help-about", ""},
};

} // namespace

QIcon ControlKindIcon(int kind) {
    PictureSource pictures;
    // The source holds the placeholder by address, so that picture has to outlive the call below.
    pictures.placeholder = &PlaceholderPicture();
    return IconFromCanvas(ControlKindPicture(kind, pictures));
}

QIcon ToolIconFor(const MainCommandEntry& entry) {
    // Entries of this command differ by their argument, the control kind, so they are settled
    // before the search by name.
    if (entry.command == MainCommand::NewControl)
        return ControlKindIcon(entry.argument);
    for (const CommandIcon& icon : CommandIcons)
        if (icon.command == entry.name)
            return ThemedIcon(icon.theme, icon.drawn);
    return {};
}

} // namespace quillane::ui
