/*
 * Settles which prc-tools version the builds use when the settings file has just been made.
 * PrepareSettings creates the file if needed and then has StoreInstalledToolChain check the tools,
 * write the version keys and word the note. On later starts neither the check nor the write takes
 * place.
 */
#include "core/pipeline/FirstStart.h"

#include "core/shell/SettingsLocation.h"

namespace quillane {

namespace {

// The section of the three prc-tools version keys.
constexpr const char* CompilerSection = "Compiler";

// Short enough for the status bar.
std::string noteFor(const ToolChainReport& report) {
    const ToolStatus* compiler = report.compiler();
    if (!compiler)
        return "First start: no prc-tools found; see Tools > Check Tool Chain.";
    const std::string note = "First start: " + PrcToolsName(report.installed) + " found in " +
                             std::filesystem::path(compiler->location.path).parent_path().string() +
                             "; builds will use it.";
    // A compiler alone is not enough for a build, so the verdict follows when something else keeps
    // it from running.
    return report.buildCanRun() ? note : note + " " + BuildVerdict(report);
}

} // namespace

FirstStartToolChain StoreInstalledToolChain(IniFile& settings, ProcessLauncher& launcher,
                                            std::string_view searchPath) {
    ToolChainCheckOptions options;
    options.paths = LoadSettings(settings).path;
    options.searchPath = std::string(searchPath);
    FirstStartToolChain result{CheckToolChain(launcher, options), {}};
    // Made before the early return, so that the note is there even when nothing was found.
    result.note = noteFor(result.report);
    if (result.report.installed == PrcToolsVersion::None)
        return result;
    CompilerSettings chosen;
    SetPrcToolsVersion(chosen, result.report.installed);
    // All three keys are written together because ToolNamesFor asks for prcTools20 first: an old
    // true left there would win over a new prcTools22.
    settings.reportFailure(settings.update([&](IniDocument& document) {
        document.writeBool(CompilerSection, "prcTools20", chosen.prcTools20);
        document.writeBool(CompilerSection, "prcTools050", chosen.prcTools050);
        document.writeBool(CompilerSection, "prcTools22", chosen.prcTools22);
    }));
    return result;
}

PreparedSettings PrepareSettings(IniFile& settings, const std::filesystem::path& dataDirectory,
                                 ProcessLauncher& launcher, std::string_view searchPath) {
    PreparedSettings prepared;
    prepared.existed = PrepareSettingsFile(settings, dataDirectory);
    if (!prepared.existed)
        prepared.toolChain = StoreInstalledToolChain(settings, launcher, searchPath);
    return prepared;
}

} // namespace quillane
