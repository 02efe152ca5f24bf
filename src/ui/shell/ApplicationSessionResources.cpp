// The resource windows the project tree opens, by section.
#include "core/project/Sections.h"
#include "core/shell/WindowPositions.h"
#include "ui/project/PropertyInspector.h"
#include "ui/project/TfProject.h"
#include "ui/resedit/TfCategory.h"
#include "ui/shell/ApplicationSession.h"

namespace quillane::ui {

void ApplicationSession::registerResourceWindows() {
    registerResourceWindow(
        SectionCategories, CategoryPositionSection, [this](ProjectNode& node) -> QWidget* {
            auto* window = new TfCategory(project(), node, project_->inspector(), &positions_);
            QObject::connect(window, &TfCategory::categoryChanged, project_,
                             &TfProject::reloadTree);
            return window;
        });
}

} // namespace quillane::ui
