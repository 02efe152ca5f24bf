#pragma once

#include <QString>
#include <string_view>

namespace quillane::ui {

// A dialog filter of the form "Name|*.ext|Name2|*.x" in the file dialog's own form.
QString DialogFilter(std::string_view filter);

} // namespace quillane::ui
