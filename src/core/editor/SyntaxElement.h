#pragma once

#include "core/shell/Settings.h"

namespace quillane {

// The colour elements of the editor settings, by their index in the element list.
enum class SyntaxElement : int {
    NormalText = 0,
    Keyword = 1,
    Comment = 2,
    Preprocessor = 3,
    String = 4,
    Character = 5,
    Symbol = 6,
    Number = 7,
    Selected = 8,
    ErrorLine = 9,
    TraceLine = 10,
};
static_assert(static_cast<int>(SyntaxElement::TraceLine) == EditorElementCount - 1);

inline constexpr int ElementIndex(SyntaxElement element) {
    return static_cast<int>(element);
}

} // namespace quillane
