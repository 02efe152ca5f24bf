/*
 * Computes the padding that makes characters of all font styles equally wide once bold text is in
 * use.
 */
#include "core/shell/ExtraSpace.h"

#include <algorithm>

namespace quillane {

std::array<int, FontStyleCount> ComputeExtraSpace(const StyleWidths& widths,
                                                  const EditorElementStyles& elements) {
    std::array<int, FontStyleCount> extra{};
    bool anyBold = std::any_of(elements.begin(), elements.end(),
                               [](const EditorElementStyle& element) { return element.bold; });
    if (!anyBold)
        return extra;
    int widest = *std::max_element(widths.begin(), widths.end());
    // Widths of 8, 9, 8 and 9 give 1, 0, 1 and 0; measuring from the widest keeps the padding from
    // going negative.
    for (int style = 0; style < FontStyleCount; ++style)
        extra[style] = widest - widths[style];
    return extra;
}

} // namespace quillane
