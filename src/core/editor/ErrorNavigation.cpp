/*
 * Moves the selection through an error list, forwards or backwards, until the caller's attempt
 * reports a jump or the end of the list is reached.
 */
#include "core/editor/ErrorNavigation.h"

namespace quillane {

std::optional<std::size_t> NextError(std::size_t count, std::optional<std::size_t> selected,
                                     const ErrorAttempt& attempt) {
    if (count == 0)
        return std::nullopt;
    if (count == 1) {
        attempt(0);
        return 0;
    }
    for (std::size_t index = selected ? *selected + 1 : 0; index < count; ++index) {
        selected = index;
        if (attempt(index))
            break;
    }
    return selected;
}

std::optional<std::size_t> PreviousError(std::size_t count, std::optional<std::size_t> selected,
                                         const ErrorAttempt& attempt) {
    if (count == 0)
        return std::nullopt;
    if (count == 1) {
        attempt(0);
        return 0;
    }
    if (!selected)
        return std::nullopt;
    // The test lowers the index before the body runs: from entry 3 the tries are 2, 1 and 0, while
    // from entry 0 nothing is tried and 0 stays selected.
    for (std::size_t index = *selected; index-- > 0;) {
        selected = index;
        if (attempt(index))
            break;
    }
    return selected;
}

} // namespace quillane
