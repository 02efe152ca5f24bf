#pragma once

#include "core/designer/Control.h"
#include "core/project/ProjectTree.h"

#include <string>
#include <vector>

namespace quillane {

// The children of a string node, in order.
enum StringChild : std::size_t {
    StringIdChild = 0,
    StringLinesChild = 1,
    StringChildCount = 2,
};

// One string's values as its editor works with them; lines without their brackets.
struct StringValues {
    std::string name;
    int id = 0;
    std::vector<std::string> lines = {"String", "text"};

    friend bool operator==(const StringValues&, const StringValues&) = default;
};

struct StringReading {
    // What could not be read holds the value of a new string (ID 0).
    StringValues values;
    // One line per child that is missing or not what a string keeps there, naming it.
    std::vector<std::string> problems;
};

StringReading ReadString(const ProjectNode& string);

// The property holder of element kind 102 and back; the lines travel as comma text in `text`.
CONTROL StringHolder(const StringValues& values);
StringValues StringValuesOf(const CONTROL& holder);

struct StringWrite {
    bool changed = false;
    // Child nodes were deleted or added: views of the tree must read it anew.
    bool nodesReplaced = false;
    // The name or the ID changed: the ID header is stale.
    bool idsChanged = false;
};

// Writes into the node only the values of `now` that differ from `before` (what the node
// was read as, or last written), so that a value the user did not touch stays as it is
// stored, even when it could not be read. A missing ID child before written lines is added
// with the ID of `now`.
StringWrite WriteString(ProjectNode& string, const StringValues& now, const StringValues& before);

// A line as the node keeps it: always in one pair of brackets, so that a line that has
// brackets of its own keeps them.
std::string StoredStringLine(const std::string& line);

// The message naming what could not be read of the string, for one ReportMessage.
std::string StringProblemsMessage(const std::string& stringName,
                                  const std::vector<std::string>& problems);

} // namespace quillane
