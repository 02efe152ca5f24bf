/*
 * Runs a build as a sequence of external tools. buildProject saves the user's work, decides what
 * is out of date and hands over to runSteps, which picks the steps for the mode. The tools run in
 * directory_, and their results go through note, which records failures in summary_ and says
 * whether to go on. Afterwards the collected output is read once to judge the build and fill the
 * error list. Events are processed during a run, so running_ keeps a second build or command from
 * starting inside the first.
 */
#include "core/pipeline/Builder.h"

#include "core/pipeline/CleanFiles.h"
#include "core/pipeline/CommandWords.h"
#include "core/pipeline/ExternNodes.h"
#include "core/pipeline/ResourceScriptGenerator.h"
#include "core/pipeline/SourceFreshness.h"
#include "core/pipeline/StopFlag.h"
#include "core/project/Sections.h"
#include "core/rcpgen/DuplicateIds.h"
#include "core/shell/Messages.h"

#include <filesystem>
#include <system_error>

namespace quillane {

namespace fs = std::filesystem;

namespace {

// A node with fewer children than expected gives an empty text instead of an access out of range.
std::string childText(const ProjectNode& node, std::size_t k) {
    return k < node.childCount() ? node.child(k).text() : std::string();
}

// With the error code passed, a path that cannot be examined counts as no directory and nothing is
// thrown.
bool isDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string currentDirectory() {
    std::error_code error;
    return fs::current_path(error).string();
}

// Clears the in-progress mark however the run ends.
class RunningMark {
public:
    explicit RunningMark(bool& running) : running_(running) { running_ = true; }
    ~RunningMark() { running_ = false; }
    // The destructor of a copy would clear the mark while the run is still going on.
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    bool& running_;
};

} // namespace

ProjectNames ProjectNamesOf(const Project& project) {
    ProjectFileSet files(project.tree, project.directory);
    const ProjectNode& root = project.tree.root();
    // The first child of the root and its own first child are checked before program() is asked;
    // without them only the project's name and files are filled in.
    if (root.childCount() == 0 || root.child(0).childCount() == 0)
        return {project.name, "", "", std::move(files)};
    const ProjectNode& program = project.tree.program();
    return {project.name, childText(program, 2), childText(program, 6), std::move(files)};
}

// The field texts are read from the settings at each run, so a change between two runs takes
// effect. The lambda holds this, and a copied Builder would go on reading through the original
// one.
Builder::Builder(Project& project, const Settings& settings, BuildServices services)
    : project_(project), settings_(settings),
      pipeFieldTexts_([this] { return IntegerFieldTextsOf(settings_); }), services_(services),
      pipe_(services.launcher, services.output, services.events) {}

// A name that is already an absolute path is returned as it is, without the directory.
std::string Builder::inDirectory(const std::string& name) const {
    return (fs::path(directory_) / name).string();
}

void Builder::buildProject(int mode) {
    if (running_)
        return;
    if (!project_.projectOpen) {
        ShowPlainMessage("Project not opened!");
        return;
    }
    RunningMark mark(running_);
    summary_.clear();
    ToolChain tools(settings_, ProjectNamesOf(project_));
    BuildFeedback& feedback = services_.feedback;

    feedback.setStopEnabled(true);
    // A stop request left from an earlier run would otherwise end this one at its first step.
    ClearStopRequest();
    services_.errors.clearErrors();
    services_.output.clear();
    BuildFeedback::OutputState outputState = feedback.unminimiseOutput();

    // The flags have to be read before saveProject, which clears them in the project.
    Flags flags{project_.resourcesChanged, project_.idsChanged};
    services_.saver.saveModifiedPages();
    services_.saver.saveProject();
    services_.events.processEvents();

    // Tools get the directory when they start; the process's own one stays as it is.
    directory_ = project_.directory;
    if (!isDirectory(directory_)) {
        ShowPlainMessage("Error Changing Directory");
        // The build goes on in the process's current directory after the message.
        directory_ = currentDirectory();
    }

    const std::string script = tools.scriptName();
    std::error_code error;
    // A new project's header is empty: its IDs exist nowhere until it is generated, and a
    // script compiled against it fails, whatever the change flags say.
    const ScriptGenerator& generator = services_.generator;
    if (!fs::exists(inDirectory(script), error) ||
        !generator.holdsGenerated(inDirectory(tools.headerName()), true))
        flags = {true, true};
    else if (!generator.holdsGenerated(inDirectory(script), false))
        flags.resources = true;
    if (mode == BuildAll && settings_.options.deleteObj) {
        CollectCleanFiles(project_, true);
        flags = {true, true};
    }
    // A script older than one of these files has to be written again. A file that does not exist
    // does not count as newer, so a project without them is not affected.
    if (SourceIsNewer(directory_, "UserDefined.rcp", script, MissingSource::IsNotNewer) ||
        SourceIsNewer(directory_, "UserDefined.h", script, MissingSource::IsNotNewer))
        flags.resources = true;
    if (mode == BuildGenerate)
        flags = {true, true};
    feedback.setBusy(true);

    listDuplicateIds(mode);

    runSteps(mode, tools, flags);

    // Stop stays available while the pipe still has children it gave up on.
    feedback.setStopEnabled(pipe_.hasAbandonedChildren());
    services_.output.appendLine("--- Done ---");
    feedback.setBusy(false);
    services_.events.processEvents();
    // The lines are taken before the closing lines are appended. Those repeat the error entries,
    // which would be counted twice if the output were read afterwards.
    const std::vector<std::string> lines = services_.output.lines();
    const ErrorList entries = CollectErrorEntries(lines);
    succeeded_ = summary_.succeeded(entries);
    // A failed build leaves the Output window open on its list of errors.
    if (succeeded_)
        feedback.restoreOutput(outputState);
    if (settings_.options.beepInfo)
        feedback.beep();
    bool errors = ParseBuildOutput(lines, services_.errors, settings_.options.compInfo);
    for (const std::string& line : summary_.closingLines(entries))
        services_.output.appendLine(line);
    feedback.buildFinished(!errors, inDirectory(script), inDirectory(tools.headerName()));
}

void Builder::listDuplicateIds(int mode) {
    // Cleared for every mode, so that warnings of an earlier build do not outlive it.
    entryObjects_.clearWarnings();
    // The extern nodes' own tools do not read the project's resources.
    if (mode == BuildExternNodes)
        return;
    for (DuplicateIdWarning& warning :
         DuplicateIdWarnings(project_, GeneratorOptionsFrom(settings_))) {
        // The line has to be shown first, because the next statement moves it away.
        services_.output.appendWarning(warning.line);
        entryObjects_.addWarning(std::move(warning.line), std::move(warning.object));
    }
}

// A makefile among the extern nodes takes the place of all other steps in BuildAll and BuildMake.
// In the other modes, and without a makefile, the stages run in the order generate, compile
// resources, compile units and link, and a stage that returns false ends the build.
void Builder::runSteps(int mode, const ToolChain& tools, const Flags& flags) {
    if ((mode == BuildAll || mode == BuildMake) && runExternMakefile(tools))
        return;
    if (mode == BuildExternNodes) {
        runExternNodes(tools);
        return;
    }
    // The comparisons rely on the order of the mode values: above BuildLink both generation and
    // resource compilation are considered. BuildMake with both flags clear skips the two and goes
    // straight to the units.
    bool generating = mode == BuildGenerate || mode > BuildLink;
    if (generating &&
        (flags.resources || flags.header || mode == BuildAll || mode == BuildGenerate))
        if (!generate(tools, flags))
            return;
    bool compilingResources = mode == BuildResources || mode > BuildLink;
    if (compilingResources && (flags.resources || mode == BuildAll || mode == BuildResources))
        if (!runStep(tools.compileResources()))
            return;
    if (mode >= BuildUnits)
        compileAndLink(mode, tools);
}

// Only the first makefile node is run; true means that it has taken over the build, whether or not
// it succeeded.
bool Builder::runExternMakefile(const ToolChain& tools) {
    const ProjectNode& externs = project_.tree.section(SectionExtern);
    for (std::size_t k = 0; k < externs.childCount(); ++k) {
        if (IsMakefileNode(externs.child(k).text())) {
            runMakefile(tools, externs.child(k).text());
            return true;
        }
    }
    return false;
}

void Builder::runMakefile(const ToolChain& tools, const std::string& makefile) {
    services_.output.appendLine("--- Executing makefile ...");
    ToolCommand make = tools.make(makefile);
    // The answer of note is not needed, since no step follows a makefile.
    note(make, runInPipe(make, directory_));
}

// The nodes run in tree order. One without an association or a command is passed over, and a
// makefile node ends the run after the nodes before it have had their turn.
void Builder::runExternNodes(const ToolChain& tools) {
    const AssociationTable associations = BuildAssociations(settings_.association);
    const ProjectNode& externs = project_.tree.section(SectionExtern);
    for (std::size_t k = 0; k < externs.childCount(); ++k) {
        const std::string& file = externs.child(k).text();
        if (IsMakefileNode(file)) {
            runMakefile(tools, file);
            return;
        }
        const Association* entry = FindCommandAssociation(associations, file);
        if (!entry)
            continue;
        std::optional<ToolCommand> command = ExternCommand(entry->command, file);
        if (!command)
            continue;
        services_.output.appendLine("--- " + command->display);
        services_.events.processEvents();
        // Commands outside the pipe wait for the user's acknowledgement, and their results go
        // through note like the others.
        CommandResult result = entry->pipe ? runInPipe(*command, directory_)
                                           : services_.console.runAndWait(*command, directory_);
        if (!note(*command, result))
            return;
    }
}

bool Builder::generate(const ToolChain& tools, const Flags& flags) {
    for (const std::string& line : services_.generator.progressLines(flags.header))
        services_.output.appendLine(line);
    // Going on would compile the script of an earlier generation as if it were this one.
    const std::string script = inDirectory(tools.scriptName());
    // The map is handed to entryObjects_ together with the path of the script it belongs to.
    if (std::optional<ScriptLineMap> map =
            services_.generator.generate(script, inDirectory(tools.headerName()), flags.header)) {
        entryObjects_.setScript(script, std::move(*map));
        return true;
    }
    // The generator tells the user itself; this entry keeps the build from counting as succeeded.
    summary_.addFailure("Resources not generated");
    return false;
}

void Builder::compileAndLink(int mode, const ToolChain& tools) {
    ObjectList objects;
    bool compiled = false;
    const ProjectNode& units = project_.tree.section(SectionUnits);
    for (std::size_t k = 0; k < units.childCount(); ++k) {
        UnitName unit = SplitUnitName(units.child(k).text());
        // Units that are up to date are added as well, because the link needs the objects of all
        // units.
        objects.add(unit);
        // A missing source counts as newer, so its unit is passed to the compiler and not skipped
        // silently.
        if (mode == BuildMake &&
            !SourceIsNewer(directory_, unit.source(), unit.object(), MissingSource::IsNewer))
            continue;
        compiled = true;
        // A compiler that exits with an error status does not end the loop, since runStep still
        // returns true. The remaining units are compiled and their errors listed in the same
        // build.
        if (mode != BuildLink && !runStep(tools.compileUnit(unit)))
            return;
    }
    if (mode < BuildLink)
        return;
    // When BuildMake has compiled no unit the link is left out, but the last step still runs, as
    // the resources may have been compiled again.
    bool link = mode != BuildMake || compiled;
    if (tools.multiBuild()) {
        // The steps run from left to right, and the first that returns false keeps the later ones
        // from starting.
        if (link && !(runStep(tools.generateSections()) && runStep(tools.compileSections()) &&
                      runStep(tools.linkMulti(objects))))
            return;
    } else if (link && !(runStep(tools.linkSingle(objects)) && runStep(tools.extractResources()))) {
        return;
    }
    ToolCommand buildPrc = tools.multiBuild() ? tools.buildPrcMulti() : tools.buildPrcSingle();
    if (runStep(buildPrc))
        copySymbolFile(tools);
}

bool Builder::runStep(const ToolCommand& command) {
    services_.output.appendLine("--- " + command.display);
    return note(command, runInPipe(command, directory_));
}

CommandResult Builder::runInPipe(const ToolCommand& command, const std::string& directory) {
    return pipe_.executePipe(command, directory, pipeFieldTexts_());
}

// Returns whether the build may go on, not whether the step succeeded: an exit status of 1 is
// recorded as a failure and still gives true. Only a stop request or a tool that did not start
// gives false.
bool Builder::note(const ToolCommand& command, const CommandResult& result) {
    // Asked first, so that a tool cut short by the user's stop is not also listed as a failed
    // step.
    if (StopRequested()) {
        summary_.markStopped();
        return false;
    }
    if (std::optional<std::string> failure = StepFailureLine(command, result))
        summary_.addFailure(std::move(*failure));
    // The steps after a missing tool would only repeat its message for their own tools.
    return result.end != CommandResult::End::NotStarted;
}

void Builder::copySymbolFile(const ToolChain& tools) const {
    std::error_code error;
    // An older copy is overwritten. The error code is not looked at, so a failed copy leaves the
    // result of the build unchanged.
    fs::copy_file(inDirectory(tools.linkedProgram()), inDirectory(tools.symbolFileName()),
                  fs::copy_options::overwrite_existing, error);
}

// Runs a single command line under the same running_ mark and pipe as a build. Its result is not
// noted, so summary_ and succeeded_ keep the state of the last build.
void Builder::runCommand(const std::string& commandLine) {
    std::vector<std::string> words = SplitCommandWords(commandLine);
    if (running_ || words.empty())
        return;
    RunningMark mark(running_);
    ToolCommand command = ToolCommand::fromWords(commandLine, words);

    services_.feedback.setStopEnabled(true);
    ClearStopRequest();
    services_.feedback.setBusy(true);
    // Without an open project, or when its directory is gone, the command runs in the process's
    // current directory; directory_ is not touched.
    bool inProject = project_.projectOpen && isDirectory(project_.directory);
    runInPipe(command, inProject ? project_.directory : currentDirectory());
    services_.feedback.setBusy(false);
    services_.feedback.setStopEnabled(pipe_.hasAbandonedChildren());
}

} // namespace quillane
