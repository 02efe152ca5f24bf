#pragma once

#include "core/shell/ReopenLists.h"

#include <string>
#include <vector>

namespace quillane {

struct ReopenMenuItem {
    std::string path; // empty for the separator line
    bool isProject = false;

    bool operator==(const ReopenMenuItem&) const = default;
};

// The Reopen menu: the projects, a separator line when there is at least one project, then
// the files; empty entries are left out.
std::vector<ReopenMenuItem> BuildReopenMenu(const ReopenLists& lists);

// Whether choosing the entry opens a project (a ".ppp" file in any letter case) rather
// than a source file.
bool IsProjectFile(const std::string& path);

} // namespace quillane
