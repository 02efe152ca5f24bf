#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillane {

inline constexpr int AssociationRowCount = 5;

// One row of the Extern page: a file pattern such as "*.prc" and what to do with it.
struct AssociationRow {
    std::string ext;
    std::string command; // "@" stands for the file name without extension
    bool pipe = false;   // run through the pipe runner instead of a console
    bool edit = false;   // open such files in the source editor

    bool operator==(const AssociationRow&) const = default;
};
using AssociationRows = std::array<AssociationRow, AssociationRowCount>;

struct Association {
    std::string extension; // at most 3 characters
    std::string command;
    bool pipe = false;
    bool edit = false;

    bool operator==(const Association&) const = default;
};

inline constexpr int AssociationCount = 25;
using AssociationTable = std::array<Association, AssociationCount>;

// The extension of a pattern: after its last ".", else from the start; at most 3 characters.
std::string AssociationExtension(std::string_view pattern);

// Entries 0-4 from the rows, 5-15 the built-in source kinds, the rest empty.
AssociationTable BuildAssociations(const AssociationRows& rows);

// The first entry whose extension equals `extension` exactly (letter case included), so a
// user row shadows a built-in one; null when none does. Empty entries match nothing.
const Association* FindAssociation(const AssociationTable& table, std::string_view extension);

} // namespace quillane
