/*
 * Splits a line of C or C++ into coloured runs and tracks whether a block comment stays open past
 * its end. TokenizeLine walks the line once, gathering word characters until something else ends
 * the word, and picks the other runs by their first character. The state for the next line comes
 * from CommentStateAfterLine, which looks at comment marks alone, so callers that need only states
 * can skip the tokenizing and still agree with it.
 */
#include "core/editor/SyntaxTokenizer.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quillane {
namespace {

constexpr std::array<std::string_view, 50> Keywords = {
    "auto",     "bool",      "break",  "case",     "catch",   "char",      "class",    "const",
    "continue", "default",   "delete", "do",       "double",  "else",      "enum",     "extern",
    "false",    "float",     "for",    "friend",   "goto",    "if",        "inline",   "int",
    "long",     "namespace", "new",    "operator", "private", "protected", "public",   "register",
    "return",   "short",     "signed", "sizeof",   "static",  "struct",    "switch",   "template",
    "this",     "throw",     "true",   "try",      "typedef", "union",     "unsigned", "void",
    "volatile", "while",
};
// The binary search in IsSyntaxKeyword needs this order, so a new word has to go in its sorted
// place.
static_assert(std::is_sorted(Keywords.begin(), Keywords.end()));
// The length of "namespace" and "protected"; a longer keyword would be rejected before the search
// unless this grows with it.
constexpr std::size_t LongestKeyword = 9;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsWordCharacter(char c) {
    return IsLetter(c) || IsDigit(c) || c == '_';
}
bool IsControl(char c) {
    // Without the cast, bytes from 128 on would be negative where char is signed and would count
    // as control characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte == 127;
}

bool PairAt(std::string_view line, std::size_t i, char first, char second) {
    return i + 1 < line.size() && line[i] == first && line[i + 1] == second;
}

// A "/*" opens a comment unless its slash follows another slash: "//*" is a line comment,
// and in "*//*" the first slash already closed one.
bool OpensComment(std::string_view line, std::size_t i) {
    return PairAt(line, i, '/', '*') && (i == 0 || line[i - 1] != '/');
}

// End of a block comment whose closing "*/" may begin at `from`: just past that pair, or
// the end of the line. The opening pair's star never closes it, as in C.
std::size_t BlockCommentEnd(std::string_view line, std::size_t from) {
    for (std::size_t i = from; i + 1 < line.size(); ++i) {
        if (line[i] == '*' && line[i + 1] == '/') {
            return i + 2;
        }
    }
    return line.size();
}

// A directive runs up to a following comment or to the end of the line.
std::size_t PreprocessorEnd(std::string_view line, std::size_t hash) {
    for (std::size_t i = hash + 1; i < line.size(); ++i) {
        if (PairAt(line, i, '/', '/') || OpensComment(line, i)) {
            return i;
        }
    }
    return line.size();
}

// A backslash escapes the character after it, so only an odd run of backslashes escapes
// a quote; an unterminated literal runs to the end of the line.
std::size_t QuotedEnd(std::string_view line, std::size_t open) {
    const char quote = line[open];
    for (std::size_t i = open + 1; i < line.size(); ++i) {
        if (line[i] == '\\') {
            // Skips the escaped character as well; a backslash at the very end moves past the line
            // and ends the loop.
            ++i;
        } else if (line[i] == quote) {
            return i + 1;
        }
    }
    return line.size();
}

SyntaxElement WordElement(std::string_view word) {
    // The first character decides for the whole word, so "0x1F" is one number. The word must not
    // be empty.
    if (!IsLetter(word.front())) {
        return SyntaxElement::Number;
    }
    return IsSyntaxKeyword(word) ? SyntaxElement::Keyword : SyntaxElement::NormalText;
}

void AddRun(std::vector<SyntaxRun>& runs, std::size_t start, std::size_t end,
            SyntaxElement element) {
    runs.push_back({static_cast<int>(start), static_cast<int>(end - start), element});
}

} // namespace

bool IsSyntaxKeyword(std::string_view word) {
    return word.size() <= LongestKeyword &&
           std::binary_search(Keywords.begin(), Keywords.end(), word);
}

bool CommentStateAfterLine(std::string_view line, bool startsInComment) {
    bool inComment = startsInComment;
    std::size_t i = 0;
    while (i + 1 < line.size()) {
        if (inComment ? PairAt(line, i, '*', '/') : OpensComment(line, i)) {
            inComment = !inComment;
            i += 2;
        } else {
            ++i;
        }
    }
    return inComment;
}

bool TokenizeLine(std::string_view line, bool startsInComment, std::vector<SyntaxRun>& runs) {
    runs.clear();
    if (line.empty()) {
        runs.push_back({0, 0, SyntaxElement::NormalText});
        return startsInComment;
    }
    const std::size_t size = line.size();
    std::size_t i = 0;
    if (startsInComment) {
        i = BlockCommentEnd(line, 0);
        AddRun(runs, 0, i, SyntaxElement::Comment);
    }
    // The line's size stands for no word in progress. It is never below an `end` passed to
    // endWord, so a call without a pending word adds nothing.
    std::size_t wordStart = size;
    auto endWord = [&](std::size_t end) {
        if (wordStart < end) {
            AddRun(runs, wordStart, end, WordElement(line.substr(wordStart, end - wordStart)));
            wordStart = size;
        }
    };
    while (i < size) {
        const char c = line[i];
        if (IsWordCharacter(c)) {
            if (wordStart == size) {
                wordStart = i;
            }
            ++i;
            continue;
        }
        // The pending word has to be added before the run that ends it, or the runs would be out
        // of order.
        endWord(i);
        // What no case below claims is a one-character symbol, including bytes from 128 on.
        std::size_t end = i + 1;
        SyntaxElement element = SyntaxElement::Symbol;
        if (c == ' ') {
            // When spaces reach the end of the line the search returns npos, the largest value,
            // and min turns it into the size.
            end = std::min(line.find_first_not_of(' ', i), size);
            element = SyntaxElement::NormalText;
        } else if (IsControl(c)) {
            // Each control character, a tab included, gets a run of its own, unlike spaces, which
            // are gathered into one.
            element = SyntaxElement::NormalText;
        } else if (PairAt(line, i, '/', '/')) {
            end = size;
            element = SyntaxElement::Comment;
        } else if (OpensComment(line, i)) {
            end = BlockCommentEnd(line, i + 2);
            element = SyntaxElement::Comment;
        } else if (c == '#') {
            // Comment marks were tested earlier, so a directive stops before a comment and the
            // next turn colours that comment.
            end = PreprocessorEnd(line, i);
            element = SyntaxElement::Preprocessor;
        } else if (c == '"' || c == '\'') {
            end = QuotedEnd(line, i);
            element = c == '"' ? SyntaxElement::String : SyntaxElement::Character;
        }
        AddRun(runs, i, end, element);
        // Each branch sets `end` beyond `i`, so the loop advances on every turn.
        i = end;
    }
    // A word that reaches the end of the line has no following character to end it.
    endWord(size);
    return CommentStateAfterLine(line, startsInComment);
}

} // namespace quillane
