/*
 * Holds the selection as two offsets and moves text between it, the caret and the clipboard.
 * Stored text uses LF line ends, so it is converted on its way out to the clipboard and back in on
 * pasting. Every edit goes through DeleteText and InsertText; caret, bookmarks and dirty flags are
 * then adjusted to the new text. Replacing and pasting both run DeleteSelection first and work
 * from the text it leaves.
 */
#include "core/editor/LineEnds.h"
#include "core/editor/TextColumns.h"
#include "core/editor/TextModel.h"

#include <algorithm>

namespace quillane {

void TextModel::SetSelection(std::size_t anchor, std::size_t end) {
    // The anchor may lie after the end, so readers take the min and max of the two. In a text of
    // 10 characters, 12 and 10 both become 10, which counts as no selection.
    anchor_ = std::min(anchor, text_.size());
    selectionEnd_ = std::min(end, text_.size());
    hasSelection_ = anchor_ != selectionEnd_;
    dirty_.allLines = true;
}

void TextModel::SelectAll() {
    SetSelection(0, text_.size());
}

void TextModel::ClearSelection() {
    if (hasSelection_) {
        dirty_.allLines = true;
    }
    hasSelection_ = false;
}

std::string TextModel::SelectedText() const {
    if (!hasSelection_) {
        return {};
    }
    const std::size_t start = std::min(anchor_, selectionEnd_);
    const std::size_t end = std::max(anchor_, selectionEnd_);
    std::string text = ClipboardFromText(text_.copy(start, end - start));
    // Cut after conversion, so the limit counts characters in clipboard form; CopyToClipboard has
    // no such limit.
    text.resize(std::min(text.size(), SelectedTextLimit));
    return text;
}

void TextModel::CopyToClipboard(EditorClipboard& clipboard) const {
    if (!hasSelection_) {
        return;
    }
    const std::size_t start = std::min(anchor_, selectionEnd_);
    const std::size_t end = std::max(anchor_, selectionEnd_);
    clipboard.setText(ClipboardFromText(text_.copy(start, end - start)));
}

bool TextModel::DeleteSelection() {
    if (!hasSelection_ || anchor_ == selectionEnd_) {
        return false;
    }
    const std::size_t start = std::min(anchor_, selectionEnd_);
    const std::size_t end = std::max(anchor_, selectionEnd_);
    // Lines and column must be taken before the deletion, while both offsets still describe the
    // text.
    const int startLine = static_cast<int>(text_.lineOf(start));
    const int breaks = static_cast<int>(text_.lineOf(end)) - startLine;
    const int column = ColumnOf(start);
    DeleteText(start, end - start);
    if (startLine <= topLine_ || startLine - topLine_ > visibleLines_ - 1) {
        topLine_ = startLine;
    }
    caretRow_ = startLine - topLine_;
    horzOffset_ = 0;
    caretColumn_ = column;
    ApplyViewRule();
    ClearBookmarksIn(startLine, breaks);
    ShiftBookmarks(startLine + breaks - 1, -breaks);
    hasSelection_ = false;
    dirty_.allLines = dirty_.horzBar = dirty_.vertBar = dirty_.gutter = true;
    return true;
}

bool TextModel::ReplaceSelection(std::string_view text) {
    if (!hasSelection_) {
        return false;
    }
    const std::size_t start = std::min(anchor_, selectionEnd_);
    DeleteSelection();
    InsertText(start, text);
    const std::size_t after = start + text.size();
    MoveCaret(static_cast<int>(text_.lineOf(after)), ColumnOf(after));
    dirty_.allLines = true;
    return true;
}

void TextModel::PasteFromClipboard(EditorClipboard& clipboard) {
    DeleteSelection();
    const auto pasted = clipboard.text();
    if (!pasted || pasted->empty()) {
        return;
    }
    // Read only now because the deletion may have moved the caret; an empty clipboard still leaves
    // the selection deleted.
    const int line = caretLine();
    const int column = caretTextColumn();
    const int width = lineColumns(line);
    const std::size_t lineEnd = text_.lineStart(static_cast<std::size_t>(line)) +
                                text_.lineLength(static_cast<std::size_t>(line));
    std::string text;
    if (column > width) {
        text.assign(static_cast<std::size_t>(column - width), ' ');
    }
    // What pasting creates keeps to the line limit: a longer line is broken.
    int counter = column;
    for (const char c : TextFromClipboard(*pasted)) {
        if (counter >= MaxLineColumns && c != '\n') {
            text.push_back('\n');
            counter = 0;
        }
        text.push_back(c);
        counter = c == '\n' ? 0 : counter + (c == '\t' ? TabWidthAt(counter, tabSize_) : 1);
    }
    const std::size_t at = column > width ? lineEnd : caretOffset();
    const int breaks = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    InsertText(at, text);
    ShiftBookmarks(line, breaks);
    const std::size_t after = at + text.size();
    if (breaks != 0) {
        horzOffset_ = 0;
    }
    MoveCaret(line + breaks, ColumnOf(after));
    dirty_.allLines = dirty_.horzBar = dirty_.vertBar = dirty_.gutter = true;
}

} // namespace quillane
