/*
 * Asks for the button picture of each listed tool and compares it with an empty picture and with
 * those of the tools before it.
 */
#include "core/resedit/PaintToolPictures.h"

#include <gtest/gtest.h>
#include <vector>

namespace quillane {
namespace {

// Each tool has a drawing of its own, so no two buttons look alike.
TEST(PaintToolPicturesTest, EveryToolHasItsOwnPicture) {
    // The list is written by hand, so a new tool is checked only once it is added here.
    const PaintTool tools[] = {PaintTool::Pencil,    PaintTool::Eraser,          PaintTool::Line,
                               PaintTool::Rectangle, PaintTool::FilledRectangle, PaintTool::Ellipse,
                               PaintTool::FloodFill, PaintTool::ColourPicker,    PaintTool::Select};
    const PaintPicture blank(ToolPictureSide, ToolPictureSide, PaintDepth::BlackWhite);
    for (std::size_t i = 0; i < std::size(tools); ++i) {
        const PaintPicture picture = ToolPicture(tools[i]);
        EXPECT_EQ(picture.width(), ToolPictureSide);
        EXPECT_NE(picture, blank) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(picture, ToolPicture(tools[j])) << i << " and " << j;
    }
}

} // namespace
} // namespace quillane
