#pragma once

#include "core/designer/PropertyRows.h"
#include "core/project/FontList.h"
#include "core/project/LinkTable.h"

#include <optional>
#include <string>
#include <vector>

namespace quillane {

// One entry of a row's drop-down: what the list shows, what the cell then shows, and the
// value stored for it.
struct PropertyChoice {
    std::string label;
    std::string cellText;
    int value = 0;
};

// The drop-down of a yes/no, font, value-list or link row; empty for the other kinds.
std::vector<PropertyChoice> ChoicesOf(RowKind kind, const FontList& fonts, const LinkTable& links);

// The choice that shows `value`: links take the last match (their "(None)" is last), the
// other lists the first.
std::optional<std::size_t> ChoiceOfValue(RowKind kind, const std::vector<PropertyChoice>& choices,
                                         int value);
std::optional<std::size_t> ChoiceOfCellText(const std::vector<PropertyChoice>& choices,
                                            std::string_view cellText);

} // namespace quillane
