#pragma once

#include "core/resedit/AlertDesigner.h"
#include "ui/resedit/PictureResourceWindow.h"

namespace quillane::ui {

// The alert designer window: the alert as the device shows it.
class TfAlert : public PictureResourceWindow {
    Q_OBJECT
public:
    TfAlert(Project& project, ProjectNode& node, ElementInspector* inspector,
            WindowPositionStore* positions, QWidget* parent = nullptr);

    AlertDesigner& designer() const { return static_cast<AlertDesigner&>(pictureDesigner()); }
};

} // namespace quillane::ui
