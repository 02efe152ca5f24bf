#pragma once

#include "core/project/Project.h"
#include "core/project/ProjectHost.h"
#include "core/project/RecentLists.h"
#include "core/shell/IniFile.h"

#include <string>

namespace quillane {

// What the project file operations work on. The settings file is the one both the windows
// and the commands without them use.
struct ProjectSession {
    Project& project;
    ProjectHost& host;
    IniFile& settings;
    ProjectFonts& fonts;
    RecentLists& recent;
};

// Opens the file at `path`, or the one the user chooses when `path` is empty. An unreadable
// or malformed file is reported before anything is closed or written, and the current
// project stays open. True when the project was opened.
bool OpenProject(ProjectSession& session, const std::string& path);

// Writes the project when it changed. False only when the file could not be written; the
// previous file is then untouched and the project stays changed.
bool SaveProject(ProjectSession& session);
// False when the dialog was cancelled or the file could not be written.
bool SaveProjectAs(ProjectSession& session);
// True to go on with the caller's action, false to abandon it.
bool AskSaveProject(ProjectSession& session);
// True when the project is closed or none was open.
bool CloseProject(ProjectSession& session, bool ask);

// Creates the project the user chose `path` for, after the previous one was allowed to
// close: the tree, the starter files from `templateDirectory`, the first form; then saves it
// and leaves it changed, so that the first build generates everything.
void NewProject(ProjectSession& session, const std::string& path,
                const std::string& templateDirectory, int autoId);

} // namespace quillane
