#pragma once

#include "core/shell/Messages.h"

#include <memory>

class QWidget;

namespace quillane::ui {

class TfMess;

// Sends every message of the system to the message dialog; install it with
// SetMessageReporter once the application object exists.
class DialogMessageReporter : public MessageReporter {
public:
    explicit DialogMessageReporter(QWidget* parent = nullptr);
    ~DialogMessageReporter() override;

    int report(int kind, const std::string& text) override;
    void plain(const std::string& text) override;

    TfMess& dialog() { return *fMess_; }
    bool nextTimeChecked() const { return nextTimeChecked_; }

private:
    std::unique_ptr<TfMess> fMess_;
    bool nextTimeChecked_ = false;
};

} // namespace quillane::ui
