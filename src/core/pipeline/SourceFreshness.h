#pragma once

#include <string>

namespace quillane {

inline constexpr int IncludeDepthLimit = 10;

enum class MissingSource { IsNewer, IsNotNewer };

// Whether `target` must be made again from `source`: the target is missing, or the source
// or a file it includes (followed to ten levels, names relative to `directory`) is newer.
bool SourceIsNewer(const std::string& directory, const std::string& source,
                   const std::string& target, MissingSource whenMissing);

// The file an "#include" line names; empty for any other line.
std::string IncludedName(const std::string& line);

} // namespace quillane
