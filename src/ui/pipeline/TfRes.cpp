/*
 * Collects output lines and shows them in batches. appendLine only queues a line in pending_ and
 * starts a timer; flush inserts the whole queue at once and scrolls to the end. lines flushes
 * first, so its reader also gets what was still queued, while clear drops the queue along with the
 * shown text.
 */
#include "ui/pipeline/TfRes.h"

#include "ui/shell/Text.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace quillane::ui {

TfRes::TfRes(QWidget* parent)
    : QWidget(parent), mOut_(new QPlainTextEdit), flushTimer_(new QTimer(this)) {
    setObjectName("fRes");
    setWindowTitle("Output");
    mOut_->setObjectName("mOut");
    mOut_->setLineWrapMode(QPlainTextEdit::NoWrap);
    mOut_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tool output is not an edit to undo, and recording it would double its cost.
    mOut_->setUndoRedoEnabled(false);
    mOut_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mOut_);
    setOutputFont("Verdana", 8);
    flushTimer_->setSingleShot(true);
    // A zero interval fires once the event loop has dealt with waiting events, so lines appended
    // in one go share a flush.
    flushTimer_->setInterval(0);
    connect(flushTimer_, &QTimer::timeout, this, &TfRes::flush);
}

// Tool output, such as gcc's quotation marks, is in the system's encoding.
void TfRes::appendLine(const std::string& line) {
    pending_.append(SystemTextToQString(line));
    if (!flushTimer_->isActive())
        flushTimer_->start();
}

void TfRes::flush() const {
    flushTimer_->stop();
    if (pending_.isEmpty())
        return;
    // Appending starts a new line unless the area is still empty, as a new paragraph would.
    QString block = pending_.join('\n');
    // An area holding one empty line also counts as empty, hence hasLines_. An empty line flushed
    // first and "a" flushed later give "\na", two lines, where the document test alone would give
    // one.
    if (hasLines_ || !mOut_->document()->isEmpty())
        block.prepend('\n');
    pending_.clear();
    hasLines_ = true;
    // A cursor of its own keeps the insertion from replacing text the user has selected.
    QTextCursor end(mOut_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(block);
    mOut_->verticalScrollBar()->setValue(mOut_->verticalScrollBar()->maximum());
}

void TfRes::clear() {
    flushTimer_->stop();
    pending_.clear();
    hasLines_ = false;
    mOut_->clear();
}

std::vector<std::string> TfRes::lines() const {
    std::vector<std::string> result;
    flush();
    const QStringList all = mOut_->toPlainText().split('\n');
    for (const QString& line : all)
        result.push_back(FromQString(line));
    // Drops one empty last element: "a\nb\n" yields a and b, and an empty area yields no lines.
    if (!result.empty() && result.back().empty())
        result.pop_back();
    return result;
}

void TfRes::setOutputFont(const QString& family, int pointSize) {
    QFont font(family, pointSize);
    mOut_->setFont(font);
}

bool TfRes::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mOut_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be Shift alone. Returning true keeps the key from the text area.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::ShiftModifier) {
            emit runDialogRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quillane::ui
