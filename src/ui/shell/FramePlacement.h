#pragma once

#include "core/shell/WindowPositions.h"

class QWidget;

namespace quillane::ui {

// A designer window's place in its position section: the frame around it (its MDI child
// window) moves, or the window itself when it stands alone. Without a store nothing happens.
void RestoreFramePosition(QWidget& window, WindowPositionStore* store, const char* section);
void SaveFramePosition(const QWidget& window, WindowPositionStore* store, const char* section);

} // namespace quillane::ui
