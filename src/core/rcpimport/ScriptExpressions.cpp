/*
 * Reads numbers and strings out of a token range for the statement parsers. The cursor's position
 * is the one piece of moving state: the peek and is... calls leave it alone, the accept... calls
 * advance it on a match, and the expect... calls throw a ScriptError on a mismatch. ReadNumber and
 * operand call each other to follow parentheses, and definitionOf decides for numbers and strings
 * alike whether a word is a defined symbol. StartsNumber and StartsString consume nothing, so a
 * caller can use them to find where a list ends.
 */
#include "core/rcpimport/ScriptExpressions.h"

#include "core/shell/AsciiText.h"

namespace quillane {

// The reference points into the token list itself, so it stays valid after the cursor moves on.
const Token& TokenCursor::take() {
    if (atEnd())
        fail("more");
    return tokens_[at_++];
}

bool TokenCursor::isPunct(char c, std::size_t ahead) const {
    const Token* token = peek(ahead);
    return token && token->kind == TokenKind::Punct && token->text.size() == 1 &&
           token->text[0] == c;
}

// Compares the spelling alone, so a word that is also a defined symbol still matches.
bool TokenCursor::isWord(std::string_view word, std::size_t ahead) const {
    const Token* token = peek(ahead);
    return token && token->kind == TokenKind::Word && EqualsIgnoringCase(token->text, word);
}

bool TokenCursor::acceptPunct(char c) {
    if (!isPunct(c))
        return false;
    ++at_;
    return true;
}

bool TokenCursor::acceptWord(std::string_view word) {
    if (!isWord(word))
        return false;
    ++at_;
    return true;
}

void TokenCursor::expectPunct(char c) {
    if (!acceptPunct(c))
        fail("\"" + std::string(1, c) + "\"");
}

void TokenCursor::expectWord(std::string_view word) {
    if (!acceptWord(word))
        fail("\"" + std::string(word) + "\"");
}

void TokenCursor::fail(const std::string& expected) const {
    if (const Token* token = peek())
        failAt(*token, "expected " + expected + ", found " + QuotedToken(*token));
    const Token* last = end_ > 0 && end_ <= tokens_.size() ? &tokens_[end_ - 1] : nullptr;
    if (!last)
        throw ScriptError(files_.empty() ? std::string() : files_.front().shownName, 1,
                          "expected " + expected + ", found the end of the file");
    // An end_ short of the whole list means the cursor was given a part of it, which the message
    // calls a line.
    throw ScriptError(files_[last->file].shownName, last->line,
                      "expected " + expected + " after " + QuotedToken(*last) +
                          ", found the end of the " + (end_ == tokens_.size() ? "file" : "line"));
}

void TokenCursor::failAt(const Token& token, const std::string& message) const {
    throw ScriptError(files_[token.file].shownName, token.line, message);
}

namespace {

const SymbolDefinition* definitionOf(const Token& token,
                                     const std::vector<SymbolDefinition>& definitions) {
    if (token.kind != TokenKind::Word || token.definition < 0)
        return nullptr;
    const SymbolDefinition& definition = definitions[static_cast<std::size_t>(token.definition)];
    return definition.defined ? &definition : nullptr;
}

bool isOperator(const TokenCursor& cursor) {
    return cursor.isPunct('+') || cursor.isPunct('-') || cursor.isPunct('*') || cursor.isPunct('/');
}

// Signs bind to the operand after them before an operator is applied, so -2+5 gives 3. A defined
// symbol goes before `words`, and one without a number is an error, not a reason to ask `words`.
long long operand(TokenCursor& cursor, const std::vector<SymbolDefinition>& definitions,
                  const WordValue& words) {
    if (cursor.acceptPunct('-'))
        return -operand(cursor, definitions, words);
    if (cursor.acceptPunct('+'))
        return operand(cursor, definitions, words);
    if (cursor.acceptPunct('(')) {
        const long long value = ReadNumber(cursor, definitions, words);
        cursor.expectPunct(')');
        return value;
    }
    const Token* token = cursor.peek();
    if (!token)
        cursor.fail("a number");
    if (token->kind == TokenKind::Number)
        return cursor.take().number;
    if (token->kind == TokenKind::Word) {
        if (const SymbolDefinition* definition = definitionOf(*token, definitions)) {
            if (!definition->number)
                cursor.failAt(*token,
                              "the symbol " + QuotedToken(*token) + " has no number as its value");
            cursor.take();
            return *definition->number;
        }
        // Calling an empty std::function throws, and `words` is empty by default.
        if (words)
            if (auto value = words(*token)) {
                cursor.take();
                return *value;
            }
        cursor.failAt(*token, "unknown symbol " + QuotedToken(*token));
    }
    cursor.fail("a number");
}

} // namespace

// 2+3*4 gives 20, because 2+3 is done first; 2+(3*4) gives 14. Reading stops at the first token
// that is not an operator, so a minus after a number is a subtraction: 10 -5 is the one number 5.
long long ReadNumber(TokenCursor& cursor, const std::vector<SymbolDefinition>& definitions,
                     const WordValue& words) {
    long long value = operand(cursor, definitions, words);
    while (isOperator(cursor)) {
        const Token& op = cursor.take();
        const long long right = operand(cursor, definitions, words);
        switch (op.text[0]) {
        case '+':
            value += right;
            break;
        case '-':
            value -= right;
            break;
        case '*':
            value *= right;
            break;
        default:
            if (right == 0)
                cursor.failAt(op, "division by zero");
            value /= right;
            break;
        }
        if (value > 0xFFFFFFFFLL || value < -0xFFFFFFFFLL)
            cursor.failAt(op, "the value is larger than 32 bits");
    }
    return value;
}

// Tests the first token for the cases operand accepts; what follows, such as the inside of a
// parenthesis, can still fail in ReadNumber.
bool StartsNumber(const TokenCursor& cursor, const std::vector<SymbolDefinition>& definitions,
                  const WordValue& words) {
    const Token* token = cursor.peek();
    if (!token)
        return false;
    if (token->kind == TokenKind::Number || cursor.isPunct('-') || cursor.isPunct('+') ||
        cursor.isPunct('('))
        return true;
    if (token->kind != TokenKind::Word)
        return false;
    if (const SymbolDefinition* definition = definitionOf(*token, definitions))
        return definition->number.has_value();
    return words && words(*token).has_value();
}

namespace {
bool startsStringPiece(const TokenCursor& cursor,
                       const std::vector<SymbolDefinition>& definitions) {
    const Token* token = cursor.peek();
    if (!token)
        return false;
    if (token->kind == TokenKind::String)
        return true;
    const SymbolDefinition* definition = definitionOf(*token, definitions);
    return definition && definition->text;
}
} // namespace

bool StartsString(const TokenCursor& cursor, const std::vector<SymbolDefinition>& definitions) {
    return startsStringPiece(cursor, definitions);
}

// With `adjacent`, "ab" "cd" gives abcd; without it the result is ab and "cd" stays ahead as the
// next item. A "+" joins in both cases.
std::string ReadString(TokenCursor& cursor, const std::vector<SymbolDefinition>& definitions,
                       bool adjacent) {
    if (!startsStringPiece(cursor, definitions))
        cursor.fail("a string");
    std::string bytes;
    while (true) {
        const Token& token = cursor.take();
        bytes +=
            token.kind == TokenKind::String ? token.bytes : *definitionOf(token, definitions)->text;
        // The lexer drops a backslash that stands right before a newline, so one that arrives here
        // had something else after it.
        const bool joined = (cursor.isPunct('+') || cursor.isPunct('\\'));
        if (joined) {
            cursor.take();
            if (!startsStringPiece(cursor, definitions))
                cursor.fail("a string");
            continue;
        }
        if (!adjacent || !startsStringPiece(cursor, definitions))
            return bytes;
    }
}

} // namespace quillane
