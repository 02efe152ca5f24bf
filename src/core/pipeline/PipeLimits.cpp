#include "core/pipeline/PipeLimits.h"

#include "core/project/TextHelpers.h"

#include <algorithm>

namespace quillane {

std::optional<PipeLimits> ReadPipeLimits(const IntegerFieldTexts& texts, std::string& invalidText) {
    std::optional<int> bufferKb = ParseDecimal(texts.pipeRwBuf);
    std::optional<int> timeoutMs = ParseDecimal(texts.pipeTimeOut);
    std::optional<int> loopCount = ParseDecimal(texts.pipeLoop);
    if (!bufferKb || !timeoutMs || !loopCount) {
        invalidText = !bufferKb ? texts.pipeRwBuf : !timeoutMs ? texts.pipeTimeOut : texts.pipeLoop;
        return std::nullopt;
    }
    // The dialog does not bound the values: a zero buffer could not read and a zero
    // period would spin, so both are raised to the smallest working value.
    PipeLimits limits;
    limits.bufferBytes = static_cast<std::size_t>(std::clamp(*bufferKb, 1, 1000)) * 1024;
    limits.timeoutMs = std::max(*timeoutMs, 1);
    limits.loopCount = std::max(*loopCount, 1);
    return limits;
}

} // namespace quillane
