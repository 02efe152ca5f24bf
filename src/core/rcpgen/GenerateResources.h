#pragma once

#include "core/project/Project.h"
#include "core/rcpgen/Clock.h"
#include "core/rcpgen/GeneratorOptions.h"
#include "core/rcpgen/ScriptLineMap.h"

#include <string>
#include <vector>

namespace quillane {

// The two generated files in memory, CR LF line ends, and which object wrote each line of
// the script; `error` is set when the run stopped.
struct GeneratedText {
    std::string script;
    std::string header;
    ScriptLineMap scriptMap;
    std::string error;
};

// The script and the ID header of the project, with `userDefinedRcp` copied into the script.
// Appends the missing picture type child to old bitmap nodes, as the tree expects.
GeneratedText GenerateResourceText(Project& project, const GeneratorOptions& options,
                                   const DateTimeText& now,
                                   const std::vector<std::string>& userDefinedRcp);

// What a run reports: an empty error and the map of the script written, or a message for
// ReportMessage kind 1 (with its bold markup) naming the resource and the field, or the
// file, that stopped it.
struct GenerationResult {
    std::string error;
    ScriptLineMap scriptMap;
    bool ok() const { return error.empty(); }
};

// Writes the script and, when `writeHeader` is set, the header. Relative names are taken
// from the project directory. Either every file is replaced or, after any failure, none.
GenerationResult GenerateResources(Project& project, const GeneratorOptions& options,
                                   const Clock& clock, const std::string& scriptFile,
                                   const std::string& headerFile, bool writeHeader);

// The progress lines the caller prints before a run.
std::vector<std::string> GenerationProgressLines(bool writeHeader);

enum class GeneratedFile { Script, Header };

// Whether the file opens with the header block a run writes into it. A missing or empty
// file does not, nor one the user or another program wrote.
bool HoldsGeneratedFrame(const std::string& path, GeneratedFile which);

} // namespace quillane
