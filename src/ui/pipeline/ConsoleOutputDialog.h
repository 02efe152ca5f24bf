#pragma once

#include <QDialog>
#include <QProcess>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quillane::ui {

// Runs a command and shows what it prints until the user closes the dialog: the console
// of an extern command on a desktop without a terminal emulator. Closing it ends a command
// that still runs.
class ConsoleOutputDialog : public QDialog {
    Q_OBJECT
public:
    ConsoleOutputDialog(const QStringList& words, const QString& directory,
                        QWidget* parent = nullptr);
    ~ConsoleOutputDialog() override;

    QString outputText() const;
    bool commandRunning() const { return process_.state() != QProcess::NotRunning; }

private:
    void readOutput();
    void finished(int exitCode, QProcess::ExitStatus status);
    void failed(QProcess::ProcessError error);

    QProcess process_;
    QPlainTextEdit* output_;
    QLabel* state_;
    QPushButton* close_;
};

} // namespace quillane::ui
