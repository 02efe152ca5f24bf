/*
 * Starts a command as soon as the dialog is built and copies its merged output into a read-only
 * text area. From then on process signals drive it: output is appended as it arrives, and the end
 * of the process or a failed start changes the status label. The destructor cuts those signals
 * before it kills a command that still runs.
 */
#include "ui/pipeline/ConsoleOutputDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillane::ui {

ConsoleOutputDialog::ConsoleOutputDialog(const QStringList& words, const QString& directory,
                                         QWidget* parent)
    : QDialog(parent), output_(new QPlainTextEdit), state_(new QLabel("Running...")),
      close_(new QPushButton("&Close")) {
    setWindowTitle(words.join(' '));
    output_->setReadOnly(true);
    output_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(close_, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(output_);
    layout->addWidget(state_);
    layout->addWidget(buttons);
    resize(600, 360);

    process_.setProcessChannelMode(QProcess::MergedChannels);
    // A command that reads its input gets end of file at once instead of waiting for an answer the
    // dialog cannot give.
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.setWorkingDirectory(directory);
    connect(&process_, &QProcess::readyRead, this, &ConsoleOutputDialog::readOutput);
    connect(&process_, &QProcess::finished, this, &ConsoleOutputDialog::finished);
    connect(&process_, &QProcess::errorOccurred, this, &ConsoleOutputDialog::failed);
    // Started after the connections, so that an early failure still reaches the label. The list
    // must hold at least the program: "make", "all" runs make with the argument all.
    process_.start(words.front(), words.mid(1));
}

ConsoleOutputDialog::~ConsoleOutputDialog() {
    // Killing the process would otherwise call slots of a dialog that is being destroyed.
    process_.disconnect(this);
    if (commandRunning()) {
        process_.kill();
        process_.waitForFinished();
    }
}

QString ConsoleOutputDialog::outputText() const {
    return output_->toPlainText();
}

void ConsoleOutputDialog::readOutput() {
    // insertPlainText writes at the cursor, which the user may have moved by clicking in the text.
    output_->moveCursor(QTextCursor::End);
    output_->insertPlainText(QString::fromLocal8Bit(process_.readAll()));
}

void ConsoleOutputDialog::finished(int exitCode, QProcess::ExitStatus status) {
    readOutput();
    state_->setText(status == QProcess::NormalExit
                        ? QString("Finished with exit code %1.").arg(exitCode)
                        : QString("The command crashed."));
}

void ConsoleOutputDialog::failed(QProcess::ProcessError error) {
    // A crash is reported here too, but finished sets the label for it.
    if (error == QProcess::FailedToStart)
        state_->setText("Could not start: " + process_.errorString());
}

} // namespace quillane::ui
