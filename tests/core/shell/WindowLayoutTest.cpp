/*
 * Pins the window geometry of the shell as exact numbers: the start-up arrangement for a given
 * client area, the side of a designer window at each zoom, and the tiling of windows over an area.
 * The functions under test take plain values and return rectangles, so no window is created here.
 */
#include "core/shell/WindowLayout.h"

#include "support/TestNames.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

struct DefaultLayoutCase {
    const char* name;
    // Both cases pass bar heights of 56 and 19, but NoBars turns the flags off, so its expected
    // height of 596 also shows that a hidden bar takes nothing away.
    MainClientArea area;
    WindowRect project;
    WindowRect output;
    WindowRect editor;
};

class DefaultLayoutTest : public ::testing::TestWithParam<DefaultLayoutCase> {};

TEST_P(DefaultLayoutTest, ArrangesTheStandardWindows) {
    const DefaultLayoutCase& c = GetParam();
    DefaultWindowLayout layout = ComputeDefaultLayout(c.area);
    // With H = 521 the output ends at 346 + 175 and the editor at 20 + 501, both 521, while the
    // project stops 30 short at 491.
    EXPECT_EQ(layout.project, c.project);
    EXPECT_EQ(layout.output, c.output);
    EXPECT_EQ(layout.editor, c.editor);
    EXPECT_EQ(layout.designerLeft, 193);
    EXPECT_EQ(layout.designerTop, 0);
}

// H = 600 - (56 + 4) - 19 = 521 with both bars; 600 - 4 = 596 with neither.
INSTANTIATE_TEST_SUITE_P(Areas, DefaultLayoutTest,
                         ::testing::Values(DefaultLayoutCase{"BothBars",
                                                             {800, 600, true, 56, true, 19},
                                                             {0, 0, 193, 491},
                                                             {0, 346, 796, 175},
                                                             {193, 20, 603, 501}},
                                           DefaultLayoutCase{"NoBars",
                                                             {800, 600, false, 56, false, 19},
                                                             {0, 0, 193, 566},
                                                             {0, 396, 796, 200},
                                                             {193, 20, 603, 576}}),
                         test::CaseName);

TEST(DesignerClientSide, FollowsTheZoomExceptForTheBitmapEditor) {
    for (int kind : {1, 2, 3, 4, 9, 10, 14}) {
        SCOPED_TRACE(kind);
        // The sides follow 168 * zoom + 4: 172, 340 and 508.
        EXPECT_EQ(DesignerClientSide(kind, 1), 172);
        EXPECT_EQ(DesignerClientSide(kind, 2), 340);
        EXPECT_EQ(DesignerClientSide(kind, 3), 508);
    }
    for (int kind : {ChildKindBitmapEditor, 0, ChildKindStandard})
        EXPECT_EQ(DesignerClientSide(kind, 2), std::nullopt) << kind;
}

TEST(TileWindows, SplitsTheAreaAndGivesTheRestToTheLast) {
    EXPECT_TRUE(TileWindows(0, 800, 600, true).empty());
    // 601 / 3 is 200 with 1 left over, which makes the last window 201 high.
    EXPECT_EQ(TileWindows(3, 800, 601, true),
              (std::vector<WindowRect>{{0, 0, 800, 200}, {0, 200, 800, 200}, {0, 400, 800, 201}}));
    EXPECT_EQ(TileWindows(2, 801, 600, false),
              (std::vector<WindowRect>{{0, 0, 400, 600}, {400, 0, 401, 600}}));
}

} // namespace
} // namespace quillane
