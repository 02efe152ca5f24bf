#include "app/DoctorCommand.h"

#include "app/ScriptStart.h"
#include "core/pipeline/ToolChainCheck.h"
#include "core/shell/SettingsLocation.h"
#include "ui/pipeline/QtProcessRunner.h"

#include <ostream>

namespace quillane {

int RunDoctorCommand(const std::string& programDirectory, std::ostream& out) {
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
    out.flush();
    return report.buildCanRun() ? DoctorBuildCanRun : DoctorBuildCannotRun;
}

} // namespace quillane
