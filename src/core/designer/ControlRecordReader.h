#pragma once

#include "core/designer/Control.h"
#include "core/project/ProjectTree.h"

#include <optional>
#include <span>
#include <string>
#include <variant>

namespace quillane {

// Where one record field goes in a CONTROL; monostate is the ">>>" marker of the lines or
// items that live in the record node's children.
using RecordFieldTarget =
    std::variant<std::monostate, int CONTROL::*, bool CONTROL::*, std::string CONTROL::*>;

// The CONTROL members of a kind's fields from field 3 on, in record order; empty for a code
// that is no control kind. Reading and writing a record share this one layout.
std::span<const RecordFieldTarget> RecordFieldLayout(int kind);

// Fills `control` from the record node: its text, and for a label or a list the lines or
// items of its children as comma text. Nothing when the record was read; otherwise what is
// wrong with it (a field that is no number, a kind that is no control kind), and `control`
// is left as it was. The control's view and node are kept.
std::optional<std::string> ReadControlRecord(const ProjectNode& record, CONTROL& control);

} // namespace quillane
