#pragma once

#include "core/pipeline/Builder.h"
#include "core/pipeline/ResourceScriptGenerator.h"
#include "ui/pipeline/BuildErrorList.h"
#include "ui/pipeline/BuildWindowFeedback.h"
#include "ui/pipeline/ConsoleWindowRunner.h"
#include "ui/pipeline/QtClock.h"
#include "ui/pipeline/QtEventPump.h"
#include "ui/pipeline/QtProcessRunner.h"

#include <functional>
#include <memory>

class QWidget;

namespace quillane::ui {

class TfCommand;
class TfMain;
class TfRes;

// Saving before a build, done by whoever owns the editor pages and the project file.
class CallbackSaver : public ProjectSaver {
public:
    std::function<void()> savePages;
    std::function<void()> saveProjectFile;

    void saveModifiedPages() override {
        if (savePages)
            savePages();
    }
    void saveProject() override {
        if (saveProjectFile)
            saveProjectFile();
    }
};

// The build commands of the windows: the core Builder with every service it talks to
// carried out by the main window, the Output window and Qt's process class.
class BuildController {
public:
    // The build's entries go to `errorView`, the editor window's panel, when one is given,
    // otherwise to a list of the controller's own.
    BuildController(Project& project, const Settings& settings, TfRes& output,
                    QWidget* dialogParent = nullptr, ErrorView* errorView = nullptr);
    ~BuildController();

    // Gives the main window's build, Stop and clean commands to this controller.
    void attach(TfMain& main);

    void setSaveHandlers(std::function<void()> savePages, std::function<void()> saveProject);
    void setFinishedHandler(BuildWindowFeedback::FinishedHandler handler) {
        feedback_.setFinishedHandler(std::move(handler));
    }
    BuildErrorList& errors() { return errors_; }
    Builder& builder() { return *builder_; }

    void buildProject(int mode) { builder_->buildProject(mode); }
    void stop();
    // Shift+Esc in the Output window.
    void showRunDialog();
    void showCleanDialog();

private:
    Project& project_;
    TfRes& output_;
    QWidget* dialogParent_;
    TfMain* main_ = nullptr;
    QtEventPump events_;
    QtProcessLauncher launcher_;
    QtClock clock_;
    ResourceScriptGenerator generator_;
    CallbackSaver saver_;
    BuildWindowFeedback feedback_;
    BuildErrorList errors_;
    ConsoleWindowRunner console_;
    std::unique_ptr<Builder> builder_;
    std::unique_ptr<TfCommand> runDialog_;
};

} // namespace quillane::ui
