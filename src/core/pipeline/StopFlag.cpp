#include "core/pipeline/StopFlag.h"

namespace quillane {

namespace {
bool stopRequested = false;
} // namespace

bool StopRequested() {
    return stopRequested;
}

void RequestStop() {
    stopRequested = true;
}

void ClearStopRequest() {
    stopRequested = false;
}

} // namespace quillane
