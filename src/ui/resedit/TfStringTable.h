#pragma once

#include "ui/resedit/SmallResourceWindow.h"

namespace quillane::ui {

// The string table window: the table's strings one a line in the memo.
class TfStringTable : public SmallResourceWindow {
public:
    // `idEditable` is false while the option that keeps users from editing IDs is on.
    TfStringTable(Project& project, ProjectNode& node, bool idEditable, QWidget* parent = nullptr)
        : SmallResourceWindow(SmallResourceKind::StringTable, "fStringTable", project, node,
                              idEditable, parent) {}
};

} // namespace quillane::ui
