/*
 * Connects the build, stop, run and clean commands of the windows to the core builder. The
 * constructor assembles the services the builder works with; attach() then adds the main window,
 * without which the stop button and busy look are left alone. Commands from the main window and
 * the Output window end up here and are passed to the builder or to a dialog.
 */
#include "ui/pipeline/BuildController.h"

#include "ui/pipeline/TfCommand.h"
#include "ui/pipeline/TfDelete.h"
#include "ui/pipeline/TfRes.h"
#include "ui/shell/TfMain.h"

namespace quillane::ui {

// Members are initialised in declaration order: clock_ must stay ahead of generator_, and the
// services ahead of builder_, which is handed them and is destroyed before them.
BuildController::BuildController(Project& project, const Settings& settings, TfRes& output,
                                 QWidget* dialogParent, ErrorView* errorView)
    : project_(project), output_(output), dialogParent_(dialogParent),
      generator_(project, settings, clock_), feedback_(output),
      errors_([&project] { return project.directory; }), console_(dialogParent),
      builder_(std::make_unique<Builder>(
          project, settings,
          BuildServices{output, events_, launcher_, generator_, saver_, feedback_,
                        errorView ? *errorView : errors_, console_})) {
    QObject::connect(&output, &TfRes::runDialogRequested, &output, [this] { showRunDialog(); });
}

// Defined here because the header just declares TfCommand, and unique_ptr needs the complete type
// to delete it.
BuildController::~BuildController() = default;

void BuildController::attach(TfMain& main) {
    main_ = &main;
    feedback_.setMainWindow(&main);
    main.setCommandHandler(MainCommand::BuildProject, [this](int mode) { buildProject(mode); });
    main.setCommandHandler(MainCommand::StopPipe, [this](int) { stop(); });
    main.setCommandHandler(MainCommand::CleanProject, [this](int) { showCleanDialog(); });
}

void BuildController::setSaveHandlers(std::function<void()> savePages,
                                      std::function<void()> saveProject) {
    saver_.savePages = std::move(savePages);
    saver_.saveProjectFile = std::move(saveProject);
}

// While the builder still reports running, the main window's button is not touched here.
void BuildController::stop() {
    builder_->stop();
    // After the second Stop has ended the children left running, nothing is left to stop.
    if (!builder_->running() && main_)
        main_->setPipeRunning(builder_->hasAbandonedChildren());
}

void BuildController::showRunDialog() {
    // Created on first use and kept for later calls; an empty answer runs nothing.
    if (!runDialog_)
        runDialog_ = std::make_unique<TfCommand>(dialogParent_);
    const std::string command = runDialog_->askCommand();
    if (!command.empty())
        builder_->runCommand(command);
}

void BuildController::showCleanDialog() {
    if (!project_.projectOpen)
        return;
    TfDelete dialog(project_, dialogParent_);
    dialog.exec();
}

} // namespace quillane::ui
