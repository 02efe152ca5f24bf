#pragma once

namespace quillane {

// The process-wide Stop request: set by the Stop command, cleared by whoever starts a
// build or a Run command, polled by the long operations between their steps.
bool StopRequested();
void RequestStop();
void ClearStopRequest();

} // namespace quillane
