/*
 * Paints designer windows and matches key presses to menu items.
 */
#include "ui/shell/DesignerSurface.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace quillane::ui {

void PaintSurface(QWidget& window, const QImage& picture, const QRect& exposed) {
    QPainter painter(&window);
    // Filling only outside the picture avoids painting those pixels twice, which could flicker.
    for (const QRect& outside : QRegion(exposed) - QRegion(picture.rect()))
        painter.fillRect(outside, window.palette().window());
    // Source and target use the same coordinates, as the picture starts at the window's origin.
    if (!picture.isNull())
        painter.drawImage(exposed.topLeft(), picture, exposed);
}

QAction* MenuActionForKey(const QMenu& menu, const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    // Items without a shortcut are skipped; the first match wins.
    for (QAction* action : menu.actions())
        if (!action->shortcut().isEmpty() && action->shortcut() == pressed)
            return action;
    return nullptr;
}

} // namespace quillane::ui
