/*
 * Keeps a copy of the last build's error entries, reports changes to a listener and opens the
 * source line behind an entry.
 */
#include "ui/pipeline/BuildErrorList.h"

namespace quillane::ui {

void BuildErrorList::clearErrors() {
    list_.clear();
    changed();
}

void BuildErrorList::showErrors(const ErrorList& list) {
    list_ = list;
    changed();
}

bool BuildErrorList::gotoError(std::size_t index) {
    // Indexes start at 0: with three entries, 3 is refused.
    if (!opener_ || index >= list_.size())
        return false;
    const ResolvedEntry resolved = ResolveErrorEntry(list_.entry(index), projectDirectory_());
    return IsNavigable(resolved) && opener_(resolved.file, resolved.line);
}

void BuildErrorList::changed() const {
    if (listener_)
        listener_();
}

} // namespace quillane::ui
