#pragma once

#include <string>
#include <vector>

namespace quillane {

// The one message that names what of a hand-edited resource could not be read: `what` is the
// resource ("String Help", "The application header"), each problem a line of its own.
std::string UnreadablePartsMessage(const std::string& what,
                                   const std::vector<std::string>& problems);

} // namespace quillane
