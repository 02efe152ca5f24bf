/*
 * Builds the product text and moves the busy bar, whose width doubles as its running state.
 */
#include "core/shell/StatusPanels.h"

#include "core/shell/Product.h"

namespace quillane {

std::string ProductPanelText() {
    return std::string(ProductName) + " " + std::string(ProductVersion);
}

BarRect BusyIndicator::bar(int panelHeight) const {
    return {Inset, Inset, width_, panelHeight - 2 * Inset};
}

void BusyIndicator::advance(int panelWidth) {
    if (!busy())
        return;
    width_ += Step;
    // In a panel 100 wide, 90 still fits; 100 would end at 102, so the bar restarts at 12.
    if (Inset + width_ > panelWidth)
        width_ = RestartWidth;
}

} // namespace quillane
