/*
 * Carries single resources between a project and export files for the user, asking for paths and
 * reporting what went wrong. Export takes a node through the kind lookup by section, a save dialog
 * and an atomic write, and ExportDirectories carries the last folder from one export to the next.
 * Both import commands check for an open project and end in ImportResourceTelling, which turns an
 * ImportResult into messages and a node or null.
 */
#include "core/project/ResourceExchange.h"

#include "core/project/ExportFiles.h"
#include "core/project/ResourceOperations.h"
#include "core/shell/Messages.h"
#include "core/shell/WholeFiles.h"

#include <filesystem>

namespace quillane {

namespace fs = std::filesystem;

// The level is tested first, so a section node or a deeper node is refused whatever its section.
// ExportDialogRequest and WriteExportFile dereference the same kind lookup without a test, so a
// node must pass here first.
bool CanExportNode(const ProjectNode& node) {
    return node.level() == 1 && ExportKindOfSection(SectionOf(node));
}

FileDialogRequest ExportDialogRequest(const Project& project, const ProjectNode& resource,
                                      bool asTemplate, const ExportDirectories& directories) {
    const ExportKind& kind = *ExportKindOfSection(SectionOf(resource));
    FileDialogRequest request;
    request.title = ExportDialogTitle;
    request.filter = ExportFilter;
    request.filterIndex = ExportFilterIndex(kind);
    request.defaultExtension = std::string(kind.extension);
    request.fileName = resource.text() + std::string(kind.extension);
    request.confirmOverwrite = true;
    // A template export starts in the template folder even when an earlier export left another
    // one.
    if (asTemplate)
        request.startDirectory = directories.templates;
    else if (!directories.previousExport.empty())
        request.startDirectory = directories.previousExport;
    else
        request.startDirectory = project.directory;
    return request;
}

FileDialogRequest ImportDialogRequest(const Project& project) {
    FileDialogRequest request;
    request.title = ImportDialogTitle;
    request.filter = ExportFilter;
    request.startDirectory = project.directory;
    return request;
}

bool WriteExportFile(const std::string& path, const ProjectNode& resource, std::error_code* error) {
    const ExportKind& kind = *ExportKindOfSection(SectionOf(resource));
    return WriteFileAtomically(path, ExportText(resource, kind), error);
}

bool ExportResource(ProjectSession& session, const ProjectNode& resource, bool asTemplate,
                    ExportDirectories& directories) {
    if (!CanExportNode(resource))
        return false;
    // A failed save has been reported; the node in memory is what is exported.
    if (session.project.resourcesChanged)
        SaveProject(session);
    const std::string path = session.host.chooseFileToSave(
        ExportDialogRequest(session.project, resource, asTemplate, directories));
    // An empty path means no file was chosen; the remembered folder stays as it was.
    if (path.empty())
        return false;
    if (!WriteExportFile(path, resource)) {
        ShowPlainMessage("Could not create a file");
        return false;
    }
    // Set only after a successful write, so a failed export does not move the next dialog. A
    // template export sets it too.
    directories.previousExport = fs::path(path).parent_path().string();
    return true;
}

ProjectNode* ImportResourceTelling(Project& project, const std::string& path, bool renewFormIds) {
    const ImportResult result = ImportResource(project, path, renewFormIds);
    if (result.problem) {
        ReportMessage(MessageError, ImportProblemMessage(path, *result.problem));
        return nullptr;
    }
    // Renaming is no failure: the resource is already in the project, and the message only lists
    // the new names.
    if (!result.renamed.empty())
        ReportMessage(MessageInformation, RenamedOnImportMessage(result.renamed));
    return result.resource;
}

ProjectNode* ImportChosenResource(ProjectSession& session, bool renewFormIds) {
    if (!session.project.projectOpen) {
        ShowPlainMessage("Yuo must open a project first.");
        return nullptr;
    }
    const std::string path = session.host.chooseFileToOpen(ImportDialogRequest(session.project));
    if (path.empty())
        return nullptr;
    return ImportResourceTelling(session.project, path, renewFormIds);
}

ProjectNode* ImportTemplate(Project& project, const std::string& path, bool renewFormIds) {
    if (!project.projectOpen) {
        ReportMessage(MessageError, "You must open a project first.");
        return nullptr;
    }
    ProjectNode* resource = ImportResourceTelling(project, path, renewFormIds);
    if (resource)
        ReportMessage(MessageInformation, "Template resource sucessful added to current project");
    return resource;
}

} // namespace quillane
