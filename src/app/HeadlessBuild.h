#pragma once

#include <iosfwd>
#include <string>

namespace quillane {

enum HeadlessBuildResult : int {
    HeadlessBuildSucceeded = 0, // every step ran and succeeded; warnings are allowed
    HeadlessBuildFailed = 1,    // a step failed or a tool reported errors; listed at the end
    HeadlessBuildNotStarted = 2,
};

// "quillane Project.ppp --build [MODE]": opens the project and runs one build command
// without any window, printing the progress lines and every tool line to `out` as they
// come; the system's own warnings (IDs the project shares) go to standard error.
// `programDirectory` is where the settings file is looked for, as the IDE does; an empty
// path builds the last project.
int RunHeadlessBuild(const std::string& projectPath, int mode, const std::string& programDirectory,
                     std::ostream& out);

} // namespace quillane
