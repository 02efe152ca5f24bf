#pragma once

#include "core/shell/MainCommands.h"

#include <QIcon>

namespace quillane::ui {

inline constexpr int ToolIconSize = 24;

// The picture of a command's menu item and tool button: the desktop theme's icon of the
// command's freedesktop name where there is one, otherwise our drawing; a control's button
// shows the control as the designer paints it. Null for a command without a picture.
QIcon ToolIconFor(const MainCommandEntry& entry);

// The Controls band's picture of a control kind (1 to 14).
QIcon ControlKindIcon(int kind);

} // namespace quillane::ui
