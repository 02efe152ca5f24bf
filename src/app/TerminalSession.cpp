/*
 * Opens a project for a terminal command and leaves the settings file and recent lists up to date.
 * The constructor prepares the settings before reading the lists from them.
 */
#include "app/TerminalSession.h"

#include "app/ScriptStart.h"
#include "core/shell/Messages.h"
#include "core/shell/SettingsLocation.h"

namespace quillane {

TerminalSession::TerminalSession(const std::string& programDirectory)
    : application_(EnsureApplication()),
      settings_(LocateSettingsFile(programDirectory)), session_{project_, host_, settings_, fonts_,
                                                                recent_} {
    PrepareScriptSettings(settings_, programDirectory, launcher_);
    recent_ = LoadRecentLists(settings_);
    project_.programDirectory = programDirectory;
}

TerminalSession::~TerminalSession() {
    // Closing changes the recent lists, so they are saved after it; the other way round this
    // project would be missing.
    CloseProject(session_, false);
    SaveRecentLists(settings_, recent_);
}

bool TerminalSession::open(const std::string& path) {
    const std::string file =
        path.empty() ? settings_.readString(ProjectSettingsSection, LastProjectKey, "") : path;
    if (file.empty()) {
        ShowPlainMessage("No project file given.");
        return false;
    }
    // Both must hold: the call succeeded and a project is really open.
    return OpenProject(session_, file) && project_.projectOpen;
}

} // namespace quillane
