/*
 * Builds the two user-defined files from a parsed script. Statements and preprocessor passages are
 * separate lists, and one forward walk merges them by token position: the passages before a
 * statement go to the writer first, then the statement itself if no resource was made of it. The
 * writer holds conditionals back until something inside them is copied, so a conditional with
 * nothing to keep leaves no trace. The header text is made apart from this walk, from the symbol
 * definitions alone.
 */
#include "core/rcpimport/UserDefinedFiles.h"

#include "core/project/ProjectSideFiles.h"

#include <map>

namespace quillane {

namespace {

// The conditionals copied lines stand in: an #ifdef line is written only once something
// inside it is, and then its #else and #endif with it.
struct OpenConditional {
    std::string opening;
    std::string alternative; // set once the #else is passed
    bool written = false;
    bool alternativeWritten = false;
};

class RcpWriter {
public:
    explicit RcpWriter(const ParsedScript& script) : script_(script) {
        line(SectionComment(53, "User Defined RCP"));
    }

    void passage(const Passage& passage, const std::set<std::string>& claimed) {
        switch (passage.kind) {
        case Passage::Opening:
            // Held rather than written: copy() writes the line when something inside the
            // conditional needs it.
            open_.push_back({passage.text, {}, false, false});
            break;
        case Passage::Alternative:
            if (!open_.empty()) {
                open_.back().alternative = passage.text;
                // With the first branch already written, the #else follows at once, even if
                // nothing in its own branch is copied later. Otherwise it waits for copy().
                if (open_.back().written) {
                    line(passage.text);
                    open_.back().alternativeWritten = true;
                }
            }
            break;
        case Passage::Closing:
            if (!open_.empty()) {
                // A conditional that nothing was copied under is dropped here together with its
                // #endif.
                if (open_.back().written)
                    line(passage.text);
                open_.pop_back();
            }
            break;
        case Passage::Directive: {
            // The index is used as it stands, so a Directive passage must name an entry of the
            // definitions.
            const SymbolDefinition& definition =
                script_.read.definitions[static_cast<std::size_t>(passage.definition)];
            // A claimed symbol is defined by the generated header, so copying its directive would
            // define it twice.
            if (claimed.count(definition.name) == 0)
                copy(passage.text);
            break;
        }
        case Passage::Skipped:
            copy(passage.text);
            break;
        }
    }

    // Lines as written, with the conditionals they stand in.
    void copy(const std::string& text) {
        // Outermost first, so the nesting comes out as in the script. When the first copied lines
        // stand in the #else branch, the #ifdef and the #else are both written here, one after the
        // other.
        for (OpenConditional& conditional : open_) {
            if (!conditional.written) {
                line(conditional.opening);
                conditional.written = true;
            }
            if (!conditional.alternative.empty() && !conditional.alternativeWritten) {
                line(conditional.alternative);
                conditional.alternativeWritten = true;
            }
        }
        std::size_t start = 0;
        // The test includes the end of the text, so an empty text gives one empty line, and a text
        // that ends in a line break gives an empty line after it.
        while (start <= text.size()) {
            std::size_t end = text.find_first_of("\r\n", start);
            if (end == std::string::npos)
                end = text.size();
            line(text.substr(start, end - start));
            if (end == text.size())
                break;
            // A CR LF pair is stepped over as one break, a lone CR or LF as one character; line()
            // ends them all with CR LF.
            start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        }
    }

    std::string take() { return std::move(out_); }

private:
    void line(const std::string& text) { out_ += text + "\r\n"; }

    // Kept by reference: the script must outlive the writer.
    const ParsedScript& script_;
    std::vector<OpenConditional> open_;
    std::string out_;
};

CopiedPart part(const ParsedScript& script, std::size_t file, int first, int last, std::string what,
                std::string reason) {
    return {script.read.files[file].shownName, first, last, std::move(what), std::move(reason)};
}

// Symbols appear in the order they were first defined but with their last definition. For A, B,
// then A again, the result is the second A followed by B; a symbol whose last entry is not a
// definition is left out.
std::string headerFile(const ParsedScript& script, const std::set<std::string>& claimed) {
    std::string out = SectionComment(53, "User Defined H") + "\r\n";
    std::vector<std::string> order;
    std::map<std::string, const SymbolDefinition*> last;
    for (const SymbolDefinition& definition : script.read.definitions) {
        if (!definition.inHeader || claimed.count(definition.name) > 0)
            continue;
        if (last.count(definition.name) == 0)
            order.push_back(definition.name);
        // Points into the script's definitions, which stay unchanged while this runs.
        last[definition.name] = &definition;
    }
    for (const std::string& name : order)
        if (last[name]->defined)
            out += last[name]->written + "\r\n";
    return out;
}

} // namespace

void WriteUserDefinedFiles(const ParsedScript& script, const std::set<std::string>& claimed,
                           ImportedProject& result) {
    RcpWriter writer(script);
    const std::vector<Passage>& passages = script.read.passages;
    // Shared by both loops below and moved only forward, so statements and passages must both be
    // in token order.
    std::size_t p = 0;
    auto passagesBefore = [&](std::size_t token) {
        for (; p < passages.size() && passages[p].beforeToken <= token; ++p) {
            const Passage& passage = passages[p];
            writer.passage(passage, claimed);
            if (passage.kind == Passage::Skipped)
                result.report.copied.push_back(part(script, passage.file, passage.firstLine,
                                                    passage.lastLine,
                                                    "lines not compiled under " + passage.condition,
                                                    "a conditional branch that was not taken"));
        }
    };
    for (const ScriptStatement& statement : script.statements) {
        passagesBefore(statement.firstToken);
        // Lines inside a copied statement are part of its text.
        while (p < passages.size() && passages[p].beforeToken < statement.endToken)
            ++p;
        if (statement.resource)
            continue;
        writer.copy(WrittenText(script, statement));
        const Token& first = script.read.tokens[statement.firstToken];
        // `endToken` is one past the last token, so a statement must hold at least one.
        const Token& last = script.read.tokens[statement.endToken - 1];
        result.report.copied.push_back(
            part(script, first.file, first.line, last.line, statement.what, statement.reason));
    }
    // Passages after the last statement, closing conditionals among them, still have to be written
    // before the text is taken.
    passagesBefore(script.read.tokens.size());
    result.userDefinedRcp = writer.take();
    result.userDefinedH = headerFile(script, claimed);
}

} // namespace quillane
