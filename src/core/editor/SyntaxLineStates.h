#pragma once

namespace quillane {

class TextModel;

// Whether a line starts inside a block comment, from the state kept with each line (see
// TextStorage). States are computed lazily: only from the first stale line down to the line
// asked for, so an edit costs the scan of the lines between it and what is painted.
bool StartsInComment(TextModel& model, int line);

} // namespace quillane
