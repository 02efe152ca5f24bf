/*
 * Keeps bookmarks and breakpoints in one array and moves the view to chosen lines. A slot holds
 * its line number plus one, and zero marks it free; bookmarks fill the first MarkSlots slots,
 * breakpoints the rest. Shifting and clearing touch the bookmark half alone. Bookmark jumps choose
 * a line in ShowBookmark and show it through ShowLineAtTop.
 */
#include "core/editor/TextModel.h"

#include <algorithm>

namespace quillane {

int TextModel::FindMark(int base, int line) const {
    for (int slot = base; slot < base + MarkSlots; ++slot) {
        if (marks_[static_cast<std::size_t>(slot)] == line + 1) {
            return slot;
        }
    }
    return -1;
}

void TextModel::ToggleMark(int base, int line) {
    // Line -1 would be stored as 0, the value of a free slot.
    if (line < 0) {
        return;
    }
    const int slot = FindMark(base, line);
    if (slot >= 0) {
        marks_[static_cast<std::size_t>(slot)] = 0;
    } else {
        const auto first = marks_.begin() + base;
        const auto free = std::find(first, first + MarkSlots, 0);
        // When every slot of this half is taken, the new mark is dropped and nothing is repainted.
        if (free == first + MarkSlots) {
            return;
        }
        *free = line + 1;
    }
    dirty_.gutter = true;
}

void TextModel::ToggleBookmark(int line) {
    ToggleMark(0, line);
}

void TextModel::ToggleBreakpoint(int line) {
    ToggleMark(MarkSlots, line);
}

void TextModel::ClearBookmarks() {
    std::fill(marks_.begin(), marks_.begin() + MarkSlots, 0);
    dirty_.gutter = true;
}

void TextModel::ClearBookmarksIn(int first, int count) {
    for (int slot = 0; slot < MarkSlots; ++slot) {
        int& mark = marks_[static_cast<std::size_t>(slot)];
        // Covers `first` up to but not including `first + count`, so a count of 0 clears nothing.
        if (mark != 0 && mark - 1 >= first && mark - 1 < first + count) {
            mark = 0;
            dirty_.gutter = true;
        }
    }
}

void TextModel::ShiftBookmarks(int line, int delta) {
    if (delta == 0) {
        return;
    }
    for (int slot = 0; slot < MarkSlots; ++slot) {
        int& mark = marks_[static_cast<std::size_t>(slot)];
        if (mark != 0 && mark - 1 > line) {
            // The floor of 1 keeps a mark from reaching 0 and so vanishing; it stops on the first
            // line.
            mark = std::max(mark + delta, 1);
            dirty_.gutter = true;
        }
    }
}

void TextModel::ShowBookmark(bool next) {
    const int caret = caretLine();
    int chosen = -1;
    int wrapped = -1;
    // Slots are in no line order, so all are scanned. With marks on 2, 9 and 20 and the caret on
    // 9, next picks 20 and previous 2; from 20, next finds nothing further and wraps to 2.
    for (int slot = 0; slot < MarkSlots; ++slot) {
        const int line = marks_[static_cast<std::size_t>(slot)] - 1;
        // A mark left beyond the end of a shorter text cannot be shown.
        if (line < 0 || line >= lineCount()) {
            continue;
        }
        if (next ? line > caret : line < caret) {
            if (chosen < 0 || (next ? line < chosen : line > chosen)) {
                chosen = line;
            }
        }
        if (wrapped < 0 || (next ? line < wrapped : line > wrapped)) {
            wrapped = line;
        }
    }
    if (wrapped >= 0) {
        ShowLineAtTop(chosen >= 0 ? chosen : wrapped);
    }
}

void TextModel::NextBookmark() {
    ShowBookmark(true);
}

void TextModel::PreviousBookmark() {
    ShowBookmark(false);
}

void TextModel::SetTopLine(int line) {
    if (line < 0 || line >= lineCount()) {
        return;
    }
    topLine_ = line;
    caretRow_ = std::min(caretRow_, lineCount() - 1 - line);
    dirty_.allLines = dirty_.vertBar = dirty_.gutter = true;
}

void TextModel::ShowLineAtTop(int line) {
    if (line < 0 || line >= lineCount()) {
        return;
    }
    SetTopLine(line);
    caretRow_ = 0;
    caretColumn_ = 0;
}

void TextModel::GotoLine(int line) {
    if (line < 0 || line >= lineCount()) {
        return;
    }
    const int up = std::min(visibleLines_ / 2, line);
    topLine_ = line - up;
    caretRow_ = up;
    horzOffset_ = 0;
    caretColumn_ = 0;
    errorLine_ = line + 1;
    dirty_.allLines = dirty_.horzBar = dirty_.vertBar = dirty_.gutter = true;
}

} // namespace quillane
