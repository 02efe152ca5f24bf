#pragma once

#include "core/editor/TextModel.h"

#include <string>
#include <string_view>

namespace quillane {

// Find and replace on one editor's text, always downward from the caret.

struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
};

// The text a find dialog starts with: the last line of the selection, else the word at the
// caret; empty when `fromCursor` is false.
std::string SearchTextAtCursor(const TextModel& model, bool fromCursor);
// The replace dialog's start: the text as SearchTextAtCursor gives it and, when it came from
// the word at the caret, that word selected, so Replace acts on it first.
std::string ReplaceTextAtCursor(TextModel& model, bool fromCursor);

// False when a search ran and found nothing, which the caller answers with a beep; an empty
// text searches nothing and is no miss.
bool SearchAgain(TextModel& model, std::string_view text, SearchOptions options);
// The replace dialog's Find Next: false (a beep) for an empty find or replace text, or when
// nothing is found.
bool FindNextToReplace(TextModel& model, std::string_view find, std::string_view with,
                       SearchOptions options);

enum class ReplaceOutcome {
    MissingText,  // the find or the replace text is empty; nothing was done
    NotFound,     // no occurrence at or after the caret; nothing was replaced
    NextSelected, // replaced, and the next occurrence is selected
    NoneLeft,     // replaced, and no occurrence follows
};
// Everything but a replacement with more to come ends in a beep.
bool Beeps(ReplaceOutcome outcome);

// A selection holding the find text is replaced first; otherwise the next occurrence is.
ReplaceOutcome ReplaceOnce(TextModel& model, std::string_view find, std::string_view with,
                           SearchOptions options);
// As ReplaceOnce, then every occurrence below it; the text a replacement inserts is never
// searched again, so a replace text that holds the find text ends as well.
ReplaceOutcome ReplaceAll(TextModel& model, std::string_view find, std::string_view with,
                          SearchOptions options);

} // namespace quillane
