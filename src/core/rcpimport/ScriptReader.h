#pragma once

#include "core/rcpimport/ScriptTokens.h"

#include <optional>
#include <string>
#include <vector>

namespace quillane {

// One #define, with the value it gave its symbol there.
struct SymbolDefinition {
    std::string name;
    std::optional<long long> number; // when the value is a number
    std::optional<std::string> text; // when the value is a string
    bool defined = true;             // false for an #undef
    bool inHeader = false;           // read from a header rather than a script
    std::string written;             // the directive line as written
    std::size_t file = 0;
    int line = 0;
};

// What the project cannot hold from a script's preprocessor lines, kept in order so that
// the statements copied beside them keep their meaning.
struct Passage {
    enum Kind {
        Skipped,     // the lines of a branch that was not taken
        Directive,   // a #define or #undef of the script (its `definition`)
        Opening,     // #ifdef or #ifndef
        Alternative, // #else
        Closing,     // #endif
    };
    Kind kind = Skipped;
    std::size_t beforeToken = 0; // stands before this statement token
    std::string text;
    int definition = -1;
    std::string condition; // of a skipped branch: the #ifdef or #ifndef line that opened it
    std::size_t file = 0;
    int firstLine = 0;
    int lastLine = 0;
};

// A script read with its includes: the tokens of its statements, the symbols and what the
// preprocessor left out.
struct ReadScript {
    std::vector<ScriptFile> files;
    std::vector<Token> tokens;
    std::vector<SymbolDefinition> definitions;
    std::vector<Passage> passages;
};

// Reads `scriptPath`, after `headerPath` when one is given as the header that defines the
// script's symbols. Throws ScriptError at the first fault.
ReadScript ReadScriptFiles(const std::string& scriptPath, const std::string& headerPath);

} // namespace quillane
