#pragma once

#include "ui/resedit/SmallResourceWindow.h"

namespace quillane::ui {

// The data window: the resource type and the file its data come from, chosen with "..." and
// checked on OK.
class TfData : public SmallResourceWindow {
public:
    // `idEditable` is false while the option that keeps users from editing IDs is on.
    TfData(Project& project, ProjectNode& node, bool idEditable, QWidget* parent = nullptr)
        : SmallResourceWindow(SmallResourceKind::Data, "fData", project, node, idEditable, parent) {
    }

    // How "..." asks for the file: the file dialog, or a stand-in in tests.
    using SmallResourceWindow::setFileChooser;
};

} // namespace quillane::ui
