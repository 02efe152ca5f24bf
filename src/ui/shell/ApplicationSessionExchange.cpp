// Resource export and import, and the template manager.
#include "core/designer/DisplayFromSettings.h"
#include "core/project/TemplateDirectory.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"
#include "core/shell/WindowPositions.h"
#include "ui/designer/QtPictureLoader.h"
#include "ui/designer/TfFormPreview.h"
#include "ui/project/TfProject.h"
#include "ui/project/TfTemplate.h"
#include "ui/shell/ApplicationSession.h"
#include "ui/shell/Text.h"
#include "ui/shell/TfMain.h"

#include <filesystem>

namespace quillane::ui {

namespace fs = std::filesystem;

// Builds the template window, ties its import, export and preview to the session, and routes the
// menu command here. main_, project_ and pictures_ must already exist, because their pointers
// serve as parents, signal ends and handler targets. The handlers capture the session itself, so
// it must outlive the windows that call them.
void ApplicationSession::wireExchange() {
    // The folder goes in as a function, so it is worked out and prepared when the window asks for
    // it, not during wiring.
    templates_ = new TfTemplate(
        project(), [this] { return templateDirectory(); }, main_.get());
    templates_->setOptions(&settings_.options);
    templates_->setPositionStore(&positions_);
    // An unset placeholder_ becomes a null pointer; otherwise the preview points into the
    // session's own value.
    auto* preview = new TfFormPreview(
        pictures_.get(), placeholder_ ? &*placeholder_ : nullptr,
        [this] { return project().directory; }, templates_);
    templates_->setPreviewHook({.show =
                                    [this, preview](const ProjectNode& resource, QPoint topLeft) {
                                        // The display settings are read at each show, so a changed
                                        // setting reaches the next preview. Content and place are
                                        // set before show(), so the window doesn't appear with the
                                        // previous resource or at its old spot.
                                        preview->setDisplay(
                                            PaintDisplayFromSettings(settings_.display));
                                        preview->showPreview(resource, templateDirectory());
                                        preview->placeBeside(topLeft);
                                        preview->show();
                                    },
                                .hide = [preview] { preview->hide(); },
                                .visible = [preview] { return preview->isVisible(); }});
    QObject::connect(templates_, &TfTemplate::resourceImported, project_,
                     [this](ProjectNode* node) { project_->showImportedResource(*node); });
    QObject::connect(
        project_, &TfProject::exportResourceRequested, main_.get(),
        [this](ProjectNode* node, bool asTemplate) { exportResource(*node, asTemplate); });
    QObject::connect(project_, &TfProject::importResourceRequested, main_.get(),
                     [this] { importResource(); });
    QObject::connect(project_, &TfProject::templateManagerRequested, main_.get(),
                     [this] { showTemplateManager(); });
    main_->setCommandHandler(MainCommand::CreateFromTemplate,
                             [this](int) { showTemplateManager(); });
}

// Each call prepares the folder again. A failure only raises a warning: the path is still
// returned, so callers get a folder that may not be usable.
std::string ApplicationSession::templateDirectory() {
    const fs::path directory = TemplateDirectoryFor(ini_.path());
    const fs::path shipped = fs::path(PathFromQString(programDirectory_)) / "data" / "Template";
    if (const std::error_code error = PrepareTemplateDirectory(directory, shipped))
        ReportMessage(MessageWarning,
                      Format("{Template folder}\n\n\t- {%s} could not be made ready: %s.",
                             directory.string().c_str(), error.message().c_str()));
    return directory.string();
}

void ApplicationSession::exportResource(const ProjectNode& node, bool asTemplate) {
    // Only a template export needs the template folder, so a plain export doesn't prepare it or
    // risk its warning.
    if (asTemplate)
        exportDirectories_.templates = templateDirectory();
    ExportResource(*session_, node, asTemplate, exportDirectories_);
}

void ApplicationSession::importResource() {
    // A null node means nothing was imported, and the tree is left alone.
    if (ProjectNode* node = ImportChosenResource(*session_, settings_.options.importId))
        project_->showImportedResource(*node);
}

void ApplicationSession::showTemplateManager() {
    // The project tree and the main menu both arrive here, so this one test covers both.
    if (!project().projectOpen) {
        ReportMessage(MessageError, "Project must be open");
        return;
    }
    // show() does nothing for a window already visible; raising and activating bring it forward
    // from behind others.
    templates_->show();
    templates_->raise();
    templates_->activateWindow();
}

} // namespace quillane::ui
