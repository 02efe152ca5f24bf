// The resource windows the project tree opens, by section.
#include "core/project/Sections.h"
#include "core/shell/WindowPositions.h"
#include "ui/project/PropertyInspector.h"
#include "ui/project/TfProject.h"
#include "ui/resedit/TfAlert.h"
#include "ui/shell/ApplicationSession.h"

namespace quillane::ui {

void ApplicationSession::registerResourceWindows() {
    registerResourceWindow(SectionAlerts, AlertPositionSection, [this](ProjectNode& node) {
        auto* window = new TfAlert;
        window->setPositionStore(&positions_);
        window->setInspector(project_->inspector());
        QObject::connect(window, &TfAlert::alertNodesReplaced, project_, &TfProject::reloadTree);
        window->open(project(), node);
        return static_cast<QWidget*>(window);
    });
}

} // namespace quillane::ui
