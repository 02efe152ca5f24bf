#include "core/pipeline/StopFlag.h"

#include <atomic>

namespace quillane {

namespace {
// Find in files polls it from its worker thread.
std::atomic<bool> stopRequested = false;
} // namespace

bool StopRequested() {
    return stopRequested.load();
}

void RequestStop() {
    stopRequested.store(true);
}

void ClearStopRequest() {
    stopRequested.store(false);
}

} // namespace quillane
