/*
 * Carries a project through opening, saving, closing and creation, keeping the tree, the change
 * flags and the host's windows in step. Opening reads, checks and repairs the text into a separate
 * tree, then closes the old project and moves the new tree in. Saving stores the ID counter in the
 * tree before the text is written. Functions that return bool use false to stop the caller, for
 * instance when the user cancels a question or a write fails.
 */
#include "core/project/ProjectFile.h"

#include "core/project/ConvertTree.h"
#include "core/project/FileOps.h"
#include "core/project/FontList.h"
#include "core/project/NewProject.h"
#include "core/project/ProjectFiles.h"
#include "core/project/ProjectFilesAlong.h"
#include "core/project/ProjectLines.h"
#include "core/project/ProjectPaths.h"
#include "core/project/ProjectSideFiles.h"
#include "core/project/ProjectValidation.h"
#include "core/project/RepairPass.h"
#include "core/project/Sections.h"
#include "core/project/TextHelpers.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"

#include <algorithm>
#include <filesystem>

namespace quillane {

namespace fs = std::filesystem;

namespace {

constexpr const char* ProjectFilter = "Quillane Project|*.ppp";

void reportUnreadable(const std::string& path, const ProjectTextError& error) {
    if (error.line == 0)
        ReportMessage(MessageError, Format("{Error reading project file}\n\nFile: {%s}\n%s",
                                           path.c_str(), error.problem.c_str()));
    else
        ReportMessage(MessageError,
                      Format("{Error reading project file}\n\nFile: {%s}\nLine %zu: %s",
                             path.c_str(), error.line, error.problem.c_str()));
}

bool backupEnabled(const IniFile& settings) {
    const std::string value = settings.readString(OptionsSection, BackupProjectKey, "");
    // Backups are on unless the setting reads as zero: a value that is not a number falls back to
    // 1.
    return TextToIntDef(value, 1) != 0;
}

void writeLastProject(IniFile& settings, const std::string& path) {
    settings.reportFailure(settings.writeString(ProjectSettingsSection, LastProjectKey, path));
}

// The counter lives in child 0 of the Program node, where convertLoadedProject reads it back. It
// has to be called before each write of the tree, or the file would hold an outdated counter and
// IDs could be given out twice.
void storeAutoId(Project& project) {
    if (!project.tree.empty() && project.tree.section(SectionApplication).childCount() > 0 &&
        project.tree.program().childCount() > 0)
        project.tree.program().child(0).setText(std::to_string(project.nextAutoId));
}

bool writeProject(const std::string& path, const ProjectTree& tree) {
    if (WriteFileAtomically(path, WriteProjectText(tree)))
        return true;
    ReportMessage(MessageError, Format("{Error saving project}\n\nFile: {%s} could not be "
                                       "written.\nThe previous file is unchanged.",
                                       path.c_str()));
    return false;
}

void loadCustomFonts(ProjectSession& session) {
    Project& project = session.project;
    // Starts one below the first custom ID, so that the final increment gives 128 for a project
    // without fonts. Fonts 128 and 130 give 131, and an unreadable ID of -1 changes nothing.
    project.nextFontId = FirstCustomFontId - 1;
    if (project.tree.topLevelCount() <= SectionFonts)
        return;
    const ProjectNode& fonts = project.tree.section(SectionFonts);
    for (std::size_t i = 0; i < fonts.childCount(); ++i) {
        const ProjectNode& font = fonts.child(i);
        const int id = CustomFontId(font);
        // No custom font ID lies above LastCustomFontId, so a larger (hand-edited) one
        // raises the counter no further than a font ID of 255 does: it cannot overflow.
        project.nextFontId = std::max(project.nextFontId, std::min(id, LastCustomFontId));
        const std::string file = font.childCount() > 1 ? font.child(1).text() : std::string();
        // A font that fails to load only causes a warning, and its ID stays reserved in the
        // counter.
        if (!session.fonts.load(id, ResolveProjectPath(project.directory, file)))
            ReportMessage(MessageWarning,
                          Format("Error opening custom font file: {%s}", file.c_str()));
    }
    project.nextFontId += 1;
}

// Moves the top-level nodes of a tree read on the side into the project's tree.
void takeTree(ProjectTree& from, ProjectTree& to) {
    to.clear();
    // Taking the first node each time and appending it keeps the sections in order, on which
    // lookup by position depends.
    while (!from.empty())
        to.root().adoptChild(to.topLevelCount(), from.root().takeChild(0));
}

// Converts the freshly read tree. When the text pass changed anything, the file is rewritten
// with the repaired text and its original kept; the tree's conversions reach the file at the
// next save, which keeps the repaired text as the backup. A repaired text without a format
// flag line would have its records converted again at the next open, so the file then takes
// the converted tree, which holds the flag.
void convertLoadedProject(ProjectSession& session, const RepairedText& repaired) {
    Project& project = session.project;
    // An unreadable counter leaves nextAutoId at its present value.
    project.nextAutoId = TextToIntDef(project.tree.program().child(0).text(), project.nextAutoId);
    AssignImages(project.tree);
    const TreeConversion conversion = ConvertProjectTree(project);
    if (conversion.userDefinedAdded)
        CreateUserDefinedFiles(project.directory);
    if (repaired.changed()) {
        // Here the tree itself is about to be written, so it needs the current counter; with a
        // flag line the repaired text is written instead.
        if (!repaired.hasFlagLine)
            storeAutoId(project);
        ReplaceRepairedFile(project.path,
                            repaired.hasFlagLine ? repaired.text() : WriteProjectText(project.tree),
                            repaired.repaired);
        // Marks the project as changed, so that the next save writes the converted tree over the
        // repaired text.
        project.markIdsChanged();
    }
    if (conversion.converted && !repaired.converted) {
        ReportMessage(MessageInformation,
                      "{Project converting}\n\n\t- Quillane find a old project type.\n\t- "
                      "Project will be converted to new type !!!");
    }
}

} // namespace

// An empty path brings up the file dialog. Until CloseProject is called, each failure or cancel
// returns false with the current project still open.
bool OpenProject(ProjectSession& session, const std::string& givenPath) {
    Project& project = session.project;
    ProjectHost& host = session.host;
    if (!givenPath.empty() && !FileExists(givenPath)) {
        ReportMessage(MessageError, Format("File: {%s} does not exists.", givenPath.c_str()));
        return false;
    }
    if (!AskSaveProject(session))
        return false;
    std::string path = givenPath;
    if (path.empty()) {
        path = host.chooseFileToOpen(
            {"Open Quillane Project", ProjectFilter, ".ppp", project.directory});
        if (path.empty())
            return false;
    }
    // The path is made absolute before the current directory changes below, as a relative one
    // would then point elsewhere. If that fails, the path is used as given.
    std::error_code error;
    const fs::path full = fs::absolute(path, error);
    if (!error)
        path = full.lexically_normal().string();

    std::string unreadable;
    const std::optional<std::string> text = ReadWholeFile(path, &unreadable);
    if (!text) {
        reportUnreadable(path, {0, unreadable});
        return false;
    }
    // The lines are views into `text`, which must therefore outlive them.
    const std::vector<std::string_view> lines = SplitProjectLines(*text);
    if (auto invalid = ValidateProjectText(lines, text->size())) {
        reportUnreadable(path, *invalid);
        return false;
    }
    // Everything that can fail happens on the side, before the current project is closed.
    const RepairedText repaired = RepairProjectLines(lines);
    ProjectTree loaded;
    if (auto broken = ReadProjectLines(repaired.lines, loaded)) {
        reportUnreadable(path, *broken);
        return false;
    }

    // Passes false because AskSaveProject has already put the question; after a No the change flag
    // is still set, and it would be asked again.
    CloseProject(session, false);
    // Path and directory must be in place before the conversion and the font loading, which use
    // them to find files.
    project.path = path;
    project.directory = fs::path(path).parent_path().string();
    project.name = fs::path(path).stem().string();
    host.setCurrentDirectory(project.directory);
    writeLastProject(session.settings, path);
    host.setProjectCaption(project.name);
    project.projectOpen = true;
    // Cleared before convertLoadedProject, which may set the change flags again; clearing them
    // later would lose its changes.
    project.resourcesChanged = project.idsChanged = project.unsavedNewProject = false;
    project.currentResourceNode = nullptr;
    takeTree(loaded, project.tree);
    convertLoadedProject(session, repaired);

    host.enableProjectCommands(true);
    host.setMainCaption("Quillane - " + path);
    host.clearErrorList();
    loadCustomFonts(session);
    // Comes last, after the conversion and the font scan have settled the tree and the counters.
    WriteDefFile(project);
    return true;
}

// With no project open there is nothing to lose, so the result is true and callers carry on. An
// unchanged project is not written either, but is still recorded as the last one used.
bool SaveProject(ProjectSession& session) {
    Project& project = session.project;
    if (!project.projectOpen)
        return true;
    storeAutoId(project);
    if (project.resourcesChanged) {
        // An existing backup is kept, and a backup that cannot be made is no reason not to
        // save.
        if (backupEnabled(session.settings))
            CopyToNewFile(project.path, ReplaceExtension(project.path, ".~pp"));
        // On failure the change flags stay set, so a later save tries again and closing still
        // asks.
        if (!writeProject(project.path, project.tree))
            return false;
        project.resourcesChanged = project.idsChanged = false;
    }
    writeLastProject(session.settings, project.path);
    return true;
}

// Unlike SaveProject, this returns false when no project is open, and also when the dialog is
// cancelled. The tree takes the new names before it is written, while project.path and
// project.directory change only after the write has succeeded.
bool SaveProjectAs(ProjectSession& session) {
    Project& project = session.project;
    ProjectHost& host = session.host;
    if (!project.projectOpen)
        return false;
    std::string chosen =
        host.chooseFileToSave({"Save Project", ProjectFilter, ".ppp", project.directory});
    if (chosen.empty())
        return false;
    std::error_code error;
    const fs::path full = fs::absolute(chosen, error);
    if (!error)
        chosen = full.lexically_normal().string();
    storeAutoId(project);

    const fs::path fileName = fs::path(chosen).filename();
    const std::string newName = fs::path(chosen).stem().string();
    // Choosing New.ppp gives New.rcp and New.h, without a directory, as the tree stores them.
    const std::string rcp = fs::path(fileName).replace_extension(".rcp").string();
    const std::string header = fs::path(fileName).replace_extension(".h").string();
    if (project.tree.topLevelCount() > SectionResource) {
        ProjectNode& resource = project.tree.section(SectionResource);
        // Children 0 and 1 are the script and the header that AddStarterFileNodes puts first; the
        // files after them keep their names.
        if (resource.childCount() > 0)
            resource.child(0).setText(rcp);
        if (resource.childCount() > 1)
            resource.child(1).setText(header);
    }
    const std::string newDirectory = fs::path(chosen).parent_path().string();
    // A project saved into another folder leaves the old one as it was.
    const bool otherFolder = !IsSameFolder(project.directory, newDirectory);
    const fs::path directory(project.directory);
    // Needs the old project.name, so it must run before the name is replaced below. A file is
    // moved only within the same folder, when its name really changes and the old file exists; a
    // file already at the new name stays.
    for (const auto& [oldFile, newFile] :
         {std::pair{project.name + ".rcp", rcp}, std::pair{project.name + ".h", header}})
        if (!otherFolder && oldFile != newFile && FileExists((directory / oldFile).string()))
            RenameNoReplace((directory / oldFile).string(), (directory / newFile).string());

    project.name = newName;
    if (project.tree.program().childCount() > 2)
        project.tree.program().child(2).setText(newName);
    if (!writeProject(chosen, project.tree)) {
        // The tree already carries the new names although no file holds them, so it counts as
        // changed and closing will ask.
        project.markChanged();
        return false;
    }
    if (otherFolder) {
        // Needs the old directory as its source, so project.directory is replaced only afterwards.
        TakeProjectFilesAlong(project.tree, project.directory, newDirectory);
        project.directory = newDirectory;
        host.setCurrentDirectory(newDirectory);
    }
    host.setProjectCaption(project.name);
    host.setMainCaption("Quillane - " + chosen);
    project.resourcesChanged = project.idsChanged = project.unsavedNewProject = false;
    project.path = chosen;
    writeLastProject(session.settings, project.path);
    return true;
}

// True means that the caller may go on: nothing was changed, the user chose No, or the save
// succeeded. No leaves the change flags as they are.
bool AskSaveProject(ProjectSession& session) {
    Project& project = session.project;
    if (!project.projectOpen || !project.resourcesChanged)
        return true;
    const int answer = ReportMessage(
        MessageYesNoCancel,
        Format("To save current Project: {%s}\n\n\t- Some resource are changed, added or "
               "deleted.\n\t- Some new units or extern node element are aded or deleted to "
               "project\n\t- If you choice No Quillane will not save actual resource "
               "changes.\n\nChoice?",
               project.name.c_str()));
    if (answer == ResultCancel)
        return false;
    if (answer == ResultNo)
        return true;
    // A new project still needs a name from the user; cancelling that dialog gives false and so
    // stops the caller as well.
    return project.unsavedNewProject ? SaveProjectAs(session) : SaveProject(session);
}

// Returns false, with the project still open, when the user cancels the question or keeps a page.
// Pass `ask` as false when the question has already been dealt with.
bool CloseProject(ProjectSession& session, bool ask) {
    Project& project = session.project;
    ProjectHost& host = session.host;
    if (ask && !AskSaveProject(session))
        return false;
    if (!project.projectOpen)
        return true;
    // Before the tree goes: asking about a page lets the windows paint, and a page knows the
    // node it was opened from. A page the user keeps keeps everything.
    if (!host.closeProjectPages())
        return false;
    session.fonts.unloadAll();
    if (!project.path.empty()) {
        AddToRecentList(session.recent.projects, project.path);
        host.recentListsChanged();
    }
    // Path, name and directory are left as they are; OpenProject offers the directory as the
    // starting folder of its dialog.
    project.tree.clear();
    project.projectOpen = project.resourcesChanged = project.idsChanged =
        project.unsavedNewProject = false;
    // The node it pointed to went with the tree.
    project.currentResourceNode = nullptr;
    host.enableProjectCommands(false);
    host.setMainCaption("Quillane");
    host.clearOutput();
    host.closeResourceEditor();
    return true;
}

// Content comes first, because the captions and the current directory are taken from the fields
// that CreateProjectContent fills.
void NewProject(ProjectSession& session, const std::string& path,
                const std::string& templateDirectory, int autoId) {
    CloseProject(session, false);
    Project& project = session.project;
    ProjectHost& host = session.host;
    CreateProjectContent(project, path, templateDirectory, autoId);
    host.setCurrentDirectory(project.directory);
    host.setProjectCaption(project.name);
    host.enableProjectCommands(true);
    host.setMainCaption("Quillane - " + project.path);
    // Writes to the path already set, without a dialog; the changes marked while the form was
    // built make SaveProject write the file.
    SaveProject(session);
    // From here on AskSaveProject saves to the existing path instead of asking for a name.
    project.unsavedNewProject = false;
    // A successful save has just cleared the flags; setting them again makes the new project count
    // as changed, so closing it asks.
    project.markIdsChanged();
    WriteDefFile(project);
}

} // namespace quillane
