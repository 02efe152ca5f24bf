#pragma once

#include "core/designer/Control.h"

#include <optional>
#include <string>
#include <vector>

namespace quillane {

// Reads the element record `node` into `control` and binds the control to it. Besides what
// ReadControlRecord refuses, a record that stops before its kind's last field is refused
// here, so that a cut-off line is named as such. Nothing when read, else the reason.
std::optional<std::string> ReadDesignerRecord(ProjectNode& node, CONTROL& control);

// The record fields of the control in record order, as WriteBack stores them.
std::vector<std::string> ControlRecordFields(const CONTROL& control);

// The stored child lines of a label or a list (none for the other kinds).
std::vector<std::string> ControlChildLines(const CONTROL& control);

// Writes the control into its node (record text, and the child lines of a label or list).
// A node that already reads the same is left alone; returns whether the node changed.
bool WriteBack(CONTROL& control);

} // namespace quillane
