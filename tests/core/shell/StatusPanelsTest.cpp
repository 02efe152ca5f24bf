/*
 * Checks the product text and panel width, then steps a busy bar through growth, restart and stop.
 */
#include "core/shell/StatusPanels.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

TEST(StatusPanels, ProductPanelShowsNameAndVersion) {
    EXPECT_EQ(ProductPanelText(), "Quillane 4.4");
    EXPECT_EQ(StatusPanelTable[ProgressPanel].width, 360);
}

TEST(BusyIndicator, GrowsByTenAndRestartsBeforeThePanelEdge) {
    BusyIndicator busy;
    EXPECT_FALSE(busy.busy());
    EXPECT_EQ(busy.bar(19).width, 0);

    busy.start();
    EXPECT_EQ(busy.width(), 10);
    std::vector<int> widths;
    for (int i = 0; i < 6; ++i) {
        busy.advance(50);
        widths.push_back(busy.width());
    }
    // 2 + 50 would end past a 50-pixel panel, so 40 is followed by the restart width.
    EXPECT_EQ(widths, (std::vector<int>{20, 30, 40, 12, 22, 32}));

    // The bar keeps 2 pixels free on each side, so a panel 19 high leaves 19 - 2 * 2 = 15.
    BarRect bar = busy.bar(19);
    EXPECT_EQ(bar.left, 2);
    EXPECT_EQ(bar.top, 2);
    EXPECT_EQ(bar.width, 32);
    EXPECT_EQ(bar.height, 15);

    busy.stop();
    // Advancing after the stop must not make it busy again.
    busy.advance(50);
    EXPECT_FALSE(busy.busy());
}

} // namespace
} // namespace quillane
