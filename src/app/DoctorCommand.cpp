/*
 * Prints the tool-chain report and, when a project is given, the IDs it shares, then turns both
 * into one exit code. Preparing the settings comes first because it may already have examined the
 * tool chain, and that result is then used again. The report is written before the project is
 * opened, so it appears even when the opening fails.
 */
#include "app/DoctorCommand.h"

#include "app/ScriptStart.h"
#include "app/TerminalSession.h"
#include "core/pipeline/ResourceScriptGenerator.h"
#include "core/pipeline/ToolChainCheck.h"
#include "core/rcpgen/DuplicateIds.h"
#include "core/shell/SettingsLocation.h"
#include "ui/pipeline/QtProcessRunner.h"

#include <ostream>

namespace quillane {

namespace {

// False when the project cannot be opened, which no build of it survives either.
bool ListSharedIds(const std::string& programDirectory, const std::string& projectPath,
                   std::ostream& out) {
    TerminalSession session(programDirectory);
    if (!session.open(projectPath))
        return false;
    const std::vector<DuplicateIdWarning> warnings = DuplicateIdWarnings(
        session.project(), GeneratorOptionsFrom(LoadSettings(session.settings())));
    if (warnings.empty())
        out << "No IDs or symbols are shared in " << projectPath << '\n';
    for (const DuplicateIdWarning& warning : warnings)
        out << warning.line << '\n';
    return true;
}

} // namespace

int RunDoctorCommand(const std::string& programDirectory, const std::string& projectPath,
                     std::ostream& out) {
    // Held to the end of the function: the launcher works under it, and the session opened later
    // finds it and creates none.
    const std::unique_ptr<QCoreApplication> application = EnsureApplication();
    IniFile settings(LocateSettingsFile(programDirectory));
    ui::QtProcessLauncher launcher;
    const PreparedSettings prepared = PrepareScriptSettings(settings, programDirectory, launcher);
    // The first start has just looked, with the same Path page.
    const ToolChainReport report =
        prepared.toolChain
            ? prepared.toolChain->report
            : CheckToolChain(launcher, {LoadSettings(settings).path, CurrentSearchPath()});
    for (const std::string& line : ToolChainReportLines(report))
        out << line << '\n';
    // An empty path skips the listing and counts as opened, so the tool chain alone then decides
    // the result.
    const bool projectOpens =
        projectPath.empty() || ListSharedIds(programDirectory, projectPath, out);
    out.flush();
    return report.buildCanRun() && projectOpens ? DoctorBuildCanRun : DoctorBuildCannotRun;
}

} // namespace quillane
