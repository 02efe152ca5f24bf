/*
 * Creates the setup dialog on first request and returns the same one afterwards. The dialog
 * reaches the session only through the functions given here, which read the current settings,
 * reload them or apply some at once.
 */
#include "core/pipeline/CommandPreviews.h"
#include "core/shell/Messages.h"
#include "core/shell/SetupAtOnce.h"
#include "ui/editor/TfCode.h"
#include "ui/shell/ApplicationSession.h"
#include "ui/shell/SetupPlatformDialogs.h"
#include "ui/shell/TfMain.h"
#include "ui/shell/TfSetup.h"

namespace quillane::ui {

TfSetup& ApplicationSession::setupDialog() {
    if (setup_)
        return *setup_;
    SetupContext context;
    context.file = &ini_;
    context.dialogs = PlatformSetupDialogs(main_.get());
    // Evaluated at each call, so the previews follow the project open at that time.
    context.previewProject = [this] { return PreviewProjectOf(project()); };

    SetupServices services;
    services.current = [this]() -> const Settings& { return settings_; };
    // Gives the values to the main window, the designers, the editor pages and the build.
    services.loadSettings = [this] { loadSettings(); };
    services.applyAtOnce = [this](const Settings& edited) {
        // settings_ takes the values first, because the editor is then given settings_ and not the
        // edited copy.
        TakeAtOnceValues(settings_, edited);
        code_->applySettings(settings_);
        applyDesignerSettings();
    };
    services.hidden = [this] { code_->cPageChange(); };
    services.report = [](const std::string& text) { ShowPlainMessage(text); };
    setup_ = new TfSetup(std::move(context), std::move(services), main_.get());
    return *setup_;
}

} // namespace quillane::ui
