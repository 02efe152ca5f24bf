#pragma once

#include "core/pipeline/FirstStart.h"
#include "core/pipeline/ProcessRunner.h"
#include "core/shell/IniFile.h"

#include <QCoreApplication>
#include <memory>
#include <string>

namespace quillane {

// The process class needs an application object for its event dispatching; nothing when
// one exists already.
std::unique_ptr<QCoreApplication> EnsureApplication();

// Starts the settings file as the IDE's start does, first-start tool-chain choice included;
// the choice is told on standard error, as it changes what the builds run.
PreparedSettings PrepareScriptSettings(IniFile& settings, const std::string& programDirectory,
                                       ProcessLauncher& launcher);

} // namespace quillane
