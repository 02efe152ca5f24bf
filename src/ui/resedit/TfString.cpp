/*
 * Starts the string window in two steps: the base is constructed with its position section, then
 * given a StringEditor for the node.
 */
#include "ui/resedit/TfString.h"

namespace quillane::ui {

TfString::TfString(Project& project, ProjectNode& node, ElementInspector* inspector,
                   WindowPositionStore* positions, QWidget* parent)
    : PictureResourceWindow("fString", StringPositionSection, positions, parent) {
    start(std::make_unique<StringEditor>(project, node, host()), inspector);
}

} // namespace quillane::ui
