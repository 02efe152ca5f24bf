#pragma once

#include <string>
#include <vector>

namespace quillane {

// `quillane --import-rcp App.rcp [App.h] NewProject.ppp`: creates the project from the
// script without any window, as File > Import PilRC Script does, and opens it once so that it
// becomes the last project, as the IDE leaves it. The report and any fault go to standard
// error; the exit code is 0 only when the project was created.
int RunImportCommand(const std::vector<std::string>& args, const std::string& programDirectory);

} // namespace quillane
