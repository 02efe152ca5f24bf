#pragma once

#include <QDialog>

class QLineEdit;

namespace quillane::ui {

// The Run dialog: one command line for the pipe. The field keeps its text between uses.
class TfCommand : public QDialog {
    Q_OBJECT
public:
    explicit TfCommand(QWidget* parent = nullptr);

    // The command to run, or empty when the dialog was cancelled or the field left empty.
    std::string askCommand();
    QLineEdit* commandField() const { return eCommand_; }

private:
    QLineEdit* eCommand_;
};

} // namespace quillane::ui
