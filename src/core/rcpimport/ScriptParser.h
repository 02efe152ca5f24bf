#pragma once

#include "core/rcpimport/ScriptModel.h"
#include "core/rcpimport/ScriptReader.h"
#include "core/rcpimport/TextMetrics.h"

#include <optional>
#include <string>
#include <vector>

namespace quillane {

// One top-level statement: a resource the project can hold, or the reason it is copied as
// it was written.
struct ScriptStatement {
    std::size_t firstToken = 0;
    std::size_t endToken = 0; // one past its last token
    std::optional<ScriptResource> resource;
    std::string what;   // how the report names it: "FORM ID MainForm"
    std::string reason; // why it is copied, for a statement without a resource
    // What of an imported statement the project leaves out because it makes no resource.
    std::vector<std::string> notes;
};

struct ParsedScript {
    ReadScript read;
    std::vector<ScriptStatement> statements;
};

// Parses the statements of a read script; AUTO sizes are measured with `metrics`. Throws
// ScriptError at the first fault.
ParsedScript ParseScript(ReadScript read, TextMetrics& metrics);

// The statement's lines as written in its file.
std::string WrittenText(const ParsedScript& script, const ScriptStatement& statement);

} // namespace quillane
