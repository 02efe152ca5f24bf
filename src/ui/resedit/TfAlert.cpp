/*
 * Builds the alert window by creating an AlertDesigner on the base's host() and passing it to
 * start() with the inspector.
 */
#include "ui/resedit/TfAlert.h"

namespace quillane::ui {

TfAlert::TfAlert(Project& project, ProjectNode& node, ElementInspector* inspector,
                 WindowPositionStore* positions, QWidget* parent)
    : PictureResourceWindow("fAlert", AlertPositionSection, positions, parent) {
    start(std::make_unique<AlertDesigner>(project, node, host()), inspector);
}

} // namespace quillane::ui
