/*
 * Edits a comma text as lines in a frameless pop-up. MemoTextOf turns the given text into lines
 * for the editor, and on OK AcceptMemoText makes the new value from the original text and the
 * edited lines. Until then value_ stays as given, so leaving any other way changes nothing.
 */
#include "ui/resedit/TfMemo.h"

#include "core/resedit/PopupMemo.h"
#include "ui/shell/Text.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillane::ui {

namespace {

constexpr int MemoWidth = 300;
constexpr int MemoHeight = 160;

QToolButton* barButton(QStyle* style, QStyle::StandardPixmap picture, const char* name,
                       const char* hint) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setIcon(style->standardIcon(picture));
    button->setAutoRaise(true);
    return button;
}

} // namespace

TfMemo::TfMemo(const QString& value, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), given_(FromQString(value)),
      value_(value) {
    setObjectName("TfMemo");
    memo_ = new QPlainTextEdit(ToQString(MemoTextOf(given_)));
    memo_->setObjectName("memo");
    // A long item stays on one line, so wrapping cannot make it look like two.
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab types a tab character instead of moving to the buttons.
    memo_->setTabChangesFocus(false);
    memo_->setFrameShape(QFrame::Box);
    bOK_ = barButton(style(), QStyle::SP_DialogOkButton, "bOK", "OK");
    bCancel_ = barButton(style(), QStyle::SP_DialogCancelButton, "bCancel", "Cancel");

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addStretch();
    bar->addWidget(bOK_);
    bar->addWidget(bCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(memo_);
    layout->addLayout(bar);
    resize(MemoWidth, MemoHeight);

    connect(bOK_, &QToolButton::clicked, this, &TfMemo::ok);
    connect(bCancel_, &QToolButton::clicked, this, &QDialog::reject);
    memo_->setFocus();
}

void TfMemo::ok() {
    // Stored before accept(), so that whoever reacts to the acceptance already reads the new text.
    value_ = ToQString(AcceptMemoText(given_, FromQString(memo_->toPlainText())));
    accept();
}

std::optional<QString> EditLinesInMemo(QWidget* parent, const QPoint& topLeft,
                                       const QString& value) {
    TfMemo memo(value, parent);
    memo.move(topLeft);
    // Cancel and Esc both end in a rejected dialog, which gives no value rather than an empty
    // text.
    if (memo.exec() != QDialog::Accepted)
        return std::nullopt;
    return memo.value();
}

} // namespace quillane::ui
