#pragma once

#include <iosfwd>
#include <string>

namespace quillane {

enum DoctorResult : int {
    DoctorBuildCanRun = 0,
    DoctorBuildCannotRun = 1,
    DoctorNotRun = 2, // the command line was wrong
};

// "quillane --doctor": the tool-chain check without a window. The settings file is the
// one the IDE would use (started as its first start would start it), and its Path page
// tells where the build looks; the report goes to `out`. With a project, the IDs and
// symbols it shares are listed after the report; they warn and do not fail the check.
int RunDoctorCommand(const std::string& programDirectory, const std::string& projectPath,
                     std::ostream& out);

} // namespace quillane
