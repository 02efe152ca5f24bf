#pragma once

#include "core/rcpimport/ScriptReader.h"

#include <functional>
#include <optional>

namespace quillane {

// A walk over tokens [at, end) of a token list.
class TokenCursor {
public:
    TokenCursor(const std::vector<Token>& tokens, const std::vector<ScriptFile>& files,
                std::size_t at, std::size_t end)
        : tokens_(tokens), files_(files), at_(at), end_(end) {}

    bool atEnd() const { return at_ >= end_; }
    std::size_t position() const { return at_; }
    void seek(std::size_t at) { at_ = at; }
    // Null at the end.
    const Token* peek(std::size_t ahead = 0) const {
        return at_ + ahead < end_ ? &tokens_[at_ + ahead] : nullptr;
    }
    const Token& take();
    // Whether the next token is the punctuation `c`, or the word `word` in any case.
    bool isPunct(char c, std::size_t ahead = 0) const;
    bool isWord(std::string_view word, std::size_t ahead = 0) const;
    bool acceptPunct(char c);
    bool acceptWord(std::string_view word);
    void expectPunct(char c);
    void expectWord(std::string_view word);

    // A ScriptError at the next token (or at the last one when the end is reached).
    [[noreturn]] void fail(const std::string& expected) const;
    [[noreturn]] void failAt(const Token& token, const std::string& message) const;
    const std::vector<Token>& tokens() const { return tokens_; }
    const std::vector<ScriptFile>& files() const { return files_; }

private:
    const std::vector<Token>& tokens_;
    const std::vector<ScriptFile>& files_;
    std::size_t at_;
    std::size_t end_;
};

// What a word that is not a symbol stands for inside an expression, or nothing when it
// stands for nothing there.
using WordValue = std::function<std::optional<long long>(const Token&)>;

// A PilRC number: numbers, symbols and `words` joined by + - * /, evaluated from left to
// right as PilRC does unless parentheses say otherwise.
long long ReadNumber(TokenCursor& cursor, const std::vector<SymbolDefinition>& definitions,
                     const WordValue& words = {});

// Whether the next token can start a number.
bool StartsNumber(const TokenCursor& cursor, const std::vector<SymbolDefinition>& definitions,
                  const WordValue& words = {});

// A string: string tokens and string symbols joined by "+" or "\", and, where one string
// stands alone, by nothing. Where strings follow one another as items, `adjacent` is false.
std::string ReadString(TokenCursor& cursor, const std::vector<SymbolDefinition>& definitions,
                       bool adjacent = true);
bool StartsString(const TokenCursor& cursor, const std::vector<SymbolDefinition>& definitions);

} // namespace quillane
