/*
 * Carries out the editing keys that work on the caret line: padding to a tab stop, deleting
 * forward, and adding or removing whole lines. The caret's display column is turned into a
 * character index for the edit, then back into a column for the caret. DeleteForward and
 * DeleteWord share JoinNextLine when the caret is at or past the line end. Whatever changes the
 * number of lines also shifts the bookmarks and repaints all lines and the gutter.
 */
#include "core/editor/TextColumns.h"
#include "core/editor/TextModel.h"

#include <algorithm>
#include <string>

namespace quillane {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// True if a slash or star is among the `count` characters from `index`. Such a deletion may change
// a comment that spans other lines, so callers repaint them all. With no match, npos is too large
// to pass the test.
bool TouchesComment(const std::string& content, std::size_t index, std::size_t count) {
    return content.find_first_of("/*", index) < index + count;
}

} // namespace

void TextModel::Tab() {
    const int line = caretLine();
    const std::string content = lineText(line);
    const int width = LineColumns(content, tabSize_);
    int column = caretTextColumn();
    if (column <= width) {
        // A caret inside a tab's columns stands before the tab.
        column = ColumnAfter(content, IndexAtColumn(content, column, tabSize_), tabSize_);
    }
    // With tab size 4, column 6 gives a distance of 2 and column 4 a full 4.
    const int distance = TabWidthAt(column, tabSize_);
    // Padding in virtual space counts towards the line limit as well.
    if (width + tabSize_ > MaxLineColumns ||
        (insertMode_ && std::max(width, column) + distance > MaxLineColumns)) {
        return;
    }
    if (insertMode_) {
        const std::size_t start = text_.lineStart(static_cast<std::size_t>(line));
        // Beyond the line end the gap is filled too: width 3 and caret column 6 with tab size 4
        // insert 3 + 2 spaces, and the caret lands on column 8.
        if (column > width) {
            InsertText(start + content.size(),
                       std::string(static_cast<std::size_t>(column - width + distance), ' '));
        } else {
            InsertText(OffsetAt(line, column),
                       std::string(static_cast<std::size_t>(distance), ' '));
        }
    }
    SetCaretTextColumn(column + distance);
    dirty_.caretLine = true;
}

// Pads the caret line up to the caret and joins the next line to it, unless the joined line
// would pass the line limit or there is no next line.
void TextModel::JoinNextLine() {
    const int line = caretLine();
    if (line >= lineCount() - 1) {
        return;
    }
    const std::string content = lineText(line);
    const int width = LineColumns(content, tabSize_);
    const std::string padding(static_cast<std::size_t>(std::max(caretTextColumn() - width, 0)),
                              ' ');
    // Measured on the joined string, since tabs from the next line can change width at their new
    // column.
    if (LineColumns(content + padding + lineText(line + 1), tabSize_) > MaxLineColumns) {
        return;
    }
    const std::size_t end = text_.lineStart(static_cast<std::size_t>(line)) + content.size();
    InsertText(end, padding);
    // The padding has pushed the line break along by its own length. With width 3 and the caret at
    // column 5, the next line's text now starts at column 5.
    DeleteText(end + padding.size(), 1);
    ShiftBookmarks(line, -1);
    dirty_.allLines = dirty_.gutter = true;
}

void TextModel::DeleteForward() {
    const int line = caretLine();
    const std::string content = lineText(line);
    const int column = caretTextColumn();
    if (column >= LineColumns(content, tabSize_)) {
        JoinNextLine();
        return;
    }
    const std::size_t index = IndexAtColumn(content, column, tabSize_);
    DeleteText(text_.lineStart(static_cast<std::size_t>(line)) + index, 1);
    // The old content still serves, as nothing before the index changed. A caret inside a tab's
    // columns ends at the tab's first column.
    SetCaretTextColumn(ColumnAfter(content, index, tabSize_));
    (TouchesComment(content, index, 1) ? dirty_.allLines : dirty_.caretLine) = true;
}

void TextModel::DeleteWord() {
    ClearSelection();
    const int line = caretLine();
    const std::string content = lineText(line);
    const int column = caretTextColumn();
    if (column >= LineColumns(content, tabSize_)) {
        JoinNextLine();
        return;
    }
    const std::size_t index = IndexAtColumn(content, column, tabSize_);
    std::size_t end = index + 1;
    // On "foo  bar" with the caret at column 0, `end` runs to 3 over the word and to 5 over the
    // spaces, leaving "bar". Inside a word only the part from the caret on goes.
    if (IsWordChar(content[index])) {
        while (end < content.size() && IsWordChar(content[end])) {
            ++end;
        }
        while (end < content.size() && IsBlank(content[end])) {
            ++end;
        }
    } else if (IsBlank(content[index])) {
        while (end < content.size() && IsBlank(content[end])) {
            ++end;
        }
    }
    DeleteText(text_.lineStart(static_cast<std::size_t>(line)) + index, end - index);
    SetCaretTextColumn(ColumnAfter(content, index, tabSize_));
    (TouchesComment(content, index, end - index) ? dirty_.allLines : dirty_.caretLine) = true;
}

void TextModel::InsertLine() {
    DeleteSelection();
    const int line = caretLine();
    // Starting from the line before includes the caret line's own mark, which moves down with its
    // text.
    ShiftBookmarks(line - 1, 1);
    InsertText(text_.lineStart(static_cast<std::size_t>(line)), "\n");
    SetHorzOffset(0);
    caretColumn_ = 0;
    dirty_.allLines = dirty_.gutter = true;
}

void TextModel::DeleteLine() {
    ClearSelection();
    const int line = caretLine();
    const auto index = static_cast<std::size_t>(line);
    const bool hasNext = line < lineCount() - 1;
    // The last line has no break to remove, so the line count and the bookmarks stay as they are.
    DeleteText(text_.lineStart(index), text_.lineLength(index) + (hasNext ? 1 : 0));
    if (hasNext) {
        ShiftBookmarks(line, -1);
    }
    SetHorzOffset(0);
    caretColumn_ = 0;
    dirty_.allLines = dirty_.gutter = true;
}

} // namespace quillane
