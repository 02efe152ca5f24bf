#pragma once

#include "core/shell/Settings.h"

#include <cstddef>
#include <optional>
#include <string>

namespace quillane {

// The "Pipe" settings as the runner uses them, read anew for every command.
struct PipeLimits {
    std::size_t bufferBytes = 40 * 1024; // largest read of one poll and the pipe size hint
    int timeoutMs = 100;                 // polling period of the wait
    int loopCount = 150;                 // output beyond (loopCount + 1) buffers is dropped

    std::size_t outputLimit() const {
        return bufferBytes * static_cast<std::size_t>(loopCount + 1);
    }
};

// Converts and bounds the three pipe texts; on a text that is not an integer it gives
// nothing and stores that text in `invalidText`.
std::optional<PipeLimits> ReadPipeLimits(const IntegerFieldTexts& texts, std::string& invalidText);

} // namespace quillane
