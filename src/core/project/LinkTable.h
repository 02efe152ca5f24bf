#pragma once

#include "core/project/ProjectTree.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quillane {

inline constexpr std::size_t LinkTableSize = 1000;

struct link_type {
    std::int32_t id = 0;
    std::string text;
};

// Ends with (0, "(None)"); holds at most LinkTableSize entries.
using LinkTable = std::vector<link_type>;

enum LinkTableId : int {
    LinkMenus = 1,     // "Menu Bar ID"
    LinkResources = 2, // "Help ID", "Graphic Up", "Graphic Down", "Resource ID"
    LinkButtons = 3,   // "Default Button ID"
    LinkLists = 4,     // "List ID"
};

// Tables 1 and 2: one entry per resource node of `section` (its child 0, its text).
void FillLinkTable(LinkTable& table, const ProjectNode& section);
// Tables 3 and 4: the records of `form` whose kind is `kind`; no form gives only "(None)".
void FillLinkTable(LinkTable& table, const ProjectNode* form, int kind);

} // namespace quillane
