#pragma once

#include "core/pipeline/ProcessRunner.h"
#include "core/pipeline/ToolSearch.h"
#include "core/shell/Settings.h"

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

enum class PrcToolsVersion { None, V050, V20, V22 };

// "prc-tools 2.2"; empty for None.
std::string PrcToolsName(PrcToolsVersion version);
// Chooses the version as the settings' one group of three buttons does.
void SetPrcToolsVersion(CompilerSettings& compiler, PrcToolsVersion version);

// Every program the build may run, in the order of the report.
enum class PalmTool { Pilrc, BuildPrc, Gcc, ObjRes, Multigen, OldMultigen, CoffGcc, CoffObjRes };
inline constexpr std::size_t PalmToolCount = 8;

struct ToolStatus {
    enum class Answer { Answered, NotStarted, TimedOut, NotAsked };
    std::string name;
    ToolLocation location;
    Answer answer = Answer::NotAsked;
    std::string version; // the first line it printed that holds a version number

    bool found() const { return !location.path.empty(); }
    bool usable() const { return found() && answer != Answer::NotStarted; }
};

// The Palm OS SDK as the compiler sees it.
struct SdkStatus {
    std::string compiler;                 // the compiler asked; empty when there was none
    bool searchListed = false;            // it printed its include search
    std::vector<std::string> directories; // where it looks for headers
    std::string header;                   // PalmOS.h where it was found, empty otherwise
};

struct ToolChainCheckOptions {
    PathSettings paths;
    std::string searchPath;
    std::chrono::milliseconds timeout{5000}; // for each question to a tool
};

struct ToolChainReport {
    ToolChainCheckOptions options;
    std::array<ToolStatus, PalmToolCount> tools;
    SdkStatus sdk;
    PrcToolsVersion installed = PrcToolsVersion::None;
    std::vector<std::string> missingForBuild; // names of the tools a build needs and lacks
    std::string askProblem;                   // why the tools could not be asked at all

    const ToolStatus& tool(PalmTool which) const { return tools[static_cast<std::size_t>(which)]; }
    // The compiler of the installed version; null when none is.
    const ToolStatus* compiler() const;
    bool buildCanRun() const { return missingForBuild.empty(); }
};

// Looks for every Palm tool where the build looks (and elsewhere, for hints), asks each
// found tool for its version and the compiler where it finds headers, each question in a
// scratch directory of its own and with a time-out; then decides which prc-tools version is
// installed and whether a build can run: pilrc, and the compiler, obj-res and build-prc of
// that version.
ToolChainReport CheckToolChain(ProcessLauncher& launcher, const ToolChainCheckOptions& options);

// The prc-tools version that the found tools make up: 2.x when m68k-palmos-gcc is there
// (2.0 when only the unprefixed multigen is, 2.2 otherwise), else 0.5.0 when only the coff
// compiler is, else none.
PrcToolsVersion InstalledPrcTools(const std::array<ToolStatus, PalmToolCount>& tools);

// The directories between "search starts here:" and "End of search list." of the
// compiler's -v output.
std::vector<std::string> IncludeSearchDirectories(std::string_view compilerOutput);

// "A build can run." or what it cannot run without.
std::string BuildVerdict(const ToolChainReport& report);

// The report as plain lines, for a terminal or a dialog.
std::vector<std::string> ToolChainReportLines(const ToolChainReport& report);

} // namespace quillane
