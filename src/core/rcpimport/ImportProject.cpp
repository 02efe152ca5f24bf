/*
 * Turns a PilRC script into a project folder on disk. The target is checked first, then the script
 * is read and the project tree built in memory, and only after that are files written, so a fault
 * in the script leaves the folder as it was. An error text with created still false means failure,
 * while a starter source that cannot be copied only becomes a note in the report.
 */
#include "core/rcpimport/ImportProject.h"

#include "core/project/FileOps.h"
#include "core/project/ProjectLines.h"
#include "core/project/ProjectSideFiles.h"
#include "core/rcpgen/TextFiles.h"
#include "core/rcpimport/ProjectBuilder.h"
#include "core/rcpimport/ScriptParser.h"
#include "core/shell/AsciiText.h"

#include <filesystem>

namespace quillane {

namespace fs = std::filesystem;

namespace {

// An empty string means the import may go on. The extension is compared without case, so
// "Demo.PPP" passes, and the folder must be there because nothing here creates it.
std::string refusal(const ImportRequest& request, const fs::path& project) {
    if (!EqualsIgnoringCase(project.extension().string(), ".ppp"))
        return "the new project file \"" + request.project + "\" must end in \".ppp\"";
    std::error_code error;
    if (!fs::is_directory(project.parent_path(), error))
        return "the folder of the new project \"" + project.parent_path().string() +
               "\" does not exist";
    const std::string name = project.stem().string();
    // These are the names handed to WriteFilesTogether below, so the two lists must change
    // together. For "Demo.ppp" they are Demo.ppp, Demo.rcp, Demo.h, UserDefined.rcp and
    // UserDefined.h.
    for (const std::string& file : {project.filename().string(), name + ".rcp", name + ".h",
                                    std::string("UserDefined.rcp"), std::string("UserDefined.h")}) {
        // symlink_status looks at the link itself, so a link whose target is gone counts as an
        // existing file too.
        const fs::path path = project.parent_path() / file;
        if (fs::exists(fs::symlink_status(path, error)))
            return "\"" + path.string() +
                   "\" already exists; the import replaces no file, "
                   "so choose a new project name or an empty folder";
    }
    return {};
}

} // namespace

ImportOutcome ImportPilrcProject(const ImportRequest& request) {
    ImportOutcome outcome;
    std::error_code fault;
    // A bare "Demo.ppp" has no parent path; made absolute it gets the current folder, which the
    // checks and the paths below rely on.
    const fs::path projectPath = fs::absolute(request.project, fault).lexically_normal();
    outcome.error = refusal(request, projectPath);
    if (!outcome.error.empty())
        return outcome;

    // The builder reads the name and the folder from the project, so both are set before it runs.
    Project project;
    project.path = projectPath.string();
    project.name = projectPath.stem().string();
    project.directory = projectPath.parent_path().string();
    ImportedProject imported;
    try {
        TextMetrics metrics;
        ParsedScript script = ParseScript(ReadScriptFiles(request.script, request.header), metrics);
        imported = BuildImportedProject(project, script, request.autoId);
    } catch (const ScriptError& error) {
        outcome.error = error.what();
        return outcome;
    }

    const fs::path directory(project.directory);
    const std::string tree = WriteProjectText(project.tree);
    const std::string error =
        WriteFilesTogether({{directory / "UserDefined.rcp", imported.userDefinedRcp},
                            {directory / "UserDefined.h", imported.userDefinedH},
                            {directory / (project.name + ".rcp"), ""},
                            {directory / (project.name + ".h"), ""},
                            {projectPath, tree}});
    if (!error.empty()) {
        outcome.error = error;
        return outcome;
    }
    // The main source file a new project starts with, unless the folder has one of that
    // name already, which is then the project's.
    const fs::path source = directory / (project.name + ".c");
    // By now the project files are in place, so a failed copy is noted and the import still counts
    // as done.
    if (!fs::exists(fs::symlink_status(source, fault)) &&
        !CopyToNewFile(fs::path(request.templateDirectory) / "Quillane.ptr", source))
        imported.report.notes.push_back("the starter source \"" + source.string() +
                                        "\" could not be copied from the templates");
    WriteDefFile(project);
    // Copies keep their words, file names too, which PilRC then looks for from the project.
    const fs::path scriptFolder = fs::absolute(request.script, fault).parent_path();
    // Both folders are compared in normal form, so "a/../b" and "b" count as the same place.
    if (!imported.report.copied.empty() && scriptFolder.lexically_normal() != directory)
        imported.report.notes.push_back(
            "the copied statements name their files as the script did, relative to " +
            scriptFolder.lexically_normal().string() +
            "; the build looks for them from the project's folder");
    outcome.created = true;
    outcome.projectPath = project.path;
    outcome.report = std::move(imported.report);
    return outcome;
}

} // namespace quillane
