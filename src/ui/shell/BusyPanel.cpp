/*
 * Paints the busy bar over an ordinary sunken frame, asking the indicator afresh at each paint.
 * The indicator is held by reference and must outlive the panel.
 */
#include "ui/shell/BusyPanel.h"

#include <QPainter>

namespace quillane::ui {

BusyPanel::BusyPanel(const BusyIndicator& indicator, QWidget* parent)
    : QFrame(parent), indicator_(indicator) {
    setFixedWidth(StatusPanelTable[ProgressPanel].width);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void BusyPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!indicator_.busy())
        return;
    // The bar is computed from the current height.
    const BarRect bar = indicator_.bar(height());
    QPainter(this).fillRect(bar.left, bar.top, bar.width, bar.height, QColor(0, 0, 0x80));
}

} // namespace quillane::ui
