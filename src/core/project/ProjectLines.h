#pragma once

#include "core/project/ProjectTree.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// Why a project text could not be read: the 1-based line (0 for the file as a whole).
struct ProjectTextError {
    std::size_t line = 0;
    std::string problem;
};

// The lines of a text ending in CR LF, LF or CR; they point into `text`.
std::vector<std::string_view> SplitProjectLines(std::string_view text);

// TABs and blanks at the start of a line.
std::size_t LineLevel(std::string_view line);
std::size_t LeadingTabs(std::string_view line);

// Builds the tree from lines of the line format, replacing what `tree` held. On error the
// tree is left empty.
std::optional<ProjectTextError> ReadProjectLines(const std::vector<std::string_view>& lines,
                                                 ProjectTree& tree);

// One TAB per level, the text, CR LF: nothing else.
std::string WriteProjectText(const ProjectTree& tree);

} // namespace quillane
