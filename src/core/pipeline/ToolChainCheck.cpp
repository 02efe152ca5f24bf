/*
 * Finds out which Palm tools a build would reach and words the findings as plain text.
 * CheckToolChain locates the tools by name, starts the found ones in a scratch directory, and then
 * derives the installed version, the missing tools and the compiler's header search, because the
 * later steps read what the earlier ones stored in the report. The tables of names and
 * descriptions, the report's tool array and the PalmTool enumerators share one index order, so
 * they must change together. ToolChainReportLines works from the finished report alone and starts
 * no program.
 */
#include "core/pipeline/ToolChainCheck.h"

#include "core/pipeline/ToolChain.h"
#include "core/pipeline/ToolQuery.h"
#include "core/shell/ExternalTools.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

namespace quillane {

namespace fs = std::filesystem;

namespace {

constexpr const char* SdkHeader = "PalmOS.h";
constexpr const char* ProbeSource = "probe.c";
constexpr std::size_t MaxVersionLength = 100;

// What each tool is and where it comes from, for a user who lacks it.
constexpr std::array<const char*, PalmToolCount> ToolDescriptions = {
    "PilRC, the resource compiler that turns the generated script into resources. Build "
    "PilRC 3.x from its sources (pilrc.sourceforge.net) and put pilrc on PATH.",
    "build-prc packs the code and the resources into the .prc file; it comes with prc-tools "
    "(prc-tools.sourceforge.net).",
    "The GCC compiler for Palm OS; it comes with prc-tools 2.x (prc-tools.sourceforge.net).",
    "obj-res splits the linked program into code resources; it comes with prc-tools 2.x, "
    "beside m68k-palmos-gcc.",
    "multigen of prc-tools 2.2 and later; needed only for multiple code resources.",
    "multigen of prc-tools 2.0; needed only for multiple code resources.",
    "The compiler of the older prc-tools 0.5.0.",
    "obj-res of the older prc-tools 0.5.0.",
};

// ToolNamesFor takes settings rather than a version, so this builds settings with just the one
// version chosen.
CompilerSettings compilerFor(PrcToolsVersion version) {
    CompilerSettings compiler;
    SetPrcToolsVersion(compiler, version);
    return compiler;
}

// The names come from the command lines' own table, so the check looks for what the build
// runs.
std::array<std::string, PalmToolCount> toolNames() {
    // The compiler, obj-res and multigen names are taken per version, while build-prc is looked
    // for under its 2.2 name only. The returned order must match PalmTool, since CheckToolChain
    // indexes it by enumerator value.
    const ToolNames v22 = ToolNamesFor(compilerFor(PrcToolsVersion::V22));
    const ToolNames v20 = ToolNamesFor(compilerFor(PrcToolsVersion::V20));
    const ToolNames v050 = ToolNamesFor(compilerFor(PrcToolsVersion::V050));
    return {"pilrc",      v22.buildprc, v22.gcc,  v22.objres,
            v22.multigen, v20.multigen, v050.gcc, v050.objres};
}

// PilRC has its own directory on the Path page; the remaining tools share the GCC one.
ToolClass classOf(PalmTool tool) {
    return tool == PalmTool::Pilrc ? ToolClass::Pilrc : ToolClass::Gcc;
}

// PilRC shows its banner when it is started without a script; the others know --version.
std::vector<std::string> versionQuestion(PalmTool tool) {
    if (tool == PalmTool::Pilrc)
        return {};
    return {"--version"};
}

// A directory of its own for the questions: an old tool that takes "--version" for a file
// name can write nothing where it matters.
class ScratchDirectory {
public:
    // Leaves exactly one of path_ and problem_ filled: the directory on success, the reason on
    // failure. Filesystem failures are reported through problem_ rather than thrown, so the check
    // can go on without asking the tools.
    ScratchDirectory() {
        std::error_code error;
        const fs::path base = fs::temp_directory_path(error);
        if (error) {
            problem_ = error.message();
            return;
        }
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const fs::path candidate = base / ("quillane-toolcheck-" + std::to_string(random()));
            // The call returns true only when it made the directory itself. One that already
            // exists gives false without an error, and the loop draws another number; adopting it
            // would let the destructor delete someone else's files.
            if (fs::create_directory(candidate, error)) {
                path_ = candidate;
                return;
            }
            if (error) {
                problem_ = candidate.string() + ": " + error.message();
                return;
            }
        }
        problem_ = "no free name in " + base.string();
    }
    // Removes the probe source and whatever the tools wrote. The error code overload keeps a file
    // that cannot be deleted from throwing out of a destructor.
    ~ScratchDirectory() {
        std::error_code error;
        if (!path_.empty())
            fs::remove_all(path_, error);
    }
    // A copy would delete the same directory when it goes, while the other object may still be
    // using it.
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const fs::path& path() const { return path_; }
    const std::string& problem() const { return problem_; }

private:
    fs::path path_;
    std::string problem_;
};

// Strips blanks, tabs and carriage returns at both ends, so output with CRLF line ends compares
// like any other. For "  a b\r" first is 2 and last is 4, which keeps three characters, "a b"; a
// text of nothing but such characters gives an empty string.
std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Empty lines inside the text are kept as empty strings, but a final newline adds none: "a\n\nb\n"
// gives "a", "" and "b".
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(trimmed(text.substr(0, end)));
        // For a last line without a newline, end is already the text's size, so end + 1 must be
        // cut back; remove_prefix beyond the size is undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number with a dot inside, as "3.2" and "2.95.3-kgpd"; the digits of "m68k" are none.
bool holdsVersionNumber(std::string_view line) {
    // The bounds leave a neighbour on both sides of each dot looked at. They are written as i + 1
    // < size because size - 1 would wrap around for an empty line.
    for (std::size_t i = 1; i + 1 < line.size(); ++i)
        if (line[i] == '.' && isDigit(line[i - 1]) && isDigit(line[i + 1]))
            return true;
    return false;
}

// Takes the first line with a version number, cut to 100 characters so that one long line cannot
// swamp the report; empty when no line has one.
std::string versionLine(std::string_view output) {
    for (const std::string& line : splitLines(output))
        if (holdsVersionNumber(line))
            return line.substr(0, MaxVersionLength);
    return {};
}

// Requires a located tool. The exit status is not considered, because a tool that rejects the
// question may still print its version.
void askVersion(ToolStatus& status, PalmTool tool, ProcessLauncher& launcher,
                const fs::path& directory, std::chrono::milliseconds timeout) {
    const ToolAnswer answer =
        AskTool(launcher, status.location.path, versionQuestion(tool), directory.string(), timeout);
    switch (answer.end) {
    case ToolAnswer::End::NotStarted:
        status.answer = ToolStatus::Answer::NotStarted;
        // Nothing ran, so there is no output to search. The other outcomes go on to versionLine,
        // so a tool that printed its version and then hung still has it reported.
        return;
    case ToolAnswer::End::TimedOut:
        status.answer = ToolStatus::Answer::TimedOut;
        break;
    case ToolAnswer::End::Exited:
    case ToolAnswer::End::ReadFailed:
        status.answer = ToolStatus::Answer::Answered;
        break;
    }
    status.version = versionLine(answer.output);
}

// gcc -v on an empty source prints the include search the compiler really uses, with the
// directories that prc-tools' palmdev-prep wrote into its specs; -print-search-dirs would
// name only the program and library directories.
void findSdk(ToolChainReport& report, const ToolStatus& compiler, ProcessLauncher& launcher,
             const fs::path& directory) {
    report.sdk.compiler = compiler.name;
    // The temporary stream closes at the end of this statement, so the empty file exists before
    // the compiler is started on it by its bare name in the same directory.
    std::ofstream(directory / ProbeSource).flush();
    const ToolAnswer answer = AskTool(launcher, compiler.location.path, {"-E", "-v", ProbeSource},
                                      directory.string(), report.options.timeout);
    report.sdk.directories = IncludeSearchDirectories(answer.output);
    // Kept apart from the directories, because a compiler can print the heading with an empty list
    // below it; sdkLine words the two cases differently.
    report.sdk.searchListed = answer.output.find("search starts here:") != std::string::npos;
    // The directories are tried in the order the compiler listed them, and the first one holding
    // the header ends the search. With the error code, a listed directory that does not exist
    // counts as no match instead of throwing.
    for (const std::string& include : report.sdk.directories) {
        std::error_code error;
        const fs::path header = fs::path(include) / SdkHeader;
        if (fs::is_regular_file(header, error)) {
            report.sdk.header = header.string();
            return;
        }
    }
}

// With no version installed the 2.x list applies, so the verdict then names the 2.x compiler as
// missing. The multigen tools are left out because only builds with multiple code resources run
// them.
std::vector<PalmTool> toolsForBuild(PrcToolsVersion installed) {
    if (installed == PrcToolsVersion::V050)
        return {PalmTool::Pilrc, PalmTool::CoffGcc, PalmTool::CoffObjRes, PalmTool::BuildPrc};
    return {PalmTool::Pilrc, PalmTool::Gcc, PalmTool::ObjRes, PalmTool::BuildPrc};
}

std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

// Expects a non-empty `elsewhere`, which toolLine checks first. inPathPage tells which place the
// build searches, and so which of the two places the hint has to explain.
std::string elsewhereHint(const ToolLocation& location) {
    if (location.inPathPage)
        return " It is on PATH as " + location.elsewhere +
               ", but the build looks only in the directory of the Path page.";
    return " It is at " + location.elsewhere +
           ", which the build uses only when the box on the Path page is checked.";
}

std::string toolLine(const ToolChainReport& report, PalmTool tool) {
    const ToolStatus& status = report.tool(tool);
    const std::string where = " (" + status.location.path + ")";
    // Must come before the switch: a tool that was not found keeps the answer NotAsked, which
    // would otherwise be worded as "found".
    if (!status.found()) {
        std::string line =
            status.name + ": not found. " + ToolDescriptions[static_cast<std::size_t>(tool)];
        if (!status.location.elsewhere.empty())
            line += elsewhereHint(status.location);
        return line;
    }
    switch (status.answer) {
    case ToolStatus::Answer::NotStarted:
        return status.name + ": could not be started" + where;
    case ToolStatus::Answer::TimedOut:
        return status.name + ": did not answer within " +
               std::to_string(report.options.timeout.count()) + " ms and was stopped" + where;
    case ToolStatus::Answer::NotAsked:
        return status.name + ": found" + where;
    case ToolStatus::Answer::Answered:
        break;
    }
    return status.name + ": " + (status.version.empty() ? "no version given" : status.version) +
           where;
}

// The tests run from success to the most specific failure, each relying on the ones before: the
// last line may speak of the listed directories only because a compiler was asked and did print
// its search.
std::string sdkLine(const ToolChainReport& report) {
    const SdkStatus& sdk = report.sdk;
    const std::string hint = " It is the Palm OS SDK's main header: install an SDK (such as "
                             "sdk-5r3) and let prc-tools' palmdev-prep tell the compiler where "
                             "it is.";
    const std::string name = std::string(SdkHeader) + ": ";
    if (!sdk.header.empty())
        return name + sdk.header;
    if (sdk.compiler.empty())
        return name + "not looked for, as no compiler was found.";
    if (!sdk.searchListed)
        return name + sdk.compiler + " did not tell where it looks for headers." + hint;
    return name + "not found where " + sdk.compiler + " looks for headers (" +
           joined(sdk.directories, ", ") + ")." + hint;
}

std::string searchedLine(const ToolChainCheckOptions& options) {
    return "Looked for the tools on PATH (" + options.searchPath + ")";
}

std::vector<std::string> pathPageLines(const PathSettings& paths) {
    std::vector<std::string> lines;
    if (!paths.pilrc.empty())
        lines.push_back("PilRC Path: " + paths.pilrc);
    if (!paths.gcc.empty())
        lines.push_back("GCC Path: " + paths.gcc);
    // With neither directory set there is nothing to say about the Path page, whatever the state
    // of its box.
    if (lines.empty())
        return lines;
    lines.push_back(paths.use ? "The build uses these directories of the Path page."
                              : "The build does not use these directories of the Path page, "
                                "as its box is not checked.");
    return lines;
}

} // namespace

// Points into this report's own tool array, so the pointer lasts only as long as the report and
// must not be kept from a temporary one.
const ToolStatus* ToolChainReport::compiler() const {
    switch (installed) {
    case PrcToolsVersion::None:
        return nullptr;
    case PrcToolsVersion::V050:
        return &tool(PalmTool::CoffGcc);
    case PrcToolsVersion::V20:
    case PrcToolsVersion::V22:
        return &tool(PalmTool::Gcc);
    }
    return nullptr;
}

std::string PrcToolsName(PrcToolsVersion version) {
    switch (version) {
    case PrcToolsVersion::None:
        return {};
    case PrcToolsVersion::V050:
        return "prc-tools 0.5.0";
    case PrcToolsVersion::V20:
        return "prc-tools 2.0";
    case PrcToolsVersion::V22:
        return "prc-tools 2.2";
    }
    return {};
}

// Writes all three flags, so an earlier choice is cleared; None leaves every one of them off.
void SetPrcToolsVersion(CompilerSettings& compiler, PrcToolsVersion version) {
    compiler.prcTools050 = version == PrcToolsVersion::V050;
    compiler.prcTools20 = version == PrcToolsVersion::V20;
    compiler.prcTools22 = version == PrcToolsVersion::V22;
}

PrcToolsVersion InstalledPrcTools(const std::array<ToolStatus, PalmToolCount>& tools) {
    // A file that was found but could not be started counts as absent. One that timed out or was
    // never asked still counts as present.
    auto usable = [&](PalmTool tool) { return tools[static_cast<std::size_t>(tool)].usable(); };
    if (usable(PalmTool::Gcc)) {
        // Only the old multigen beside the 2.x compiler means 2.0; with both multigens, or with
        // neither, the answer is 2.2. A 2.x compiler also wins over a 0.5.0 one installed next to
        // it.
        if (!usable(PalmTool::Multigen) && usable(PalmTool::OldMultigen))
            return PrcToolsVersion::V20;
        return PrcToolsVersion::V22;
    }
    if (usable(PalmTool::CoffGcc))
        return PrcToolsVersion::V050;
    return PrcToolsVersion::None;
}

std::vector<std::string> IncludeSearchDirectories(std::string_view compilerOutput) {
    std::vector<std::string> directories;
    bool inList = false;
    for (const std::string& line : splitLines(compilerOutput)) {
        // GCC prints one such heading for quoted includes and another for bracketed ones, before a
        // single end line. Matching the ending catches both, and the second heading is skipped
        // instead of being taken for a directory.
        if (line.ends_with("search starts here:")) {
            inList = true;
            continue;
        }
        if (line == "End of search list.")
            inList = false;
        else if (inList && !line.empty())
            directories.push_back(line);
    }
    return directories;
}

ToolChainReport CheckToolChain(ProcessLauncher& launcher, const ToolChainCheckOptions& options) {
    ToolChainReport report;
    report.options = options;
    const std::array<std::string, PalmToolCount> names = toolNames();
    for (std::size_t i = 0; i < PalmToolCount; ++i) {
        ToolStatus& status = report.tools[i];
        status.name = names[i];
        status.location = LocateTool(status.name, classOf(static_cast<PalmTool>(i)), options.paths,
                                     options.searchPath);
    }
    // Lives until the function returns, because findSdk below still works in it after the version
    // questions.
    const ScratchDirectory scratch;
    report.askProblem = scratch.problem();
    // Without a scratch directory no tool is started. Their answers stay NotAsked, which counts as
    // usable, so the version and the verdict then rest on the files' locations alone.
    if (report.askProblem.empty())
        for (std::size_t i = 0; i < PalmToolCount; ++i)
            if (report.tools[i].found())
                askVersion(report.tools[i], static_cast<PalmTool>(i), launcher, scratch.path(),
                           options.timeout);
    // Has to follow the questions, since a tool that turns out not to start is no longer usable.
    // The list of needed tools and report.compiler() both depend on this value.
    report.installed = InstalledPrcTools(report.tools);
    for (PalmTool tool : toolsForBuild(report.installed))
        if (!report.tool(tool).usable())
            report.missingForBuild.push_back(report.tool(tool).name);
    if (const ToolStatus* compiler = report.compiler(); compiler && report.askProblem.empty())
        findSdk(report, *compiler, launcher, scratch.path());
    return report;
}

std::string BuildVerdict(const ToolChainReport& report) {
    if (report.buildCanRun())
        return "A build can run.";
    return "A build cannot run without: " + joined(report.missingForBuild, ", ") + ".";
}

std::vector<std::string> ToolChainReportLines(const ToolChainReport& report) {
    std::vector<std::string> lines = {searchedLine(report.options)};
    for (const std::string& line : pathPageLines(report.options.paths))
        lines.push_back(line);
    // Explains why the tool lines below say just "found" and give no versions.
    if (!report.askProblem.empty())
        lines.push_back("The tools could not be asked for their versions: no scratch directory (" +
                        report.askProblem + ").");
    lines.push_back("");
    for (std::size_t i = 0; i < PalmToolCount; ++i)
        lines.push_back(toolLine(report, static_cast<PalmTool>(i)));
    lines.push_back(sdkLine(report));
    lines.push_back("");
    lines.push_back(report.installed == PrcToolsVersion::None
                        ? "No prc-tools compiler was found."
                        : PrcToolsName(report.installed) + " is installed.");
    lines.push_back(BuildVerdict(report));
    return lines;
}

} // namespace quillane
