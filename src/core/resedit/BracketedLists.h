#pragma once

#include "core/project/ProjectTree.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// The text of a node that holds a multi-valued field.
inline constexpr std::string_view ListMarker = ">>>";

// The lines under a list node, one bracket pair removed from each.
std::vector<std::string> ReadBracketedLines(const ProjectNode& list);

// Always one pair more than the reader strips, so a line that itself starts with "<" and
// ends with ">" reads back, and generates, unchanged.
std::string BracketedLine(std::string_view line);

// Makes `list` a list node holding exactly `lines`, keeping every child that already reads
// as its line. True when anything was rewritten.
bool WriteBracketedLines(ProjectNode& list, const std::vector<std::string>& lines);

} // namespace quillane
