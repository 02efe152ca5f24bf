#pragma once

#include "core/project/ProjectHost.h"

#include <string>

namespace quillane {

// The project code's host for commands run from a terminal (and for measuring): no dialogs
// and no windows. The process keeps its working directory, so that the paths the user typed
// stay relative to where they were typed.
class TerminalProjectHost : public ProjectHost {
public:
    std::string chooseFileToOpen(const FileDialogRequest&) override { return {}; }
    std::string chooseFileToSave(const FileDialogRequest&) override { return {}; }
    void setCurrentDirectory(const std::string&) override {}
    void setProjectCaption(const std::string&) override {}
    void setMainCaption(const std::string&) override {}
    void enableProjectCommands(bool) override {}
    void clearErrorList() override {}
    bool closeProjectPages() override { return true; }
    void clearOutput() override {}
    void closeResourceEditor() override {}
    void recentListsChanged() override {}
};

} // namespace quillane
