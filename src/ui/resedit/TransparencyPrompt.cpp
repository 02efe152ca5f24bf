/*
 * Edits a transparency text in a modal dialog and hands back only its stored form. Each change of
 * the line reaches textChanged, which sets OK, value_ and the swatch from one parse, so the three
 * agree. AskTransparency wraps the dialog and turns a cancel into an empty optional.
 */
#include "ui/resedit/TransparencyPrompt.h"

#include "core/designer/PalmPalette.h"
#include "core/project/TransparencyText.h"
#include "ui/shell/Text.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillane::ui {

namespace {
constexpr int SwatchSide = 20;
}

TransparencyPrompt::TransparencyPrompt(const QString& text, QWidget* parent) : QDialog(parent) {
    setObjectName("TransparencyPrompt");
    setWindowTitle("Pick Color");
    auto* hint = new QLabel("(None), a colour index from 0 to 255, or red green blue:");
    eValue_ = new QLineEdit(text);
    eValue_->setObjectName("eValue");
    swatch_ = new QLabel;
    swatch_->setObjectName("swatch");
    swatch_->setFixedSize(SwatchSide, SwatchSide);
    swatch_->setFrameShape(QFrame::Box);
    swatch_->setAutoFillBackground(true);
    auto* bNone = new QPushButton("&None");
    bNone->setObjectName("bNone");
    bOK_ = new QPushButton("&OK");
    bOK_->setObjectName("bOK");
    bOK_->setDefault(true);
    auto* bCancel = new QPushButton("&Cancel");
    bCancel->setObjectName("bCancel");

    auto* value = new QHBoxLayout;
    value->addWidget(eValue_);
    value->addWidget(swatch_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bNone);
    buttons->addStretch();
    buttons->addWidget(bOK_);
    buttons->addWidget(bCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(value);
    layout->addLayout(buttons);

    connect(eValue_, &QLineEdit::textChanged, this, &TransparencyPrompt::textChanged);
    connect(bNone, &QPushButton::clicked, this, [this] {
        // A changed text runs textChanged during this call, so value_ holds the stored form before
        // accept() closes the dialog.
        eValue_->setText(QString::fromUtf8(NoTransparencyText.data(),
                                           static_cast<qsizetype>(NoTransparencyText.size())));
        accept();
    });
    connect(bOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The text given to the QLineEdit's constructor came before the connection, so the first state
    // is set by hand.
    textChanged(text);
}

void TransparencyPrompt::textChanged(const QString& text) {
    // A text that cannot be stored, such as one half typed, disables OK, empties value_ and turns
    // the swatch white; typing on recovers from it.
    const std::optional<std::string> stored = CanonicalTransparencyText(FromQString(text));
    bOK_->setEnabled(stored.has_value());
    value_ = stored ? ToQString(*stored) : QString();
    const Colour colour = stored ? TransparencyColour(*stored) : White;
    QPalette palette = swatch_->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    swatch_->setPalette(palette);
}

std::optional<QString> AskTransparency(QWidget* parent, const QString& text) {
    TransparencyPrompt prompt(text, parent);
    if (prompt.exec() != QDialog::Accepted)
        return std::nullopt;
    return prompt.value();
}

} // namespace quillane::ui
