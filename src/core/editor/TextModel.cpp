/*
 * Holds a text with its caret, selection, scroll position and a single undo record, and gathers in
 * dirty_ what needs redrawing until TakeDirty collects it. The caret is stored relative to the
 * window, so changes to the view or the caret go through ApplyViewRule to keep it visible.
 * InsertText and DeleteText write the undo record first, then change the text and call Changed;
 * TypeChar and Undo build on them.
 */
#include "core/editor/TextModel.h"

#include "core/editor/TextColumns.h"
#include "core/shell/Settings.h"

#include <algorithm>
#include <utility>

namespace quillane {

TextModel::TextModel() {
    ClearText();
}

void TextModel::SetViewSize(int visibleColumns, int visibleLines) {
    visibleColumns_ = std::max(visibleColumns, 1);
    visibleLines_ = std::max(visibleLines, 1);
    const int line = caretLine();
    if (caretRow_ > visibleLines_ - 1) {
        caretRow_ = visibleLines_ - 1;
        topLine_ = line - caretRow_;
    }
    ApplyViewRule();
    dirty_.allLines = dirty_.horzBar = dirty_.vertBar = dirty_.gutter = true;
}

void TextModel::ApplySettings(const EditorSettings& settings) {
    insertMode_ = settings.insertMode;
    autoIndent_ = settings.autoIndent;
    unindents_ = settings.unindents;
    unixStyle_ = settings.unixStyle;
    // Tab stops need a width of at least one column.
    tabSize_ = std::max(settings.tabSize, 1);
    // NoteLineWidth can only raise this value, so it starts from zero before the lines are
    // measured with the new tab size.
    longestLine_ = 0;
    for (int line = 0; line < lineCount(); ++line) {
        NoteLineWidth(line);
    }
    ApplyViewRule();
    dirty_.allLines = dirty_.horzBar = dirty_.vertBar = dirty_.gutter = true;
}

EditorDirty TextModel::TakeDirty() {
    // Clears the flags in the same step, so the next call reports only what changed since this
    // one.
    return std::exchange(dirty_, EditorDirty{});
}

void TextModel::setErrorLine(int linePlusOne) {
    if (errorLine_ != linePlusOne) {
        errorLine_ = linePlusOne;
        dirty_.allLines = true;
    }
}

void TextModel::setTraceLine(int linePlusOne) {
    if (traceLine_ != linePlusOne) {
        traceLine_ = linePlusOne;
        // The trace line also has a mark in the gutter, so the gutter is redrawn along with the
        // lines.
        dirty_.allLines = dirty_.gutter = true;
    }
}

int TextModel::lineColumns(int line) const {
    return LineColumns(lineText(line), tabSize_);
}

int TextModel::ColumnLimit() const {
    // Lines wider than the usual limit remain reachable, because the longest width noted raises
    // it.
    return std::max(MaxLineColumns, longestLine_);
}

void TextModel::NoteLineWidth(int line) {
    longestLine_ = std::max(longestLine_, lineColumns(line));
}

std::size_t TextModel::OffsetAt(int line, int column) const {
    const auto index = static_cast<std::size_t>(line);
    // A column inside a tab gives the tab's own offset, and one past the line's end gives the
    // offset of that end.
    return text_.lineStart(index) + IndexAtColumn(text_.line(index), column, tabSize_);
}

int TextModel::ColumnOf(std::size_t offset) const {
    const std::size_t line = text_.lineOf(offset);
    return ColumnAfter(text_.line(line), offset - text_.lineStart(line), tabSize_);
}

std::size_t TextModel::caretOffset() const {
    return OffsetAt(caretLine(), caretTextColumn());
}

void TextModel::ResetView() {
    topLine_ = horzOffset_ = caretColumn_ = caretRow_ = 0;
    anchor_ = selectionEnd_ = 0;
    hasSelection_ = false;
    dirty_.allLines = dirty_.horzBar = dirty_.vertBar = dirty_.gutter = true;
}

void TextModel::SetHorzOffset(int offset) {
    // The extra column leaves room for a caret after the last one: a limit of 1024 with 80 visible
    // columns allows offsets up to 945, which shows columns 945 to 1024.
    offset = std::clamp(offset, 0, std::max(ColumnLimit() + 1 - visibleColumns_, 0));
    if (offset != horzOffset_) {
        horzOffset_ = offset;
        dirty_.allLines = dirty_.horzBar = true;
    }
}

// Scrolls sideways just far enough to show the caret: from offset 0 with 80 visible columns,
// column 100 gives offset 21 and window column 79. The window column is set last because it
// depends on the new offset.
void TextModel::ApplyViewRule() {
    const int column = std::clamp(caretTextColumn(), 0, ColumnLimit());
    if (column < horzOffset_) {
        SetHorzOffset(column);
    } else if (column > horzOffset_ + visibleColumns_ - 1) {
        SetHorzOffset(column - (visibleColumns_ - 1));
    }
    caretColumn_ = column - horzOffset_;
}

// Keeps the caret line and the top line inside the text and the caret inside the window.
void TextModel::KeepCaretOnText() {
    const int last = lineCount() - 1;
    // The top line is settled first, since the number of rows below it limits the caret's row.
    topLine_ = std::clamp(topLine_, 0, last);
    caretRow_ = std::clamp(caretRow_, 0, std::min(visibleLines_ - 1, last - topLine_));
    ApplyViewRule();
}

void TextModel::MoveCaret(int line, int column) {
    line = std::clamp(line, 0, lineCount() - 1);
    if (line < topLine_) {
        topLine_ = line;
        dirty_.allLines = dirty_.vertBar = true;
    } else if (line > topLine_ + visibleLines_ - 1) {
        // Scrolls only until the line becomes the bottom row of the window.
        topLine_ = line - (visibleLines_ - 1);
        dirty_.allLines = dirty_.vertBar = true;
    }
    caretRow_ = line - topLine_;
    // This may lie outside the window for a moment; ApplyViewRule then scrolls to it and corrects
    // it.
    caretColumn_ = std::clamp(column, 0, ColumnLimit()) - horzOffset_;
    ApplyViewRule();
    dirty_.caretLine = true;
}

// Does the bookkeeping after an edit, when text_ already has its new size. The argument is only
// searched for a line break, which tells whether the lines below have moved.
void TextModel::Changed(std::string_view text) {
    modified_ = true;
    // A selection made before the change must still lie inside the text.
    anchor_ = std::min(anchor_, text_.size());
    selectionEnd_ = std::min(selectionEnd_, text_.size());
    hasSelection_ = hasSelection_ && anchor_ != selectionEnd_;
    if (text.find('\n') != std::string_view::npos) {
        dirty_.allLines = dirty_.vertBar = dirty_.gutter = true;
    }
}

void TextModel::InsertText(std::size_t offset, std::string_view text) {
    if (text.empty()) {
        return;
    }
    // Text inserted right behind the recorded text joins it, so typing "a" at 5 and "b" at 6 is
    // undone in one step. The record keeps the view from before the first of them.
    if (undo_.kind == UndoKind::Inserted && offset == undo_.position + undo_.text.size()) {
        undo_.text.append(text);
    } else {
        undo_ = {UndoKind::Inserted, offset,      std::string(text), caretColumn_,
                 caretRow_,          horzOffset_, topLine_};
    }
    text_.insert(offset, text);
    // Both lines are looked up after the insertion because the offsets refer to the new text; each
    // line touched may be the new longest.
    const int first = static_cast<int>(text_.lineOf(offset));
    const int last = static_cast<int>(text_.lineOf(offset + text.size()));
    for (int line = first; line <= last; ++line) {
        NoteLineWidth(line);
    }
    Changed(text);
}

void TextModel::DeleteText(std::size_t offset, std::size_t count) {
    // Cuts the count to what follows the offset; an offset at or past the end leaves zero and
    // nothing is recorded.
    count = std::min(count, text_.size() - std::min(offset, text_.size()));
    if (count == 0) {
        return;
    }
    std::string removed = text_.copy(offset, count);
    // Deleting repeatedly at one place removes characters in reading order, so they are appended.
    if (undo_.kind == UndoKind::Deleted && offset == undo_.position) {
        undo_.text.append(removed);
    } else if (undo_.kind == UndoKind::Deleted && offset + count == undo_.position) {
        // Deleting backwards removes the characters in front of the earlier ones, so they go to
        // the front and the position moves back with them; undo inserts the whole text there.
        undo_.text.insert(0, removed);
        undo_.position = offset;
        undo_.caretColumn = std::max(caretColumn_ - 1, 0);
        undo_.caretRow = caretRow_;
        undo_.horzOffset = horzOffset_;
        undo_.topLine = topLine_;
    } else {
        undo_ = {UndoKind::Deleted, offset,  std::move(removed), caretColumn_, caretRow_,
                 horzOffset_,       topLine_};
    }
    // Has to be found before the erase, while both offsets still refer to the old text.
    const bool joinsLines = text_.lineOf(offset) != text_.lineOf(offset + count);
    text_.erase(offset, count);
    // A line break stands in for the removed text, as Changed only looks for one.
    Changed(joinsLines ? "\n" : "");
}

void TextModel::Undo() {
    if (undo_.kind == UndoKind::None) {
        return;
    }
    // A copy is needed because the edit below replaces undo_ with its own inverse. That new record
    // makes a second Undo bring the change back.
    const UndoRecord record = undo_;
    const auto restoreView = [&] {
        caretColumn_ = record.caretColumn;
        caretRow_ = record.caretRow;
        horzOffset_ = record.horzOffset;
        topLine_ = record.topLine;
    };
    // Done before the edit, as the edit stores the current view in the new undo record and the
    // bookmarks are shifted from the caret line.
    restoreView();
    const int lines = static_cast<int>(std::count(record.text.begin(), record.text.end(), '\n'));
    if (record.kind == UndoKind::Deleted) {
        InsertText(record.position, record.text);
        ShiftBookmarks(caretLine(), lines);
    } else {
        DeleteText(record.position, record.text.size());
        ShiftBookmarks(caretLine(), -lines);
    }
    restoreView();
    // The recorded view may point beyond the text as it now stands, so it is clamped.
    KeepCaretOnText();
    hasSelection_ = false;
    dirty_.allLines = dirty_.horzBar = dirty_.vertBar = dirty_.gutter = true;
}

void TextModel::TypeChar(char c) {
    // Tabs and line breaks are ignored here along with other control characters; the cast keeps
    // bytes from 128 on typable.
    if (static_cast<unsigned char>(c) < 32) {
        return;
    }
    const int line = caretLine();
    const std::string content = lineText(line);
    const int width = LineColumns(content, tabSize_);
    const int column = caretTextColumn();
    // Padding up to a caret far in virtual space must not pass the limit either.
    if (width >= MaxLineColumns || column >= MaxLineColumns) {
        return;
    }
    const std::size_t start = text_.lineStart(static_cast<std::size_t>(line));
    const std::size_t end = start + content.size();
    const std::size_t at = OffsetAt(line, column);
    // A slash or star, typed or overwritten, can open or close a block comment and recolour the
    // lines below, so it redraws them all; other characters redraw only the caret's line.
    bool touchesComment = c == '/' || c == '*';
    std::size_t typedAt = at;
    if (column > width) {
        // Virtual space: the line is padded up to the caret first.
        InsertText(end, std::string(static_cast<std::size_t>(column - width), ' ') + c);
        // The padding precedes the character: a 3-column line with the caret at column 6 gets
        // three spaces first. One insertion holds both, so they are undone together.
        typedAt = end + static_cast<std::size_t>(column - width);
    } else if (at < end && !insertMode_) {
        touchesComment = touchesComment || text_.at(at) == '/' || text_.at(at) == '*';
        text_.replace(at, c);
        NoteLineWidth(line);
        Changed({});
    } else {
        InsertText(at, std::string_view(&c, 1));
    }
    (touchesComment ? dirty_.allLines : dirty_.caretLine) = true;
    // Worked out from the offset and not by adding one, because a caret inside a tab's columns
    // types in front of the tab.
    caretColumn_ = ColumnOf(typedAt + 1) - horzOffset_;
    ApplyViewRule();
}

int TextModel::Indentation(int line) const {
    if (line < 0 || line >= lineCount()) {
        return 0;
    }
    // Leading tabs count as the columns they fill.
    const std::string content = lineText(line);
    const std::size_t first = content.find_first_not_of(" \t");
    // With tab size 4, a tab and two spaces give 6; a line of blanks alone gives its full width.
    return ColumnAfter(content, first == std::string::npos ? content.size() : first, tabSize_);
}

ScrollRange TextModel::HorizontalRange() const {
    return {ColumnLimit(), visibleColumns_, horzOffset_};
}

ScrollRange TextModel::VerticalRange() const {
    // The upper end is the last line's index, so a one-line text gives 0.
    return {lineCount() - 1, visibleLines_, topLine_};
}

} // namespace quillane
