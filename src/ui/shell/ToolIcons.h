#pragma once

#include "core/shell/MainCommands.h"

#include <QIcon>

namespace quillane::ui {

inline constexpr int ToolIconSize = 20;

// The tool button picture of a command: the style's own where one fits, otherwise a small
// lettered tile drawn here, coloured by the kind of command.
QIcon ToolIconFor(const MainCommandEntry& entry);

// The tile's letters: the initials of the hint's words without "New", or the first two
// letters of a single word ("New Button" gives "Bu", "Build All" gives "BA").
QString ToolIconLetters(std::string_view hint);

} // namespace quillane::ui
