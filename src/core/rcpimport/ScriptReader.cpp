/*
 * Runs the preprocessor pass over a PilRC script and gathers the result in one ReadScript. Each
 * file is read whole, split into tokens and walked line by line: directives change the symbol
 * table or the stack of open conditionals, an #include walks another file at that point, and
 * statement tokens of taken branches are appended to a single stream. The header goes first, so
 * its symbols are known when the script starts. Symbols and conditionals are shared by the files
 * of one run. Passages record, by position in the token stream, what the statements cannot carry.
 */
#include "core/rcpimport/ScriptReader.h"

#include "core/rcpimport/ScriptExpressions.h"
#include "core/shell/AsciiText.h"
#include "core/shell/WholeFiles.h"

#include <filesystem>
#include <map>

namespace quillane {

namespace fs = std::filesystem;

namespace {

// Counted from 0 for the script itself, so an #include inside a file at depth 32 is refused.
// Nothing remembers which files were read, so this limit is also what ends a file that includes
// itself without a guard.
constexpr int MaxIncludeDepth = 32;
// A script of a few hundred kilobytes is large; this keeps a wrong file from filling memory.
constexpr std::size_t MaxScriptBytes = 64u << 20;

enum class FileMode {
    Script, // PilRC statements
    Header, // only its #define (and "equ") lines count
};

// PilRC reads files whose extension starts with ".r" as statements, any other for symbols.
FileMode modeOf(const fs::path& path) {
    // The extension includes its dot, so index 1 is the first letter: ".rcp" and ".RCP" give
    // Script, ".h" gives Header. A name without an extension yields an empty string, which the
    // size test sends to Header before index 1 is touched.
    const std::string extension = path.extension().string();
    return extension.size() >= 2 && LowerAscii(extension[1]) == 'r' ? FileMode::Script
                                                                    : FileMode::Header;
}

// One open #ifdef or #ifndef on the stack, from its opening line to its #endif. An #else reuses
// the entry, so the skipped fields describe only the branch being read at the moment.
struct Conditional {
    bool active = false;       // the current branch is read
    bool parentActive = false; // the lines around the #ifdef are read
    bool inElse = false;
    std::string opening; // the #ifdef or #ifndef line
    // A branch not taken, from the end of the line that opened it.
    std::size_t skippedFrom = 0;
    int skippedLine = 0;
    // Set once a statement token or header line is passed over, so that a branch with nothing but
    // comments leaves no passage.
    bool skippedTokens = false;
};

// Good for a single run, because run() moves the result out at its end.
class Reader {
public:
    // The two modes here are fixed by the argument's role, not by the file's extension; modeOf
    // decides only for included files.
    ReadScript run(const std::string& scriptPath, const std::string& headerPath) {
        if (!headerPath.empty())
            readFile(headerPath, headerPath, FileMode::Header, nullptr, 0);
        readFile(scriptPath, scriptPath, FileMode::Script, nullptr, 0);
        return std::move(out_);
    }

private:
    void readFile(const std::string& path, const std::string& shownName, FileMode mode,
                  const Token* includedAt, int depth) {
        std::string error;
        std::optional<std::string> text = ReadWholeFile(path, &error, MaxScriptBytes);
        if (!text) {
            const std::string message = "cannot read \"" + shownName + "\": " + error;
            if (includedAt)
                throw ScriptError(out_.files[includedAt->file].shownName, includedAt->line,
                                  message);
            throw ScriptError(shownName, 0, message);
        }
        std::error_code fault;
        const fs::path absolute = fs::absolute(path, fault).lexically_normal();
        // The file is known by its index from here on. A nested #include appends to out_.files,
        // which may move its elements, so a reference to one must not be held across walk().
        const std::size_t index = out_.files.size();
        out_.files.push_back({absolute.string(), shownName, std::move(*text)});
        const std::vector<Token> tokens =
            LexScript(out_.files[index].text, index, out_.files[index].shownName);
        walk(tokens, index, mode, depth);
    }

    const std::string& fileText(std::size_t file) const { return out_.files[file].text; }

    // The innermost conditional is enough: it is active only when its surroundings were active
    // too.
    bool active() const { return conditionals_.empty() || conditionals_.back().active; }

    void walk(const std::vector<Token>& tokens, std::size_t file, FileMode mode, int depth) {
        // An included file may start inside a conditional its includer still has open. Comparing
        // with the depth on entry keeps that one from being reported as unclosed at the end of
        // this file.
        const std::size_t outerConditionals = conditionals_.size();
        for (std::size_t i = 0; i < tokens.size();) {
            const Token& token = tokens[i];
            std::size_t lineEnd = i + 1;
            while (lineEnd < tokens.size() && tokens[lineEnd].logicalLine == token.logicalLine)
                ++lineEnd;
            // Directives are handled before the active() test, since an #else or #endif must be
            // seen inside a skipped branch to end it. A "#" that does not start a line is an
            // ordinary token.
            if (token.startsLine && token.kind == TokenKind::Punct && token.text == "#") {
                directive(tokens, i, lineEnd, file, mode, depth);
                i = lineEnd;
                continue;
            }
            if (!active()) {
                // Marks the outer conditionals as well: text inside a nested #ifdef belongs to the
                // skipped outer branch, and only that outer branch is copied. A mark on a taken
                // branch does no harm, as endSkipping ignores active branches and startSkipping
                // clears the flag.
                for (Conditional& conditional : conditionals_)
                    conditional.skippedTokens = true;
                i = lineEnd;
                continue;
            }
            if (mode == FileMode::Header) {
                equate(tokens, i, lineEnd, file);
                i = lineEnd;
                continue;
            }
            // The symbol is bound to the definition in force at this point. A later #define or
            // #undef adds a new entry and leaves this token's index pointing at the old one.
            Token copy = token;
            resolve(copy);
            out_.tokens.push_back(std::move(copy));
            ++i;
        }
        if (conditionals_.size() > outerConditionals)
            throw ScriptError(out_.files[file].shownName, tokens.empty() ? 0 : tokens.back().line,
                              "#ifdef or #ifndef without #endif before the end of the file");
    }

    void resolve(Token& token) const {
        if (token.kind != TokenKind::Word)
            return;
        const auto found = symbols_.find(token.text);
        if (found != symbols_.end())
            token.definition = found->second;
    }

    [[noreturn]] void fail(const Token& token, const std::string& message) const {
        throw ScriptError(out_.files[token.file].shownName, token.line, message);
    }

    // The line as written, from its "#" to its last token.
    std::string written(const std::vector<Token>& tokens, std::size_t first,
                        std::size_t end) const {
        const std::string& text = fileText(tokens[first].file);
        return text.substr(tokens[first].begin, tokens[end - 1].end - tokens[first].begin);
    }

    void directive(const std::vector<Token>& tokens, std::size_t hash, std::size_t end,
                   std::size_t file, FileMode mode, int depth) {
        if (hash + 1 >= end || tokens[hash + 1].kind != TokenKind::Word)
            fail(tokens[hash], "expected a directive name after \"#\"");
        const Token& name = tokens[hash + 1];
        const std::string word = name.text;
        // Handled even where lines are skipped, so that a nested #ifdef pairs with its own #endif.
        // Other directives in a skipped branch are dropped by the active() test below, before
        // their names are checked.
        if (word == "ifdef" || word == "ifndef") {
            opening(tokens, hash, end, file, mode, word == "ifdef");
        } else if (word == "else") {
            alternative(tokens, hash, end, file, mode);
        } else if (word == "endif") {
            closing(tokens, hash, end, file, mode);
        } else if (!active()) {
            return;
        } else if (word == "include") {
            include(tokens, hash, end, mode, depth);
        } else if (word == "define" || word == "undef") {
            define(tokens, hash, end, mode, word == "define");
        } else if (mode == FileMode::Header &&
                   (word == "pragma" || word == "error" || word == "warning" || word == "line")) {
            return; // C headers carry these; they define nothing
        } else if (word == "if" || word == "elif") {
            fail(name, "#" + word + " is not understood (only #ifdef and #ifndef are)");
        } else {
            fail(name, "unknown directive " + QuotedToken(name));
        }
    }

    void opening(const std::vector<Token>& tokens, std::size_t hash, std::size_t end,
                 std::size_t file, FileMode mode, bool ifdef) {
        if (hash + 2 >= end || tokens[hash + 2].kind != TokenKind::Word)
            fail(tokens[hash + 1], "expected a symbol after " + QuotedToken(tokens[hash + 1]));
        if (hash + 3 < end)
            fail(tokens[hash + 3], "unexpected " + QuotedToken(tokens[hash + 3]) +
                                       " after the symbol of " + QuotedToken(tokens[hash + 1]));
        // Must be asked before the push, because active() looks at the top of the stack. With a
        // defined symbol in a taken region, #ifdef gives true == true and is read, while #ifndef
        // gives true == false and is skipped.
        const bool parent = active();
        const bool defined = isDefined(tokens[hash + 2].text);
        Conditional conditional;
        conditional.active = parent && defined == ifdef;
        conditional.parentActive = parent;
        conditional.opening = written(tokens, hash, end);
        conditionals_.push_back(std::move(conditional));
        // Comes after the push because record() checks parentActive of the conditional this line
        // belongs to.
        record(mode, Passage::Opening, tokens, hash, end);
        startSkipping(tokens, end, file);
    }

    void alternative(const std::vector<Token>& tokens, std::size_t hash, std::size_t end,
                     std::size_t file, FileMode mode) {
        if (conditionals_.empty() || conditionals_.back().inElse)
            fail(tokens[hash + 1], "#else without #ifdef or #ifndef");
        // Closes the first branch while active and inElse still describe it. Its Skipped passage
        // thus lands before the Alternative one, in the order of the source.
        endSkipping(tokens, hash, file, mode);
        Conditional& current = conditionals_.back();
        current.inElse = true;
        // The second branch is read only if the first was not and the surrounding lines are;
        // without parentActive, an #else nested in a skipped branch would switch reading back on.
        current.active = current.parentActive && !current.active;
        record(mode, Passage::Alternative, tokens, hash, end);
        startSkipping(tokens, end, file);
    }

    void closing(const std::vector<Token>& tokens, std::size_t hash, std::size_t end,
                 std::size_t file, FileMode mode) {
        if (conditionals_.empty())
            fail(tokens[hash + 1], "#endif without #ifdef or #ifndef");
        // Both calls read the top of the stack, so the pop has to come last.
        endSkipping(tokens, hash, file, mode);
        record(mode, Passage::Closing, tokens, hash, end);
        conditionals_.pop_back();
    }

    void startSkipping(const std::vector<Token>& tokens, std::size_t end, std::size_t file) {
        Conditional& current = conditionals_.back();
        // Inside an outer skipped branch nothing is started, as the outer one already covers these
        // lines.
        if (current.active || !current.parentActive)
            return;
        const std::string& text = fileText(file);
        // Starts after the directive's last token and runs to the newline, so a comment trailing
        // the directive is not taken into the branch. The min() covers a file that ends without a
        // newline.
        std::size_t from = tokens[end - 1].end;
        while (from < text.size() && text[from] != '\n')
            ++from;
        current.skippedFrom = std::min(from + 1, text.size());
        current.skippedLine = tokens[end - 1].line + 1;
        current.skippedTokens = false;
    }

    // The lines of a branch not taken go to the project as they are, when they hold more
    // than comments.
    void endSkipping(const std::vector<Token>& tokens, std::size_t hash, std::size_t file,
                     FileMode mode) {
        const Conditional& current = conditionals_.back();
        if (current.active || !current.parentActive || !current.skippedTokens ||
            mode == FileMode::Header)
            return;
        const std::string& text = fileText(file);
        // Backs up from the "#" to the start of its line, so the directive's indentation stays out
        // of the copied text.
        std::size_t to = tokens[hash].begin;
        while (to > current.skippedFrom && text[to - 1] != '\n')
            --to;
        std::string lines = text.substr(current.skippedFrom, to - current.skippedFrom);
        while (!lines.empty() && (lines.back() == '\n' || lines.back() == '\r'))
            lines.pop_back();
        Passage passage;
        passage.kind = Passage::Skipped;
        passage.beforeToken = out_.tokens.size();
        passage.text = std::move(lines);
        passage.condition = current.inElse ? current.opening + " ... #else" : current.opening;
        passage.file = file;
        passage.firstLine = current.skippedLine;
        passage.lastLine = tokens[hash].line - 1;
        out_.passages.push_back(std::move(passage));
    }

    void record(FileMode mode, Passage::Kind kind, const std::vector<Token>& tokens,
                std::size_t hash, std::size_t end, int definition = -1) {
        if (mode == FileMode::Header)
            return;
        // Conditionals inside a branch not taken are part of its copied lines.
        if (kind != Passage::Directive && !conditionals_.empty() &&
            !conditionals_.back().parentActive)
            return;
        Passage passage;
        passage.kind = kind;
        // The index the next statement token will get; it equals the final token count when no
        // statement follows.
        passage.beforeToken = out_.tokens.size();
        passage.text = written(tokens, hash, end);
        passage.definition = definition;
        passage.file = tokens[hash].file;
        passage.firstLine = tokens[hash].line;
        passage.lastLine = tokens[end - 1].line;
        out_.passages.push_back(std::move(passage));
    }

    void include(const std::vector<Token>& tokens, std::size_t hash, std::size_t end, FileMode mode,
                 int depth) {
        const Token& keyword = tokens[hash + 1];
        std::string name;
        if (hash + 2 < end && tokens[hash + 2].kind == TokenKind::String && hash + 3 == end) {
            // Quoted names must be the only token after the keyword.
            name = tokens[hash + 2].bytes;
        } else if (hash + 2 < end && tokens[hash + 2].text == "<" && tokens[end - 1].text == ">" &&
                   end - hash > 4) {
            // A name in angle brackets may be split into several tokens, so it is cut from the raw
            // text between them. The count above requires at least one token inside, which refuses
            // "<>".
            const std::string& text = fileText(keyword.file);
            name = text.substr(tokens[hash + 2].end, tokens[end - 1].begin - tokens[hash + 2].end);
        } else {
            fail(keyword, "expected a file name in double quotes or angle brackets after "
                          "\"#include\"");
        }
        if (depth >= MaxIncludeDepth)
            fail(keyword, "#include files nest deeper than " + std::to_string(MaxIncludeDepth));
        // Relative names are looked up only beside the including file, whose stored path was made
        // absolute in readFile.
        const fs::path including = fs::path(out_.files[keyword.file].path).parent_path();
        const fs::path path = fs::path(name).is_absolute() ? fs::path(name) : including / name;
        std::error_code error;
        if (!fs::exists(path, error))
            fail(tokens[hash + 2], "the included file \"" + name + "\" does not exist");
        const FileMode included = modeOf(path);
        // A header's own includes only define symbols, whatever their names.
        readFile(path.string(), name, mode == FileMode::Header ? FileMode::Header : included,
                 &keyword, depth + 1);
    }

    void define(const std::vector<Token>& tokens, std::size_t hash, std::size_t end, FileMode mode,
                bool isDefine) {
        const Token& keyword = tokens[hash + 1];
        if (hash + 2 >= end || tokens[hash + 2].kind != TokenKind::Word)
            fail(keyword, "expected a symbol after " + QuotedToken(keyword));
        const Token& name = tokens[hash + 2];
        SymbolDefinition definition;
        definition.name = name.text;
        definition.defined = isDefine;
        definition.inHeader = mode == FileMode::Header;
        definition.written = written(tokens, hash, end);
        definition.file = name.file;
        definition.line = name.line;
        // A "(" touching the name makes a macro with parameters, which is defined but gets no
        // value; "#define W (10)" has a space and is evaluated.
        const bool functionLike =
            hash + 3 < end && tokens[hash + 3].text == "(" && tokens[hash + 3].begin == name.end;
        if (isDefine && !functionLike && hash + 3 < end)
            evaluate(definition, tokens, hash + 3, end);
        else if (!isDefine && hash + 3 < end)
            fail(tokens[hash + 3],
                 "unexpected " + QuotedToken(tokens[hash + 3]) + " after the symbol of \"#undef\"");
        // An #undef also appends an entry, with defined false. Evaluation came before the table is
        // updated, so a value that mentions its own symbol refers to the earlier definition.
        const int index = static_cast<int>(out_.definitions.size());
        out_.definitions.push_back(std::move(definition));
        symbols_[name.text] = index;
        record(mode, Passage::Directive, tokens, hash, end, index);
    }

    // The value of a #define: a number or a string when it reads as one, else none, which
    // PilRC reports only where the symbol is used as a value.
    void evaluate(SymbolDefinition& definition, const std::vector<Token>& tokens, std::size_t first,
                  std::size_t end) {
        // Copied because resolve() writes into the tokens. Binding happens now, not at use as in
        // C: after "#define A 1" and "#define B A", a later "#define A 2" leaves B at 1.
        std::vector<Token> value(tokens.begin() + static_cast<std::ptrdiff_t>(first),
                                 tokens.begin() + static_cast<std::ptrdiff_t>(end));
        for (Token& token : value)
            resolve(token);
        TokenCursor cursor(value, out_.files, 0, value.size());
        try {
            if (StartsString(cursor, out_.definitions)) {
                std::string text = ReadString(cursor, out_.definitions);
                // Tokens left over mean the line is not one plain value, so none is stored.
                if (cursor.atEnd())
                    definition.text = std::move(text);
            } else {
                const long long number = ReadNumber(cursor, out_.definitions);
                if (cursor.atEnd())
                    definition.number = number;
            }
        } catch (const ScriptError&) {
            // Not a value PilRC can use; the symbol is defined all the same.
        }
    }

    // "Symbol equ value" lines of assembler include files.
    void equate(const std::vector<Token>& tokens, std::size_t first, std::size_t end,
                std::size_t file) {
        // Other header lines, such as C declarations, are passed over without an error.
        if (end - first < 3 || tokens[first].kind != TokenKind::Word ||
            !EqualsIgnoringCase(tokens[first + 1].text, "equ"))
            return;
        SymbolDefinition definition;
        definition.name = tokens[first].text;
        definition.inHeader = true;
        // Rewritten in directive form: "kMax equ 12" is kept as "#define kMax 12".
        definition.written = "#define " + tokens[first].text + " " +
                             fileText(file).substr(tokens[first + 2].begin,
                                                   tokens[end - 1].end - tokens[first + 2].begin);
        definition.file = file;
        definition.line = tokens[first].line;
        evaluate(definition, tokens, first + 2, end);
        // Done before the push_back, which moves the name away; size() is the index the new entry
        // is about to take.
        symbols_[definition.name] = static_cast<int>(out_.definitions.size());
        out_.definitions.push_back(std::move(definition));
    }

    bool isDefined(const std::string& name) const {
        const auto found = symbols_.find(name);
        // Being in the map is not enough, since an #undef leaves the symbol there pointing at an
        // entry marked undefined.
        return found != symbols_.end() &&
               out_.definitions[static_cast<std::size_t>(found->second)].defined;
    }

    // Its definitions are only ever appended to, because tokens, passages and symbols_ refer to
    // them by index.
    ReadScript out_;
    // The latest definition of each name, as an index into out_.definitions.
    std::map<std::string, int> symbols_;
    // Innermost last.
    std::vector<Conditional> conditionals_;
};

} // namespace

ReadScript ReadScriptFiles(const std::string& scriptPath, const std::string& headerPath) {
    return Reader().run(scriptPath, headerPath);
}

} // namespace quillane
