// The resource windows the project tree opens, by section.
#include "core/project/Sections.h"
#include "ui/designer/QtPictureLoader.h"
#include "ui/project/TfProject.h"
#include "ui/resedit/TfHead.h"
#include "ui/shell/ApplicationSession.h"

namespace quillane::ui {

void ApplicationSession::registerResourceWindows() {
    // The header window keeps no position section: it always opens at the top of the
    // client area, right of the project window.
    registerResourceWindow(SectionApplication, "", [this](ProjectNode& node) -> QWidget* {
        auto* head = new TfHead(project(), node, pictures_.get(), settings_.options);
        QObject::connect(head, &TfHead::headerWritten, project_, &TfProject::reloadTree);
        return head;
    });
}

} // namespace quillane::ui
