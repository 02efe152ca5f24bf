#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace quillane {

// Selects entry `index` of the error list and tries to jump to it; true when it led to a
// line.
using ErrorAttempt = std::function<bool(std::size_t index)>;

// Next Error over a list of `count` entries: one entry is selected and tried; otherwise each
// entry after the selected one (from the first when none is) is tried in turn, up to the
// first that leads somewhere or the last. No wrap. Gives the entry left selected.
std::optional<std::size_t> NextError(std::size_t count, std::optional<std::size_t> selected,
                                     const ErrorAttempt& attempt);

// Previous Error: as NextError towards the first entry; with none selected nothing happens.
std::optional<std::size_t> PreviousError(std::size_t count, std::optional<std::size_t> selected,
                                         const ErrorAttempt& attempt);

} // namespace quillane
