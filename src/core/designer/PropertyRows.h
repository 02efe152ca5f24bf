#pragma once

#include "core/designer/Control.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillane {

// How a property row shows, takes and cycles its value.
enum class RowKind {
    Text,
    Identifier,
    Integer,
    Id,
    YesNo,
    Font,
    Frame,
    AlertType,
    BitmapType,
    Compression,
    Link,
    Lines,
    Picture,
    Transparency,
};

// Where a link row takes its choices from.
enum class LinkSource {
    None,
    Menus,
    Strings,
    Bitmaps,
    Buttons, // the records of the current form
    Lists,   // the records of the current form
};

enum class CellButton {
    None,
    DropDown,
    Dialog, // "..."
};

// One of the four pictures of a bitmap.
struct PictureSlot {
    std::size_t index = 0;
};

using PropertyTarget =
    std::variant<std::string CONTROL::*, int CONTROL::*, bool CONTROL::*, PictureSlot>;

struct PropertyRowInfo {
    std::string_view caption;
    RowKind kind = RowKind::Text;
    PropertyTarget target;
    LinkSource link = LinkSource::None;
};

// The rows of an element kind (ControlKind or ElementKind), in order; none for other codes.
const std::vector<PropertyRowInfo>& PropertyRowsOf(int elementKind);

CellButton CellButtonOf(RowKind kind);
// A stored change of this row renames or renumbers the element: the ID header is stale.
bool ChangesIds(RowKind kind);

// Numeric targets (int and bool members); a text target reads as 0.
int NumberOf(const CONTROL& element, const PropertyTarget& target);
void SetNumber(CONTROL& element, const PropertyTarget& target, int value);
// Text targets (string members and pictures); a numeric target reads as empty.
const std::string& TextOf(const CONTROL& element, const PropertyTarget& target);
void SetText(CONTROL& element, const PropertyTarget& target, std::string value);

} // namespace quillane
