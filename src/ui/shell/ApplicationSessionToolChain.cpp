// The tool-chain check of the IDE: at the first start and from the Tools menu.
#include "core/pipeline/FirstStart.h"
#include "core/pipeline/ToolChainCheck.h"
#include "core/pipeline/ToolSearch.h"
#include "ui/pipeline/QtProcessRunner.h"
#include "ui/pipeline/TfRes.h"
#include "ui/pipeline/TfToolChain.h"
#include "ui/shell/ApplicationSession.h"
#include "ui/shell/Text.h"
#include "ui/shell/TfMain.h"

namespace quillane::ui {

bool ApplicationSession::prepareSettingsFile(const std::filesystem::path& data) {
    QtProcessLauncher launcher;
    const PreparedSettings prepared = PrepareSettings(ini_, data, launcher, CurrentSearchPath());
    if (prepared.toolChain)
        firstStartNote_ = prepared.toolChain->note;
    return prepared.existed;
}

// The Output window keeps the note until the first build; the status bar shows it at once,
// as the first start's layout minimises the Output window.
void ApplicationSession::showFirstStartNote() {
    if (firstStartNote_.empty())
        return;
    output_->appendLine(firstStartNote_);
    main_->setStatusMessage(SystemTextToQString(firstStartNote_));
}

void ApplicationSession::checkToolChain() {
    TfToolChain dialog(
        [this] {
            QtProcessLauncher launcher;
            return ToolChainReportLines(
                CheckToolChain(launcher, {settings_.path, CurrentSearchPath()}));
        },
        main_.get());
    dialog.refresh();
    dialog.exec();
}

} // namespace quillane::ui
