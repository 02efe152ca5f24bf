/*
 * Carries the builder's requests over to the main window and the Output window. A build calls
 * unminimiseOutput() first and hands the state it returned to restoreOutput() afterwards. Calls
 * that need the main window do nothing until one is set.
 */
#include "ui/pipeline/BuildWindowFeedback.h"

#include "ui/pipeline/TfRes.h"
#include "ui/shell/TfMain.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace quillane::ui {

// Minimising and maximising apply to the MDI frame, not to the widget inside it. With no parent
// the cast yields null and the window itself is used.
QWidget& BuildWindowFeedback::frame() const {
    if (auto* child = qobject_cast<QMdiSubWindow*>(output_.parentWidget()))
        return *child;
    return output_;
}

void BuildWindowFeedback::setStopEnabled(bool enabled) {
    if (main_)
        main_->setPipeRunning(enabled);
}

void BuildWindowFeedback::setBusy(bool busy) {
    if (!main_)
        return;
    if (busy)
        main_->SetBusy();
    else
        main_->SetIdle();
}

BuildFeedback::OutputState BuildWindowFeedback::unminimiseOutput() {
    QWidget& window = frame();
    // Returns the state from before the call: a minimised window is shown normally yet reported as
    // Minimised, so that it can be minimised again.
    if (window.isMinimized()) {
        window.showNormal();
        return OutputState::Minimised;
    }
    return window.isMaximized() ? OutputState::Maximised : OutputState::Normal;
}

void BuildWindowFeedback::restoreOutput(OutputState state) {
    QWidget& window = frame();
    switch (state) {
    case OutputState::Minimised:
        window.showMinimized();
        break;
    case OutputState::Maximised:
        window.showMaximized();
        break;
    // Nothing to undo, since unminimiseOutput() leaves a normal window as it is.
    case OutputState::Normal:
        break;
    }
}

void BuildWindowFeedback::beep() {
    QApplication::beep();
}

void BuildWindowFeedback::buildFinished(bool noErrors, const std::string& scriptPath,
                                        const std::string& headerPath) {
    if (finished_)
        finished_(noErrors, scriptPath, headerPath);
}

} // namespace quillane::ui
