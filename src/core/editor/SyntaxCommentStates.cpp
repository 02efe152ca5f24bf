/*
 * Keeps a flag for each line telling whether a block comment is open where it starts. A rebuild
 * scans from the top, while a replacement resizes the flags, derives the inserted lines' states
 * from the line before them and carries the result down until it agrees with what is stored. The
 * text source has to give the text as it is after the edit.
 */
#include "core/editor/SyntaxCommentStates.h"

#include "core/editor/SyntaxTokenizer.h"

#include <stdexcept>

namespace quillane {

SyntaxCommentStates::SyntaxCommentStates() : startsInComment_(1, 0) {}

void SyntaxCommentStates::rebuild(int lineCount, const LineTextSource& text) {
    if (lineCount < 1) {
        throw std::invalid_argument("a text has at least one line");
    }
    startsInComment_.assign(static_cast<std::size_t>(lineCount), 0);
    bool state = false;
    for (int line = 0; line + 1 < lineCount; ++line) {
        state = CommentStateAfterLine(text(line), state);
        startsInComment_[static_cast<std::size_t>(line) + 1] = state;
    }
}

LineRange SyntaxCommentStates::replaceLines(int first, int removed, int inserted,
                                            const LineTextSource& text) {
    const int count = lineCount();
    // Checked before the flags are touched, so a refused edit leaves them as they were.
    if (first < 0 || removed < 0 || inserted < 0 || first + removed > count ||
        count - removed + inserted < 1) {
        throw std::out_of_range("replaced lines outside the text");
    }
    const auto at = startsInComment_.begin() + first;
    startsInComment_.erase(at, at + removed);
    // The position is computed afresh because erase may invalidate `at`.
    startsInComment_.insert(startsInComment_.begin() + first, static_cast<std::size_t>(inserted),
                            0);
    const int newCount = lineCount();
    // The line before the edit is unchanged, so its start state still holds.
    bool state =
        first > 0 ? CommentStateAfterLine(text(first - 1), startsInComment(first - 1)) : false;
    const int insertedEnd = first + inserted;
    for (int line = first; line < insertedEnd; ++line) {
        startsInComment_[static_cast<std::size_t>(line)] = state;
        state = CommentStateAfterLine(text(line), state);
    }
    int line = insertedEnd;
    // A line's end state depends only on its text and its start state, so once a stored start
    // state agrees, the lines below it are right too.
    while (line < newCount && startsInComment(line) != state) {
        startsInComment_[static_cast<std::size_t>(line)] = state;
        state = CommentStateAfterLine(text(line), state);
        ++line;
    }
    return {insertedEnd, line};
}

} // namespace quillane
