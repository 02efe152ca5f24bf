/*
 * Checks the padding that brings each font style to the widest width once an element is bold.
 */
#include "core/shell/ExtraSpace.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

TEST(ExtraSpace, BoldElementsPadEveryStyleToTheWidest) {
    EditorElementStyles elements{};
    const StyleWidths widths{7, 9, 8, 10};
    EXPECT_EQ(ComputeExtraSpace(widths, elements), (std::array<int, 4>{0, 0, 0, 0}));
    // The widest style is 10, so 7, 9, 8 and 10 need 3, 1, 2 and 0.
    elements[1].bold = true;
    EXPECT_EQ(ComputeExtraSpace(widths, elements), (std::array<int, 4>{3, 1, 2, 0}));
    EXPECT_EQ(ComputeExtraSpace({8, 8, 8, 8}, elements), (std::array<int, 4>{0, 0, 0, 0}));
}

} // namespace
} // namespace quillane
