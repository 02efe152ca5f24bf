/*
 * Builds one message text: a headline in braces, a blank line, a dashed line for each problem, and
 * a closing note about the defaults.
 */
#include "core/resedit/UnreadableParts.h"

namespace quillane {

std::string UnreadablePartsMessage(const std::string& what,
                                   const std::vector<std::string>& problems) {
    std::string text = "{" + what + " has values that cannot be read}\n";
    for (const std::string& problem : problems)
        text += "\n- " + problem;
    return text + "\n\nDefaults are shown for them; the project is left unchanged until you edit "
                  "them.";
}

} // namespace quillane
