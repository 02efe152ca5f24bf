/*
 * Searches the text forward from the caret and reads the word or the file name under it. FindText
 * goes line by line to the end of the text without wrapping around, then selects the match and
 * puts the caret behind it, so that the next call continues from there. The two readers look at
 * the caret's line only and change nothing.
 */
#include "core/editor/TextColumns.h"
#include "core/editor/TextModel.h"

#include <algorithm>
#include <cctype>

namespace quillane {

namespace {

// Changes ASCII letters only and keeps the length, so an index found in the upper-case copy is
// valid in the text itself.
void ToUpper(std::string& text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
}

// The first occurrence of `what` in `line` at or after `from` that passes the whole-word
// test when asked for.
std::size_t FindInLine(const std::string& line, const std::string& what, std::size_t from,
                       bool wholeWord) {
    // A rejected match moves the search on by one character. Looking for the whole word "cat" in
    // "concat cat" rejects index 3, because an n precedes it, and returns 7.
    for (std::size_t at = line.find(what, from); at != std::string::npos;
         at = line.find(what, at + 1)) {
        const std::size_t after = at + what.size();
        const bool startsWord = at == 0 || !IsLetterOrDigit(line[at - 1]);
        const bool endsWord = after >= line.size() || !IsLetterOrDigit(line[after]);
        if (!wholeWord || (startsWord && endsWord)) {
            return at;
        }
    }
    return std::string::npos;
}

} // namespace

// An empty search text would match where the caret stands, every time, and never advance.
bool TextModel::FindText(std::string_view text, bool matchCase, bool wholeWord) {
    if (text.empty()) {
        return false;
    }
    std::string what(text);
    if (!matchCase) {
        ToUpper(what);
    }
    const int caret = caretLine();
    std::size_t from = caretOffset() - text_.lineStart(static_cast<std::size_t>(caret));
    // The starting index counts for the caret's line only; later lines are searched from 0. Each
    // line is searched by itself, so a match cannot span two.
    for (int line = caret; line < lineCount(); ++line, from = 0) {
        std::string content = lineText(line);
        if (!matchCase) {
            ToUpper(content);
        }
        const std::size_t at = FindInLine(content, what, from, wholeWord);
        if (at == std::string::npos) {
            continue;
        }
        const std::size_t start = text_.lineStart(static_cast<std::size_t>(line)) + at;
        const int lastRow = std::max(visibleLines_ - 3, 0);
        if (line > topLine_ + lastRow) {
            topLine_ = line - lastRow;
            dirty_.vertBar = true;
        }
        caretRow_ = line - topLine_;
        // With the offset at 0 a text column is also a window column, so this has to come before
        // caretColumn_ is set.
        horzOffset_ = 0;
        caretColumn_ = ColumnOf(start + what.size());
        ApplyViewRule();
        SetSelection(start, start + what.size());
        dirty_.allLines = dirty_.horzBar = true;
        return true;
    }
    return false;
}

// Gives the word's text with its offsets in the whole text, or an empty range when the character
// at the caret is not part of a word. For "int foo;" starting at offset 100, a caret on column 5
// gives "foo", 104 and 107.
WordRange TextModel::WordAtCaret() const {
    const int line = caretLine();
    const std::string content = lineText(line);
    const std::size_t index = IndexAtColumn(content, caretTextColumn(), tabSize_);
    if (index >= content.size() || !IsWordChar(content[index])) {
        return {};
    }
    std::size_t start = index;
    while (start > 0 && IsWordChar(content[start - 1])) {
        --start;
    }
    std::size_t end = index;
    while (end < content.size() && IsWordChar(content[end])) {
        ++end;
    }
    const std::size_t base = text_.lineStart(static_cast<std::size_t>(line));
    return {content.substr(start, end - start), base + start, base + end};
}

std::string TextModel::FileNameAtCaret() const {
    const std::string content = lineText(caretLine());
    const std::size_t index = IndexAtColumn(content, caretTextColumn(), tabSize_);
    if (index >= content.size()) {
        return {};
    }
    const std::size_t open = content.find_last_of("\"<", index);
    if (open == std::string::npos) {
        return {};
    }
    // With the caret on a double quote both searches find that same character, and the test below
    // returns nothing. On either angle bracket of a pair the name is still found.
    const std::size_t close = content.find_first_of("\">", index);
    if (close == std::string::npos || close <= open) {
        return {};
    }
    return content.substr(open + 1, close - open - 1);
}

} // namespace quillane
