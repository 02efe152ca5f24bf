#pragma once

#include "core/project/ProjectLines.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quillane {

inline constexpr std::size_t MinProjectSections = 8;
inline constexpr std::size_t MinProgramChildren = 8;

// What makes a project file unreadable, found before anything is repaired or written:
// an empty or non-text file, a line two levels deeper than the one before, too few
// sections, or a Program node without a numeric ID counter. Lines of every length are
// read: the property grid stores label lines and list items as long as they are typed.
std::optional<ProjectTextError> ValidateProjectText(const std::vector<std::string_view>& lines,
                                                    std::size_t textSize);

} // namespace quillane
