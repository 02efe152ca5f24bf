/*
 * Carries out the caret keys and the scrolling of the text window. The caret is stored relative to
 * the window, its text line being topLine_ plus caretRow_ and its text column horzOffset_ plus
 * caretColumn_, so a scroll alone puts the caret on other text. Move picks a helper by key, the
 * helpers change row, column and scroll position, and ScrollTo and SetCaretTextColumn hold the
 * clamping they share. What has to be drawn again is noted in dirty_.
 */
#include "core/editor/TextColumns.h"
#include "core/editor/TextModel.h"

#include <algorithm>
#include <string>

namespace quillane {

// Callers may pass a line outside the text, such as -1, and rely on the clamp. The last line may
// become the top one. caretRow_ is left alone, so a caller that wants the caret on the same text
// line, or on an existing one, must adjust it.
void TextModel::ScrollTo(int top) {
    top = std::clamp(top, 0, lineCount() - 1);
    if (top != topLine_) {
        topLine_ = top;
        dirty_.allLines = dirty_.vertBar = dirty_.gutter = true;
    }
}

// Takes a column of the text, not of the window. The difference can fall outside the window when
// the column is scrolled out of view, which is why the view rule is applied right after.
void TextModel::SetCaretTextColumn(int column) {
    caretColumn_ = std::clamp(column, 0, ColumnLimit()) - horzOffset_;
    ApplyViewRule();
}

void TextModel::MoveByCharacter(bool right) {
    const int column = caretTextColumn();
    const std::string content = lineText(caretLine());
    const int width = LineColumns(content, tabSize_);
    // Over the text the caret steps over whole characters, a tab included; beyond it by
    // columns.
    if (right) {
        // With a tab size of 4 and a line that starts with a tab, column 0 gives index 0, and the
        // column after index 1 is 4, so one step crosses the whole tab.
        SetCaretTextColumn(
            column < width
                ? ColumnAfter(content, IndexAtColumn(content, column, tabSize_) + 1, tabSize_)
                : column + 1);
    } else if (column > width) {
        SetCaretTextColumn(column - 1);
    } else if (column > 0) {
        // Inside a tab the caret goes to the tab's start, from column 2 to 0 with a tab size of 4.
        // On a boundary it goes one character back; the index is then at least 1, since column 0
        // was excluded above.
        const std::size_t index = IndexAtColumn(content, column, tabSize_);
        const bool onBoundary = ColumnAfter(content, index, tabSize_) == column;
        SetCaretTextColumn(ColumnAfter(content, onBoundary ? index - 1 : index, tabSize_));
    }
}

void TextModel::Move(CaretMove move, bool ctrl) {
    switch (move) {
    case CaretMove::Left:
        ctrl ? MoveWordLeft() : MoveByCharacter(false);
        break;
    case CaretMove::Right:
        ctrl ? MoveWordRight() : MoveByCharacter(true);
        break;
    case CaretMove::Up:
        MoveLineUp(ctrl);
        break;
    case CaretMove::Down:
        MoveLineDown(ctrl);
        break;
    case CaretMove::PageUp:
    case CaretMove::PageDown:
        MovePage(move == CaretMove::PageDown, ctrl);
        break;
    case CaretMove::Home:
        if (ctrl) {
            ScrollTo(0);
            caretRow_ = 0;
        }
        SetHorzOffset(0);
        caretColumn_ = 0;
        break;
    case CaretMove::End:
        if (ctrl) {
            // The last line becomes the top line of the window, hence row 0 for the caret.
            ScrollTo(lineCount() - 1);
            caretRow_ = 0;
        }
        MoveEnd();
        break;
    }
    dirty_.caretLine = true;
}

// Scrolls just far enough to show the end of the line: 100 columns in a window of 80 give an
// offset of 21 and put the caret in window column 79.
void TextModel::MoveEnd() {
    const int width = lineColumns(caretLine());
    if (width > visibleColumns_ - 1) {
        SetHorzOffset(width - (visibleColumns_ - 1));
    } else {
        SetHorzOffset(0);
    }
    caretColumn_ = width - horzOffset_;
    ApplyViewRule();
}

void TextModel::MoveLineUp(bool ctrl) {
    if (ctrl) {
        if (topLine_ == 0) {
            return;
        }
        ScrollTo(topLine_ - 1);
        // The caret stays on its text line while the window lets it.
        caretRow_ = std::min(caretRow_ + 1, visibleLines_ - 1);
    } else if (caretRow_ > 0) {
        --caretRow_;
    } else if (topLine_ > 0) {
        ScrollTo(topLine_ - 1);
    }
}

void TextModel::MoveLineDown(bool ctrl) {
    const int last = lineCount() - 1;
    if (ctrl) {
        if (topLine_ == last) {
            return;
        }
        ScrollTo(topLine_ + 1);
        caretRow_ = std::max(caretRow_ - 1, 0);
    } else if (caretLine() < last) {
        // Stepping down stops one row above the bottom row and scrolls from there: with 20 visible
        // lines the caret goes no lower than row 18.
        if (caretRow_ < visibleLines_ - 2) {
            ++caretRow_;
        } else {
            ScrollTo(topLine_ + 1);
        }
    }
}

// With ctrl the caret goes to the top or bottom row without scrolling. Otherwise the window moves
// by one line less than its height, so one line stays in view.
void TextModel::MovePage(bool down, bool ctrl) {
    const int last = lineCount() - 1;
    if (ctrl) {
        caretRow_ = down ? std::min(visibleLines_ - 1, last - topLine_) : 0;
        return;
    }
    // A window of one line still pages by a line.
    const int page = std::max(visibleLines_ - 1, 1);
    if (down) {
        ScrollTo(std::min(topLine_ + page, last));
        // Near the end fewer lines remain below the top than the caret's row needs: if the last
        // line becomes the top one, the row drops to 0.
        caretRow_ = std::min(caretRow_, last - topLine_);
    } else {
        ScrollTo(topLine_ - page);
    }
}

void TextModel::MoveWordLeft() {
    const int line = caretLine();
    const std::string content = lineText(line);
    const int column = caretTextColumn();
    const int width = LineColumns(content, tabSize_);
    if (column == 0) {
        if (line > 0) {
            MoveLineUp(false);
            MoveEnd();
        }
        return;
    }
    if (column > width || content.empty()) {
        MoveEnd();
        return;
    }
    std::size_t index = IndexAtColumn(content, column, tabSize_);
    do {
        --index;
    } while (index > 0 && !(IsWordChar(content[index]) && !IsWordChar(content[index - 1])));
    SetCaretTextColumn(ColumnAfter(content, index, tabSize_));
}

// Goes to the next word start or, failing that, to the end of the line; from there the next call
// goes to the start of the following line. In "ab cd" the stops are columns 3 and 5.
void TextModel::MoveWordRight() {
    const int line = caretLine();
    const std::string content = lineText(line);
    const int column = caretTextColumn();
    if (column >= LineColumns(content, tabSize_)) {
        if (line < lineCount() - 1) {
            SetHorzOffset(0);
            caretColumn_ = 0;
            if (caretRow_ < visibleLines_ - 1) {
                ++caretRow_;
            } else {
                ScrollTo(topLine_ + 1);
            }
        }
        return;
    }
    std::size_t index = IndexAtColumn(content, column, tabSize_);
    do {
        ++index;
    } while (index < content.size() &&
             !(IsWordChar(content[index]) && !IsWordChar(content[index - 1])));
    SetCaretTextColumn(ColumnAfter(content, index, tabSize_));
}

void TextModel::ScrollHorizontally(int offset) {
    SetHorzOffset(offset);
    dirty_.allLines = dirty_.horzBar = true;
}

void TextModel::ToggleInsertMode() {
    insertMode_ = !insertMode_;
    dirty_.caretLine = true;
}

void TextModel::setDebugGutter(bool on) {
    if (debugGutter_ != on) {
        debugGutter_ = on;
        dirty_.allLines = dirty_.gutter = true;
    }
}

} // namespace quillane
