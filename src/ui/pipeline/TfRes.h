#pragma once

#include "core/pipeline/OutputSink.h"

#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

class QPlainTextEdit;
class QTimer;

namespace quillane::ui {

// The Output window: the progress lines and everything the tools print.
class TfRes : public QWidget, public OutputSink {
    Q_OBJECT
public:
    explicit TfRes(QWidget* parent = nullptr);

    // Lines are shown at the next turn of the event loop, many at a time: one insertion
    // per line would make a tool's long output take far longer to show than to produce.
    void appendLine(const std::string& line) override;
    void appendWarning(const std::string& line) override { appendLine(line); }
    void clear() override;
    // The text as lines, as the error parser reads it.
    std::vector<std::string> lines() const override;
    // Shows the lines still waiting.
    void flush() const;
    void setOutputFont(const QString& family, int pointSize);
    QPlainTextEdit* text() const { return mOut_; }

signals:
    // Shift+Esc in the text area.
    void runDialogRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* mOut_;
    QTimer* flushTimer_;
    mutable QStringList pending_;
    mutable bool hasLines_ = false;
};

} // namespace quillane::ui
