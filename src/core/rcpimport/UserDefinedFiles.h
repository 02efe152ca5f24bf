#pragma once

#include "core/rcpimport/ProjectBuilder.h"

#include <set>
#include <string>

namespace quillane {

// UserDefined.rcp: what the project cannot hold, in the script's order and with the
// conditionals around it, so that it compiles as it did; UserDefined.h: the header's
// symbols no object of the project defines. `claimed` are the symbols that became object
// identifiers, which the generated header defines. Each copied part goes into the report.
void WriteUserDefinedFiles(const ParsedScript& script, const std::set<std::string>& claimed,
                           ImportedProject& result);

} // namespace quillane
