/*
 * Hands out element IDs from the project's counter, returning the current value and then advancing
 * it.
 */
#include "core/project/Project.h"

#include "core/shell/Format.h"
#include "core/shell/Messages.h"

#include <limits>

namespace quillane {

int Project::takeAutoId() {
    if (nextAutoId < std::numeric_limits<int>::max())
        return nextAutoId++;
    // Incrementing the largest int would overflow, so the counter stays and the value is repeated.
    ReportMessage(MessageWarning,
                  Format("{Auto ID at its limit}\n\n\t- The next auto ID {%d} cannot grow any "
                         "further.\n\t- The new element shares this ID: give it an ID of its own.",
                         nextAutoId));
    return nextAutoId;
}

} // namespace quillane
