/*
 * Answers from the state stored with a line while it is fresh, and otherwise scans forward from
 * the last fresh line, storing each state on the way.
 */
#include "core/editor/SyntaxLineStates.h"

#include "core/editor/SyntaxTokenizer.h"
#include "core/editor/TextModel.h"

#include <algorithm>

namespace quillane {

bool StartsInComment(TextModel& model, int line) {
    const TextStorage& text = model.storage();
    const int fresh = static_cast<int>(std::min(text.firstStaleState(), text.lineCount()));
    if (line < fresh) {
        return text.lineState(static_cast<std::size_t>(line)) != 0;
    }
    bool inComment = false;
    if (fresh > 0) {
        const auto previous = static_cast<std::size_t>(fresh - 1);
        inComment = CommentStateAfterLine(text.line(previous), text.lineState(previous) != 0);
    }
    // The loop ends only on reaching `line`, which therefore has to lie inside the text.
    for (int i = fresh;; ++i) {
        model.setLineState(i, inComment ? 1 : 0);
        if (i == line) {
            break;
        }
        inComment = CommentStateAfterLine(text.line(static_cast<std::size_t>(i)), inComment);
    }
    // The next request further down can continue from here.
    model.markStatesFresh(line + 1);
    return inComment;
}

} // namespace quillane
