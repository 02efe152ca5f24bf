#pragma once

#include "ui/resedit/SmallResourceWindow.h"

namespace quillane::ui {

// The integer window: one integer value, checked on OK.
class TfInteger : public SmallResourceWindow {
public:
    // `idEditable` is false while the option that keeps users from editing IDs is on.
    TfInteger(Project& project, ProjectNode& node, bool idEditable, QWidget* parent = nullptr)
        : SmallResourceWindow(SmallResourceKind::Integer, "fInteger", project, node, idEditable,
                              parent) {}
};

} // namespace quillane::ui
