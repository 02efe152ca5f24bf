#pragma once

#include "ui/resedit/SmallResourceWindow.h"

namespace quillane::ui {

// The hex window: the resource type and its data as PilRC hex lines in the memo, checked on OK.
class TfHex : public SmallResourceWindow {
public:
    // `idEditable` is false while the option that keeps users from editing IDs is on.
    TfHex(Project& project, ProjectNode& node, bool idEditable, QWidget* parent = nullptr)
        : SmallResourceWindow(SmallResourceKind::Hex, "fHex", project, node, idEditable, parent) {}
};

} // namespace quillane::ui
