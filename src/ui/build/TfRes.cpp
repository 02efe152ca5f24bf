/*
 * Wraps a text area that collects output line by line and gives it back as a list of strings. The
 * widget filters the text area's events to turn one key combination into a signal.
 */
#include "ui/build/TfRes.h"

#include "ui/shell/Text.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quillane::ui {

TfRes::TfRes(QWidget* parent) : QWidget(parent), mOut_(new QPlainTextEdit) {
    setObjectName("fRes");
    setWindowTitle("Output");
    mOut_->setObjectName("mOut");
    mOut_->setLineWrapMode(QPlainTextEdit::NoWrap);
    mOut_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The text area receives the keys typed in it, so the window can see them first only through a
    // filter.
    mOut_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mOut_);
    setOutputFont("Verdana", 8);
}

void TfRes::appendLine(const std::string& line) {
    mOut_->appendPlainText(ToQString(line));
}

void TfRes::clear() {
    mOut_->clear();
}

std::vector<std::string> TfRes::lines() const {
    std::vector<std::string> result;
    const QStringList all = mOut_->toPlainText().split('\n');
    for (const QString& line : all)
        result.push_back(FromQString(line));
    // Splitting an empty text gives one empty string, which must not count as a line. Only one is
    // dropped: "a", "", "" becomes "a", "".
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
        // The modifiers must be Shift alone; with Ctrl held as well the key goes on to the text
        // area.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::ShiftModifier) {
            emit runDialogRequested();
            // True ends the event here, so the text area does not handle it too.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quillane::ui
