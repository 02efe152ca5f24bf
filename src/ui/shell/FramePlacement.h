#pragma once

#include "core/shell/WindowPositions.h"

class QWidget;

namespace quillane::ui {

// A designer window's place in its position section: the frame around it (its MDI child
// window) moves, or the window itself when it stands alone. Without a store nothing happens.
void RestoreFramePosition(QWidget& window, WindowPositionStore* store, const char* section);
void SaveFramePosition(const QWidget& window, WindowPositionStore* store, const char* section);
// The bounds of the frame around the window (or of the window standing alone), state normal.
WindowPlacement FrameBounds(const QWidget& window);

} // namespace quillane::ui
