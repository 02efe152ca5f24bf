/*
 * Shows the lines returned by a check that the caller supplies. refresh runs the check on the
 * calling thread and replaces the whole report with the result. The constructor does not run it,
 * so the report stays empty until the owner calls refresh or the user presses Check Again.
 */
#include "ui/pipeline/TfToolChain.h"

#include "ui/shell/Text.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillane::ui {

// check must hold a function: refresh calls it without a test, and an empty std::function throws.
TfToolChain::TfToolChain(Check check, QWidget* parent) : QDialog(parent), check_(std::move(check)) {
    setObjectName("fToolChain");
    setWindowTitle("Check Tool Chain");

    mReport_ = new QPlainTextEdit(this);
    mReport_->setObjectName("mReport");
    mReport_->setReadOnly(true);
    bAgain_ = new QPushButton("Check &Again", this);
    bAgain_->setObjectName("bAgain");
    auto* bOK = new QPushButton("&OK", this);
    bOK->setObjectName("bOK");
    bOK->setDefault(true);
    connect(bAgain_, &QPushButton::clicked, this, &TfToolChain::refresh);
    connect(bOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bAgain_);
    buttons->addStretch();
    buttons->addWidget(bOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mReport_);
    layout->addLayout(buttons);
    resize(720, 480);
}

void TfToolChain::refresh() {
    // The tools answer within moments; one that hangs holds the check until its time-out.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<std::string> lines = check_();
    QApplication::restoreOverrideCursor();
    // Each line is decoded from the system's encoding, as tool output is in the Output window.
    QStringList text;
    for (const std::string& line : lines)
        text.append(SystemTextToQString(line));
    mReport_->setPlainText(text.join('\n'));
}

} // namespace quillane::ui
