/*
 * Finds and replaces text in a TextModel, using its selection as the record of the current
 * occurrence. A successful find leaves the occurrence selected, and Replace acts on that selection
 * before it looks for the next, so dialog calls work together through the model alone. ReplaceOnce
 * and ReplaceAll share this path and differ only in whether it repeats.
 */
#include "core/editor/FindReplace.h"

#include "core/shell/AsciiText.h"

#include <algorithm>

namespace quillane {

namespace {

bool Find(TextModel& model, std::string_view text, SearchOptions options) {
    return model.FindText(text, options.matchCase, options.wholeWord);
}

// The whole selection is compared: the selected text a caller can read is cut short, and a
// longer selection that merely starts with the find text must not be replaced.
bool SelectionHolds(const TextModel& model, std::string_view find, bool matchCase) {
    if (!model.hasSelection()) {
        return false;
    }
    const std::size_t start = std::min(model.selectionAnchor(), model.selectionEnd());
    const std::size_t end = std::max(model.selectionAnchor(), model.selectionEnd());
    const std::string selected = model.storage().copy(start, end - start);
    return matchCase ? selected == find : EqualsIgnoringCase(selected, find);
}

ReplaceOutcome Replace(TextModel& model, std::string_view find, std::string_view with,
                       SearchOptions options, bool all) {
    // Tested before anything else, so an empty replace text never deletes the selection and leaves
    // the model untouched.
    if (find.empty() || with.empty()) {
        return ReplaceOutcome::MissingText;
    }
    // A selection that is not the find text, such as "abc" for "ab", is dropped and a search makes
    // the first target. wholeWord plays no part in the comparison, only in the searches.
    if (!SelectionHolds(model, find, options.matchCase)) {
        model.ClearSelection();
        if (!Find(model, find, options)) {
            return ReplaceOutcome::NotFound;
        }
    }
    // On entry the selection is an occurrence, and each further round starts only after a find has
    // selected another. The body runs at least once, so both outcomes below mean that something
    // was replaced.
    do {
        model.ReplaceSelection(with);
        if (!Find(model, find, options)) {
            return ReplaceOutcome::NoneLeft;
        }
    } while (all);
    return ReplaceOutcome::NextSelected;
}

} // namespace

std::string SearchTextAtCursor(const TextModel& model, bool fromCursor) {
    if (!fromCursor) {
        return {};
    }
    if (!model.hasSelection()) {
        return model.WordAtCaret().word;
    }
    std::string selected = model.SelectedText();
    const std::size_t lineEnd = selected.rfind('\n');
    // "foo\nbar" has its last break at 3, so four characters go and "bar" is left; a selection
    // ending in a break gives an empty text.
    if (lineEnd != std::string::npos) {
        selected.erase(0, lineEnd + 1);
    }
    return selected;
}

std::string ReplaceTextAtCursor(TextModel& model, bool fromCursor) {
    std::string text = SearchTextAtCursor(model, fromCursor);
    // Without a selection a non-empty text can only be the word at the caret; with fromCursor
    // false the text is empty and the model is not touched.
    if (!model.hasSelection() && !text.empty()) {
        // The range is read before the caret moves. For a word from 10 to 15 with the caret at
        // offset 12 and column 4, the caret goes to column 4 + 3 = 7.
        const WordRange word = model.WordAtCaret();
        // The caret after the word, as a found occurrence leaves it.
        model.MoveCaret(model.caretLine(),
                        model.caretTextColumn() + static_cast<int>(word.end - model.caretOffset()));
        model.SetSelection(word.start, word.end);
    }
    return text;
}

bool SearchAgain(TextModel& model, std::string_view text, SearchOptions options) {
    return text.empty() || Find(model, text, options);
}

bool FindNextToReplace(TextModel& model, std::string_view find, std::string_view with,
                       SearchOptions options) {
    return !find.empty() && !with.empty() && Find(model, find, options);
}

bool Beeps(ReplaceOutcome outcome) {
    return outcome != ReplaceOutcome::NextSelected;
}

ReplaceOutcome ReplaceOnce(TextModel& model, std::string_view find, std::string_view with,
                           SearchOptions options) {
    return Replace(model, find, with, options, false);
}

ReplaceOutcome ReplaceAll(TextModel& model, std::string_view find, std::string_view with,
                          SearchOptions options) {
    return Replace(model, find, with, options, true);
}

} // namespace quillane
