#pragma once

#include "core/designer/Control.h"
#include "core/project/ProjectTree.h"

#include <string>
#include <vector>

namespace quillane {

// A category node read into its property holder (element kind 105): the node's text as the
// name, child 0 as the ID, the names under child 1 as comma text in `items`.
struct CategoryReading {
    CONTROL holder;
    // One line per field that is missing or could not be read; the holder shows its default.
    std::vector<std::string> problems;
};

CategoryReading ReadCategory(const ProjectNode& category);

// The names the node holds, one bracket pair removed from each.
std::vector<std::string> StoredCategoryNames(const ProjectNode& category);

struct CategoryWrite {
    bool changed = false;
    // The name or the ID changed: the ID header is stale.
    bool idsChanged = false;
};

// Writes the holder into its node: only the parts that read differently from the holder are
// rewritten (a missing or unreadable part counts as different), so an unchanged holder
// leaves the node exactly as it was. The holder's name is trimmed of blanks first; a name
// that trims to nothing keeps the node's.
CategoryWrite WriteCategoryBack(CONTROL& holder, ProjectNode& category);

} // namespace quillane
