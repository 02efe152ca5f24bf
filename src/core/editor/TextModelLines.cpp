/*
 * Splits and joins lines at the caret, and deletes backwards within a line. Edits are made at
 * character offsets, while the caret is placed by display column through MoveCaret. Bookmarks are
 * shifted whenever a line break comes or goes, so that they stay with their text.
 */
#include "core/editor/TextColumns.h"
#include "core/editor/TextModel.h"

#include <algorithm>
#include <string>

namespace quillane {

void TextModel::Enter() {
    const int line = caretLine();
    if (!insertMode_) {
        if (line + 1 < lineCount()) {
            SetHorzOffset(0);
            MoveCaret(line + 1, 0);
        }
        return;
    }
    const std::size_t start = text_.lineStart(static_cast<std::size_t>(line));
    const std::size_t split = caretOffset();
    const std::string before = text_.copy(start, split - start);
    const bool blankBefore = before.find_first_not_of(" \t") == std::string::npos;
    ShiftBookmarks(blankBefore ? line - 1 : line, 1);
    InsertText(split, "\n");
    int indentation = 0;
    if (autoIndent_) {
        // Measured after the break is in, on what remains of the split line, and written as spaces
        // even where that line has tabs.
        indentation = Indentation(line);
        InsertText(split + 1, std::string(static_cast<std::size_t>(indentation), ' '));
    }
    SetHorzOffset(0);
    MoveCaret(line + 1, indentation);
    dirty_.allLines = dirty_.gutter = true;
}

void TextModel::BackSpace() {
    if (DeleteSelection()) {
        return;
    }
    const int line = caretLine();
    const std::string content = lineText(line);
    const int width = LineColumns(content, tabSize_);
    const int column = caretTextColumn();
    const int above = Indentation(line - 1);
    if (column > width) {
        const bool jump = content.empty() && unindents_ && above < column;
        MoveCaret(line, jump ? above : column - 1);
        return;
    }
    const std::size_t start = text_.lineStart(static_cast<std::size_t>(line));
    if (column == 0) {
        if (line == 0) {
            return;
        }
        const std::string upper = lineText(line - 1);
        if (LineColumns(upper + content, tabSize_) > MaxLineColumns) {
            return;
        }
        // The character before the line start is the break of the line above. The caret then goes
        // to that line's old end, where the two texts meet.
        DeleteText(start - 1, 1);
        ShiftBookmarks(line - 1, -1);
        SetHorzOffset(0);
        MoveCaret(line - 1, LineColumns(upper, tabSize_));
        dirty_.allLines = dirty_.gutter = true;
        return;
    }
    std::size_t index = IndexAtColumn(content, column, tabSize_);
    // A caret inside a tab's columns stands on the tab, which is what goes.
    const bool onBoundary = ColumnAfter(content, index, tabSize_) == column;
    std::size_t count = 1;
    if (onBoundary) {
        --index;
        // With only spaces before the caret, columns and indexes agree, so `count` can be taken
        // from columns. At column 8 under an indentation of 4, four spaces go; under one of 8 or
        // more, just one.
        const bool spacesOnly = content.find_first_not_of(' ') >= static_cast<std::size_t>(column);
        if (unindents_ && spacesOnly) {
            count = static_cast<std::size_t>(std::max(column - above, 1));
            index = static_cast<std::size_t>(column) - count;
        }
    }
    const bool touchesComment = content.find_first_of("/*", index) < index + count;
    DeleteText(start + index, count);
    MoveCaret(line, ColumnAfter(content, index, tabSize_));
    (touchesComment ? dirty_.allLines : dirty_.caretLine) = true;
}

} // namespace quillane
