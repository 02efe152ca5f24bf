/*
 * Turns the text of one script file into tokens, in two passes. SplicedText first removes the
 * backslash-newlines and reduces CR LF and CR to one newline, recording for each remaining
 * character its offset and line in the file. Lexer then walks the spliced characters with the
 * single index i_, skipping blanks and comments, and lex with its helpers moves i_ past one token
 * at a time. The recorded offsets lead back to the original text, so a token keeps its spelling as
 * written. Malformed input ends the run with a ScriptError that names the line.
 */
#include "core/rcpimport/ScriptTokens.h"

namespace quillane {

std::string QuotedToken(const Token& token) {
    return "\"" + token.text + "\"";
}

namespace {

// The file's characters with every backslash-newline removed, each remembering where it
// stands in the file.
struct SplicedText {
    std::string chars;
    std::vector<std::size_t> offsets;
    std::vector<int> lines;
    std::vector<bool> lineEnds; // a newline the backslash did not join

    // chars, offsets, lines and lineEnds grow together in push, so one index serves all four.
    explicit SplicedText(const std::string& text) {
        int line = 1;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r')) {
                // Adds one less than the length of the sequence, since the loop's ++i supplies the
                // last step: backslash, CR, LF adds 2, backslash, LF adds 1.
                i += text[i + 1] == '\r' && i + 2 < text.size() && text[i + 2] == '\n' ? 2 : 1;
                ++line;
                continue;
            }
            if (c == '\r' || c == '\n') {
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
                push('\n', i, line, true);
                ++line;
                continue;
            }
            push(c, i, line, false);
        }
    }
    void push(char c, std::size_t offset, int line, bool lineEnd) {
        chars += c;
        offsets.push_back(offset);
        lines.push_back(line);
        lineEnds.push_back(lineEnd);
    }
};

// Plain ASCII ranges, so the locale has no say; a byte above 0x7F starts no word and ends up as
// punctuation.
bool isWordStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isWordChar(char c) {
    return isWordStart(c) || isDigit(c);
}
int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Keeps references to the text and the shown name, so both must outlive the lexer; LexScript uses
// it as a temporary within one expression.
class Lexer {
public:
    Lexer(const std::string& text, std::size_t file, const std::string& shownName)
        : text_(text), s_(text), file_(file), shownName_(shownName) {}

    // logicalLine counts from 0 and does not grow at a joined newline: two lines joined by a
    // backslash share it, though their tokens differ in `line`. Blanks and comments before a token
    // do not stop it from being the first on its line.
    std::vector<Token> run() {
        std::vector<Token> tokens;
        bool lineStart = true;
        int logicalLine = 0;
        while (i_ < s_.chars.size()) {
            const char c = s_.chars[i_];
            if (c == '\n') {
                ++i_;
                ++logicalLine;
                lineStart = true;
                continue;
            }
            if (c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\x1a') {
                ++i_;
                continue;
            }
            if (c == '/' && next() == '/') {
                // Stops in front of the newline, so that the loop above counts it and sets
                // lineStart.
                while (i_ < s_.chars.size() && s_.chars[i_] != '\n')
                    ++i_;
                continue;
            }
            if (c == '/' && next() == '*') {
                skipBlockComment(logicalLine);
                continue;
            }
            Token token;
            token.file = file_;
            token.line = s_.lines[i_];
            token.logicalLine = logicalLine;
            token.startsLine = lineStart;
            const std::size_t start = i_;
            lex(token);
            token.begin = s_.offsets[start];
            // Taken from the last character consumed, not from the next one: i_ may already be at
            // the end, and a removed backslash-newline may lie between the two.
            token.end = s_.offsets[i_ - 1] + 1;
            token.text = text_.substr(token.begin, token.end - token.begin);
            tokens.push_back(std::move(token));
            lineStart = false;
        }
        return tokens;
    }

private:
    // Past the end this gives a zero byte, so lookahead needs no bounds check of its own.
    char at(std::size_t k) const { return k < s_.chars.size() ? s_.chars[k] : '\0'; }
    char next() const { return at(i_ + 1); }

    [[noreturn]] void fail(std::size_t k, const std::string& message) const {
        const int line = s_.lines.empty() ? 1 : s_.lines[std::min(k, s_.lines.size() - 1)];
        throw ScriptError(shownName_, line, message);
    }

    void skipBlockComment(int& logicalLine) {
        const std::size_t start = i_;
        i_ += 2;
        while (i_ < s_.chars.size() && !(s_.chars[i_] == '*' && next() == '/')) {
            logicalLine += s_.chars[i_] == '\n';
            ++i_;
        }
        if (i_ >= s_.chars.size())
            fail(start, "the comment that starts here is not closed with \"*/\"");
        i_ += 2;
    }

    void lex(Token& token) {
        const char c = s_.chars[i_];
        if (isWordStart(c)) {
            token.kind = TokenKind::Word;
            while (isWordChar(at(i_)))
                ++i_;
        } else if (isDigit(c)) {
            token.kind = TokenKind::Number;
            token.number = number();
        } else if (c == '\'' && closedOnItsLine()) {
            token.kind = TokenKind::Number;
            token.number = characters();
        } else if (c == '"') {
            token.kind = TokenKind::String;
            token.bytes = quoted('"');
        } else {
            token.kind = TokenKind::Punct;
            ++i_;
        }
    }

    // A leading 0 means octal and 0x hex: 012 is 10 and 0x1F is 31. The loop ends at the first
    // character that is no digit of the base, and a word character there other than L or U is an
    // error, as in 08 or 12AB.
    long long number() {
        const std::size_t start = i_;
        long long value = 0;
        int base = 10;
        if (at(i_) == '0' && (at(i_ + 1) == 'x' || at(i_ + 1) == 'X')) {
            base = 16;
            i_ += 2;
            if (hexValue(at(i_)) < 0)
                fail(start, "a hex number needs digits after \"0x\"");
        } else if (at(i_) == '0') {
            base = 8;
        }
        for (int digit; (digit = hexValue(at(i_))) >= 0 && digit < base; ++i_) {
            value = value * base + digit;
            // Checked after each digit, so the value is at most 32 bits long before the next
            // multiplication and cannot overflow a long long.
            if (value > 0xFFFFFFFFLL)
                fail(start, "the number is larger than 32 bits");
        }
        if (isWordChar(at(i_)) && at(i_) != 'L' && at(i_) != 'l' && at(i_) != 'U' && at(i_) != 'u')
            fail(start, "the number is followed by \"" + std::string(1, at(i_)) + "\"");
        while (at(i_) == 'L' || at(i_) == 'l' || at(i_) == 'U' || at(i_) == 'u')
            ++i_;
        return value;
    }

    // An apostrophe without its partner on the line, as in a header's C text, is no
    // character constant.
    bool closedOnItsLine() const {
        for (std::size_t k = i_ + 1; k < s_.chars.size() && s_.chars[k] != '\n'; ++k) {
            if (s_.chars[k] == '\\')
                ++k;
            else if (s_.chars[k] == '\'')
                return true;
        }
        return false;
    }

    // 'PALM' is the four bytes as one number, the first the highest.
    long long characters() {
        const std::size_t start = i_;
        const std::string bytes = quoted('\'');
        if (bytes.empty() || bytes.size() > 4)
            fail(start, "a character constant holds one to four characters");
        long long value = 0;
        // The bytes are taken as unsigned so that one above 127 does not subtract: 'AB' is 65 *
        // 256 + 66 = 16706.
        for (unsigned char b : bytes)
            value = value * 256 + b;
        return value;
    }

    std::string quoted(char quote) {
        const std::size_t start = i_;
        ++i_;
        std::string bytes;
        while (true) {
            const char c = at(i_);
            // The index is compared as well as the character, because at() gives a zero byte both
            // at the end and for a real zero in the file.
            if (i_ >= s_.chars.size() || c == '\n')
                fail(start, std::string("the ") + (quote == '"' ? "string" : "character constant") +
                                " that starts here is not closed");
            ++i_;
            if (c == quote)
                return bytes;
            if (c != '\\') {
                bytes += c;
                continue;
            }
            bytes += escape();
        }
    }

    // Called with i_ just after the backslash. Octal takes up to three digits and keeps the low
    // byte, so \101 is A; hex takes up to two, so \x41B is A followed by a plain B. An x without a
    // hex digit after it stands for itself.
    char escape() {
        const char c = at(i_);
        if (c >= '0' && c <= '7') {
            int value = 0;
            for (int n = 0; n < 3 && at(i_) >= '0' && at(i_) <= '7'; ++n, ++i_)
                value = value * 8 + (at(i_) - '0');
            return static_cast<char>(value & 0xFF);
        }
        if (c == 'x' && hexValue(at(i_ + 1)) >= 0) {
            ++i_;
            int value = 0;
            for (int n = 0; n < 2 && hexValue(at(i_)) >= 0; ++n, ++i_)
                value = value * 16 + hexValue(at(i_));
            return static_cast<char>(value);
        }
        ++i_;
        switch (c) {
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'r':
            return '\r';
        case 'a':
            return '\a';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'v':
            return '\v';
        default:
            return c; // \\, \", \' and \? stand for themselves, as any other letter does
        }
    }

    const std::string& text_;
    SplicedText s_;
    std::size_t file_;
    const std::string& shownName_;
    std::size_t i_ = 0;
};

} // namespace

std::vector<Token> LexScript(const std::string& text, std::size_t file,
                             const std::string& shownName) {
    return Lexer(text, file, shownName).run();
}

} // namespace quillane
