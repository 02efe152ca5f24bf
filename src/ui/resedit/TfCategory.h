#pragma once

#include "core/resedit/CategoryDesigner.h"
#include "ui/resedit/PictureResourceWindow.h"

namespace quillane::ui {

// The category designer window: the device's category dialog.
class TfCategory : public PictureResourceWindow {
    Q_OBJECT
public:
    TfCategory(Project& project, ProjectNode& node, ElementInspector* inspector,
               WindowPositionStore* positions, QWidget* parent = nullptr);

    CategoryDesigner& designer() const { return static_cast<CategoryDesigner&>(pictureDesigner()); }
};

} // namespace quillane::ui
