#pragma once

#include "core/resedit/StringEditor.h"
#include "ui/resedit/PictureResourceWindow.h"

namespace quillane::ui {

// The string editor window: the device's "Tips" dialog with the string.
class TfString : public PictureResourceWindow {
    Q_OBJECT
public:
    TfString(Project& project, ProjectNode& node, ElementInspector* inspector,
             WindowPositionStore* positions, QWidget* parent = nullptr);

    StringEditor& editor() const { return static_cast<StringEditor&>(pictureDesigner()); }
};

} // namespace quillane::ui
