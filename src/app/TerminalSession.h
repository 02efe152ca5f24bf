#pragma once

#include "core/designer/CustomFontTable.h"
#include "core/project/ProjectFile.h"
#include "core/project/TerminalProjectHost.h"
#include "core/shell/IniFile.h"
#include "ui/pipeline/QtProcessRunner.h"

#include <QCoreApplication>
#include <memory>
#include <string>

namespace quillane {

// A project opened by a command run from a terminal, with the settings work the IDE does:
// the settings file beside the program is started as the IDE starts it (at the first start
// with the prc-tools version of the installed tool chain), opening and saving
// write the last project, and the end closes the project into the reopen list and saves the
// list, as leaving the IDE does.
class TerminalSession {
public:
    explicit TerminalSession(const std::string& programDirectory);
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // An empty path opens the last project, as the IDE's start does.
    bool open(const std::string& path);

    Project& project() { return project_; }
    ProjectSession& projectSession() { return session_; }
    IniFile& settings() { return settings_; }

private:
    std::unique_ptr<QCoreApplication> application_;
    ui::QtProcessLauncher launcher_;
    IniFile settings_;
    TerminalProjectHost host_;
    CustomFontTableFonts fonts_;
    RecentLists recent_;
    Project project_;
    ProjectSession session_;
};

} // namespace quillane
