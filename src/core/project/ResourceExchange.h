#pragma once

#include "core/project/ProjectFile.h"
#include "core/project/ProjectHost.h"
#include "core/project/ResourceImport.h"

#include <string>

namespace quillane {

inline constexpr const char* ExportDialogTitle = "Export Quillane Resource";
inline constexpr const char* ImportDialogTitle = "Import Quillane Resource";

// Where the export dialog starts.
struct ExportDirectories {
    std::string templates;
    // The folder of the previous export since the program started; empty before the first.
    std::string previousExport;
};

// A level-1 node of Forms, Menus, Strings, Alerts, Bitmaps or Categories.
bool CanExportNode(const ProjectNode& node);

FileDialogRequest ExportDialogRequest(const Project& project, const ProjectNode& resource,
                                      bool asTemplate, const ExportDirectories& directories);
FileDialogRequest ImportDialogRequest(const Project& project);

// Writes the resource's export file atomically. False, with the reason in `error`, when it
// could not be written; the file is then as it was.
bool WriteExportFile(const std::string& path, const ProjectNode& resource,
                     std::error_code* error = nullptr);

// The export command: saves a changed project first, asks for the file (in the template
// directory for a template), writes it and remembers its folder. True when it was written.
bool ExportResource(ProjectSession& session, const ProjectNode& resource, bool asTemplate,
                    ExportDirectories& directories);

// Imports the file and tells the user when it was refused or names had to change. The new
// resource node, or null.
ProjectNode* ImportResourceTelling(Project& project, const std::string& path, bool renewFormIds);

// The import command of the project tree: asks for a file in the project folder.
ProjectNode* ImportChosenResource(ProjectSession& session, bool renewFormIds);

// The template manager's import, which says so when it succeeded.
ProjectNode* ImportTemplate(Project& project, const std::string& path, bool renewFormIds);

} // namespace quillane
