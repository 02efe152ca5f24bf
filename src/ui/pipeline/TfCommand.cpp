/*
 * Asks for one command line in a modal dialog. The line edit lives as long as the dialog object,
 * so each askCommand starts with the text left by the one before.
 */
#include "ui/pipeline/TfCommand.h"

#include "ui/shell/Text.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillane::ui {

TfCommand::TfCommand(QWidget* parent) : QDialog(parent), eCommand_(new QLineEdit) {
    setObjectName("fCommand");
    setWindowTitle("Run...");
    eCommand_->setObjectName("eCommand");
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("bOK");
    ok->setDefault(true);
    buttons->addButton("&Cancel", QDialogButtonBox::RejectRole)->setObjectName("bCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Execute comand"));
    layout->addWidget(eCommand_);
    layout->addWidget(buttons);
    setMinimumWidth(400);
}

std::string TfCommand::askCommand() {
    // The old text is selected, so typing replaces it and Enter accepts it again.
    eCommand_->selectAll();
    eCommand_->setFocus();
    // Escape and closing the window count as cancelling too. What was typed then still stays in
    // the field.
    if (exec() != QDialog::Accepted)
        return {};
    return PathFromQString(eCommand_->text());
}

} // namespace quillane::ui
