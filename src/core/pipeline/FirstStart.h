#pragma once

#include "core/pipeline/ToolChainCheck.h"
#include "core/shell/IniFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillane {

// What the first start found of the tool chain and chose for the builds.
struct FirstStartToolChain {
    ToolChainReport report;
    std::string note; // one line for the user: what was chosen, or that nothing was found
};

// Looks for the tool chain with the Path page of the settings file and sets the prc-tools
// version there (the three keys of its group, nothing else) to the installed one, so that
// the first build runs the tools the user has. With no compiler found the keys stay as
// they are. A failed write is reported.
FirstStartToolChain StoreInstalledToolChain(IniFile& settings, ProcessLauncher& launcher,
                                            std::string_view searchPath);

struct PreparedSettings {
    bool existed = false;                         // the settings file was there before
    std::optional<FirstStartToolChain> toolChain; // only at the first start
};

// What every start does to the settings file, with or without windows: PrepareSettingsFile,
// and when the file did not exist before, StoreInstalledToolChain.
PreparedSettings PrepareSettings(IniFile& settings, const std::filesystem::path& dataDirectory,
                                 ProcessLauncher& launcher, std::string_view searchPath);

} // namespace quillane
