#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillane {

enum class TokenKind {
    Word,   // a name: keyword or symbol
    Number, // decimal, 0x hex, octal, or a 'char' constant
    String, // its bytes with the escapes applied
    Punct,  // any other single character
};

// One token of a script or header, with where it was written.
struct Token {
    TokenKind kind = TokenKind::Punct;
    std::string text;  // the spelling in the file
    std::string bytes; // a string's bytes
    long long number = 0;
    std::size_t file = 0; // index into the files that were read
    int line = 0;         // 1-based physical line of the first character
    int logicalLine = 0;  // lines joined by a backslash at their end count as one
    std::size_t begin = 0;
    std::size_t end = 0;
    bool startsLine = false; // the first token of its logical line
    int definition = -1;     // the symbol definition in force where a word was read
};

// A file the import read, with the name its messages give.
struct ScriptFile {
    std::string path;      // absolute
    std::string shownName; // as it was named: on the command line or in the #include
    std::string text;
};

// A fault of the script, where PilRC would stop: file, line and the token found.
class ScriptError : public std::runtime_error {
public:
    // Line 0 names no line: the file as a whole.
    ScriptError(std::string file, int line, const std::string& message)
        : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) +
                             ": error: " + message),
          file_(std::move(file)), line_(line) {}
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

// How a message names a token: its spelling in double quotes.
std::string QuotedToken(const Token& token);

// Splits one file's text into tokens. Comments vanish; a backslash at a line's end joins
// the next line to it, inside strings too.
std::vector<Token> LexScript(const std::string& text, std::size_t file,
                             const std::string& shownName);

} // namespace quillane
