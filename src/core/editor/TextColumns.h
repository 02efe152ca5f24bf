#pragma once

#include <cstddef>
#include <string_view>

namespace quillane {

// A line's characters are shown in columns: a tab reaches the next tab stop, every other
// character takes one column.

inline constexpr int MaxLineColumns = 1024;

int TabWidthAt(int column, int tabSize);
// The column just after the first `count` characters of the line.
int ColumnAfter(std::string_view line, std::size_t count, int tabSize);
int LineColumns(std::string_view line, int tabSize);
// The character whose columns hold `column`; the line's length when the column lies at or
// beyond its end.
std::size_t IndexAtColumn(std::string_view line, int column, int tabSize);

// ASCII letters, digits and underscore; bytes from 128 on are not (C identifiers are ASCII).
bool IsWordChar(char c);
bool IsLetterOrDigit(char c);

} // namespace quillane
