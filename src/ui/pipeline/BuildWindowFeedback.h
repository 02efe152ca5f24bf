#pragma once

#include "core/pipeline/BuildHost.h"

#include <functional>
#include <string>

class QWidget;

namespace quillane::ui {

class TfMain;
class TfRes;

// The window state around a build: the main window's Stop button and busy look, and the
// Output window, which a build shows and afterwards puts back as it was.
class BuildWindowFeedback : public BuildFeedback {
public:
    using FinishedHandler =
        std::function<void(bool noErrors, const std::string& script, const std::string& header)>;

    explicit BuildWindowFeedback(TfRes& output) : output_(output) {}

    void setMainWindow(TfMain* main) { main_ = main; }
    // The editor window's part of the end of a build.
    void setFinishedHandler(FinishedHandler handler) { finished_ = std::move(handler); }

    void setStopEnabled(bool enabled) override;
    void setBusy(bool busy) override;
    OutputState unminimiseOutput() override;
    void restoreOutput(OutputState state) override;
    void beep() override;
    void buildFinished(bool noErrors, const std::string& scriptPath,
                       const std::string& headerPath) override;

private:
    // The Output window's frame: its MDI child window, or itself when it stands alone.
    QWidget& frame() const;

    TfRes& output_;
    TfMain* main_ = nullptr;
    FinishedHandler finished_;
};

} // namespace quillane::ui
