#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// File-name wildcards: "*" any run of characters, "?" one character, the rest literal.
bool MatchesFilePattern(std::string_view name, std::string_view pattern);

// Names (without directory) of the regular files in `directory` that match, sorted;
// empty when the directory cannot be read.
std::vector<std::string> MatchingFileNames(const std::string& directory, std::string_view pattern);

} // namespace quillane
