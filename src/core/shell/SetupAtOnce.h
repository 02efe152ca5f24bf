#pragma once

#include "core/shell/Settings.h"

namespace quillane {

// The values of the options dialog that take effect before Apply: the editor parameters
// (font, insert mode, indenting, line ends, tab size, element colours and styles) and the
// colour display. `running` takes them from `edited` and keeps every other value.
void TakeAtOnceValues(Settings& running, const Settings& edited);

} // namespace quillane
