/*
 * Gathers bytes in line_ across calls of feed and emits them at each break; finish belongs after
 * the last feed.
 */
#include "core/pipeline/OutputLineSplitter.h"

namespace quillane {

void OutputLineSplitter::feed(std::string_view bytes) {
    for (char c : bytes) {
        // afterBreak_ outlives the call, so a CR LF cut between two chunks is still one break.
        if (c == '\n' && afterBreak_) {
            afterBreak_ = false;
            continue;
        }
        afterBreak_ = false;
        if (c == '\r' || c == '\n') {
            emit_(line_);
            line_.clear();
            afterBreak_ = true;
        } else if (c != '\0') {
            line_ += c;
        }
    }
}

void OutputLineSplitter::finish() {
    if (!line_.empty())
        emit_(line_);
    line_.clear();
    afterBreak_ = false;
}

} // namespace quillane
