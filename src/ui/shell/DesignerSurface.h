#pragma once

#include <QImage>
#include <QRect>

class QAction;
class QKeyEvent;
class QMenu;
class QWidget;

namespace quillane::ui {

// Paints the exposed part of a designer window: its picture from the top-left corner, and
// the window face wherever the picture does not reach.
void PaintSurface(QWidget& window, const QImage& picture, const QRect& exposed);

// The item of a designer's pop-up menu whose shortcut the key is; null when none is.
QAction* MenuActionForKey(const QMenu& menu, const QKeyEvent& key);

} // namespace quillane::ui
