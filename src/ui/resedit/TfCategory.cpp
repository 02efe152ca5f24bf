/*
 * Builds the category window by passing start() a CategoryDesigner made with a default
 * PaintDisplay and the base's host(), plus the inspector.
 */
#include "ui/resedit/TfCategory.h"

namespace quillane::ui {

TfCategory::TfCategory(Project& project, ProjectNode& node, ElementInspector* inspector,
                       WindowPositionStore* positions, QWidget* parent)
    : PictureResourceWindow("fCategory", CategoryPositionSection, positions, parent) {
    start(std::make_unique<CategoryDesigner>(project, node, PaintDisplay{}, host()), inspector);
}

} // namespace quillane::ui
