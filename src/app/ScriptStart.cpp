/*
 * Supplies what terminal commands need before they run tools: a Qt application object and a
 * prepared settings file.
 */
#include "app/ScriptStart.h"

#include "core/pipeline/ToolSearch.h"

#include <cstdio>
#include <filesystem>

namespace quillane {

std::unique_ptr<QCoreApplication> EnsureApplication() {
    if (QCoreApplication::instance())
        return nullptr;
    // QCoreApplication keeps referring to argc and argv for as long as it lives, so they are
    // static.
    static int argc = 1;
    static char name[] = "quillane";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

PreparedSettings PrepareScriptSettings(IniFile& settings, const std::string& programDirectory,
                                       ProcessLauncher& launcher) {
    PreparedSettings prepared = PrepareSettings(
        settings, std::filesystem::path(programDirectory) / "data", launcher, CurrentSearchPath());
    // Nothing is printed when no installed tools were found.
    if (prepared.toolChain && prepared.toolChain->report.installed != PrcToolsVersion::None)
        std::fprintf(stderr, "%s\n", prepared.toolChain->note.c_str());
    return prepared;
}

} // namespace quillane
