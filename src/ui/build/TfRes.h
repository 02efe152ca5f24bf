#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace quillane::ui {

// The Output window: the progress lines and everything the tools print.
class TfRes : public QWidget {
    Q_OBJECT
public:
    explicit TfRes(QWidget* parent = nullptr);

    void appendLine(const std::string& line);
    void clear();
    // The text as lines, as the error parser reads it.
    std::vector<std::string> lines() const;
    void setOutputFont(const QString& family, int pointSize);
    QPlainTextEdit* text() const { return mOut_; }

signals:
    // Shift+Esc in the text area.
    void runDialogRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* mOut_;
};

} // namespace quillane::ui
