/*
 * Builds the custom font window in code and moves text between its line edits and a
 * CustomFontEditor. The constructor lays out the widgets, then fills them with what the editor's
 * open() returns. From then on typed text lives only in the widgets, until OK gathers it with
 * typedFields() and hands it to commit(). A successful commit emits fontWritten and closes the
 * window; a refused one leaves it open with the text as typed.
 */
#include "ui/resedit/TfCustomFont.h"

#include "core/project/ProjectPaths.h"
#include "ui/shell/Text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace quillane::ui {

TfCustomFont::TfCustomFont(Project& project, ProjectNode& node, bool idEditable, QWidget* parent)
    : QWidget(parent), project_(project), editor_(project, node, idEditable) {
    setObjectName("fCustomFont");
    setWindowTitle("Custom Font");
    // The widgets come first, because fill() writes into the line edits made here.
    build();
    fill(editor_.open());
}

void TfCustomFont::build() {
    const auto field = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMinimumWidth(240);
        // The window is a plain QWidget, and a default button answers Return only in a dialog, so
        // Return in a field is wired to OK here.
        connect(edit, &QLineEdit::returnPressed, this, &TfCustomFont::ok);
        return edit;
    };
    eID_ = field("eID");
    eID_->setEnabled(editor_.idEditable());
    eName_ = field("eName");
    connect(eName_, &QLineEdit::editingFinished, this, &TfCustomFont::cleanName);
    eFontID_ = field("eFontID");
    eFileName_ = field("eFileName");
    bFile_ = new QPushButton("...", this);
    bFile_->setObjectName("bFile");
    bFile_->setFixedWidth(bFile_->fontMetrics().horizontalAdvance("...") + 16);
    connect(bFile_, &QPushButton::clicked, this, &TfCustomFont::browse);

    auto* fields = new QGridLayout;
    int row = 0;
    for (const auto& [label, edit] : {std::pair{"Resource &ID:", eID_},
                                      {"&Name:", eName_},
                                      {"&Font ID:", eFontID_},
                                      {"Font File Na&me:", eFileName_}}) {
        auto* caption = new QLabel(label, this);
        caption->setBuddy(edit);
        fields->addWidget(caption, row, 0);
        fields->addWidget(edit, row++, 1);
    }
    // The loop leaves `row` at 4, so row - 1 = 3 puts the button beside the file name. A field
    // added after it would take the button along.
    fields->addWidget(bFile_, row - 1, 2);

    QStringList help;
    for (const std::string_view line : CustomFontHelpLines)
        help << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    auto* helpText = new QLabel(help.join('\n'), this);
    helpText->setObjectName("lHelp");
    helpText->setFrameShape(QFrame::StyledPanel);
    helpText->setMargin(6);

    bOK_ = new QPushButton("&OK", this);
    bOK_->setObjectName("bOK");
    bOK_->setDefault(true);
    bCancel_ = new QPushButton("&Cancel", this);
    bCancel_->setObjectName("bCancel");
    bPreview_ = new QPushButton("Fonts &Preview ", this);
    bPreview_->setObjectName("bPreview");
    connect(bOK_, &QPushButton::clicked, this, &TfCustomFont::ok);
    connect(bCancel_, &QPushButton::clicked, this, &TfCustomFont::cancel);
    // The callback is looked up at the click, so setPreview() may come after construction; without
    // one the button does nothing.
    connect(bPreview_, &QPushButton::clicked, this, [this] {
        if (preview_)
            preview_();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bPreview_);
    buttons->addStretch();
    buttons->addWidget(bOK_);
    buttons->addWidget(bCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(helpText);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfCustomFont::fill(const CustomFontFields& fields) {
    eID_->setText(ToQString(fields.id));
    eName_->setText(ToQString(fields.name));
    eFontID_->setText(ToQString(fields.fontId));
    eFileName_->setText(PathToQString(fields.fileName));
}

CustomFontFields TfCustomFont::typedFields() const {
    return {FromQString(eID_->text()), FromQString(eName_->text()), FromQString(eFontID_->text()),
            PathFromQString(eFileName_->text())};
}

void TfCustomFont::cleanName() {
    const QString clean = ToQString(CleanFontName(FromQString(eName_->text())));
    // Text that is already clean is left alone: setText() would move the cursor to the end and
    // drop the undo history.
    if (clean != eName_->text())
        eName_->setText(clean);
}

void TfCustomFont::browse() {
    if (!chooseFile_)
        return;
    const std::string chosen =
        chooseFile_(FontFileRequest(PathFromQString(eFileName_->text()), project_.directory));
    // An empty answer keeps the old name. A chosen file goes through ProjectFileName with the
    // project directory before it is shown.
    if (!chosen.empty())
        eFileName_->setText(PathToQString(ProjectFileName(project_.directory, chosen)));
}

void TfCustomFont::ok() {
    // A false result means that the window must stay open, so neither the signal nor the close may
    // come before this test.
    if (!editor_.commit(typedFields()))
        return;
    emit fontWritten();
    closeWindow();
}

void TfCustomFont::cancel() {
    closeWindow();
}

void TfCustomFont::closeWindow() {
    // Inside an MDI area the parent is the subwindow frame, which has to close together with its
    // content; elsewhere the widget closes itself.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

void TfCustomFont::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quillane::ui
