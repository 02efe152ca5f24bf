/*
 * Maps between character indexes and display columns by walking a line from its start, since a
 * tab's width depends on the column where it begins.
 */
#include "core/editor/TextColumns.h"

#include <algorithm>

namespace quillane {

int TabWidthAt(int column, int tabSize) {
    const int size = std::max(tabSize, 1);
    // With size 4, column 4 gives 4 and column 6 gives 2, so a tab takes at least one column.
    return size - column % size;
}

int ColumnAfter(std::string_view line, std::size_t count, int tabSize) {
    int column = 0;
    count = std::min(count, line.size());
    for (std::size_t i = 0; i < count; ++i) {
        column += line[i] == '\t' ? TabWidthAt(column, tabSize) : 1;
    }
    return column;
}

int LineColumns(std::string_view line, int tabSize) {
    return ColumnAfter(line, line.size(), tabSize);
}

std::size_t IndexAtColumn(std::string_view line, int column, int tabSize) {
    int at = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int width = line[i] == '\t' ? TabWidthAt(at, tabSize) : 1;
        // In "a\tb" with tab size 4 the tab covers columns 1 to 3, so column 2 gives index 1 and
        // column 4 gives index 2.
        if (column < at + width) {
            return i;
        }
        at += width;
    }
    return line.size();
}

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsWordChar(char c) {
    return c == '_' || IsLetterOrDigit(c);
}

} // namespace quillane
