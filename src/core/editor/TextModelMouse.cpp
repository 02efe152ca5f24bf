#include "core/editor/TextColumns.h"
#include "core/editor/TextModel.h"

#include <algorithm>
#include <string>
#include <utility>

namespace quillane {

// Puts the caret on the cell of a point inside the window; a row below the text goes to the
// last line, a cell inside a tab's columns to the nearer side of the tab.
void TextModel::CaretToPoint(int column, int row) {
    column = std::clamp(column, 0, visibleColumns_ - 1);
    row = std::clamp(row, 0, visibleLines_ - 1);
    row = std::min(row, lineCount() - 1 - topLine_);
    const int line = topLine_ + row;
    const std::string content = lineText(line);
    int textColumn = horzOffset_ + column;
    const std::size_t index = IndexAtColumn(content, textColumn, tabSize_);
    if (index < content.size() && content[index] == '\t') {
        const int before = ColumnAfter(content, index, tabSize_);
        const int after = ColumnAfter(content, index + 1, tabSize_);
        textColumn = textColumn - before < after - textColumn ? before : after;
    }
    caretRow_ = row;
    SetCaretTextColumn(textColumn);
    dirty_.caretLine = true;
}

void TextModel::MouseDown(int column, int row, bool shift, bool ctrl, bool doubleClick) {
    if (doubleClick) {
        // The first press placed the caret; its release is the next one ignored.
        doubleClickGuard_ = true;
        const WordRange word = WordAtCaret();
        if (!word.word.empty()) {
            SetSelection(word.start, word.end);
        }
        dirty_.allLines = true;
        return;
    }
    setErrorLine(0);
    pressed_ = true;
    pressedGutterLine_ = column < 0 ? std::max(row, 0) + topLine_ : -1;
    pressShift_ = shift;
    pressCtrl_ = ctrl;
    pointerColumn_ = column;
    pointerRow_ = row;
    hasSelection_ = false;
    CaretToPoint(column, row);
    anchor_ = selectionEnd_ = caretOffset();
    dragRow_ = caretRow_;
    dirty_.allLines = true;
}

void TextModel::MouseMove(int column, int row, bool leftButtonDown) {
    pointerColumn_ = column;
    pointerRow_ = row;
    // While the button of a double click is held, the word it selected stays selected.
    if (!leftButtonDown || !pressed_ || doubleClickGuard_) {
        return;
    }
    if (row < 0) {
        ScrollTo(topLine_ - 1);
    } else if (row > visibleLines_ - 1) {
        ScrollTo(topLine_ + 1);
    }
    CaretToPoint(column, row);
    selectionEnd_ = caretOffset();
    hasSelection_ = anchor_ != selectionEnd_;
    if (caretRow_ != dragRow_) {
        dirty_.allLines = true;
    }
    dragRow_ = caretRow_;
}

void TextModel::MouseUp(int column, int row, bool shift, bool ctrl) {
    if (std::exchange(doubleClickGuard_, false) || !std::exchange(pressed_, false)) {
        return;
    }
    const int line = std::max(row, 0) + topLine_;
    // A line under the gutter below the end of the text has nothing to mark.
    if (column < 0 && line == pressedGutterLine_ && line < lineCount()) {
        if (shift) {
            ToggleBookmark(line);
        }
        if (ctrl && debugGutter_) {
            ToggleBreakpoint(line);
        }
    }
    CaretToPoint(column, row);
    selectionEnd_ = caretOffset();
    hasSelection_ = anchor_ != selectionEnd_;
    dirty_.allLines = true;
}

void TextModel::MouseUp() {
    MouseUp(pointerColumn_, pointerRow_, pressShift_, pressCtrl_);
}

} // namespace quillane
