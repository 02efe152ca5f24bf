/*
 * Builds a small form for a resource from the list of fields its kind has, fills it from the
 * editor and writes it back on OK. The line edits are kept in a map by field and the multi-line
 * text in a separate memo, so filling and reading each handle the two apart. Text typed stays in
 * the widgets until accept() commits all fields together; a refused commit leaves the window open
 * with the first problem focused. Cancel and Escape close without committing.
 */
#include "ui/resedit/SmallResourceWindow.h"

#include "ui/shell/Text.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace quillane::ui {

namespace {

// Lines leaves the switch for the final return, so a field added without its own case would also
// be called mString.
const char* EditName(SmallField field) {
    switch (field) {
    case SmallField::Object:
        return "eObject";
    case SmallField::Id:
        return "eID";
    case SmallField::Type:
        return "eType";
    case SmallField::File:
        return "eFile";
    case SmallField::Integer:
        return "eInteger";
    case SmallField::Lines:
        break;
    }
    return "mString";
}

// The memo's text with every character kept: the plain text a document gives turns the
// Palm non-breaking blank into an ordinary one.
QString MemoContent(const QPlainTextEdit& memo) {
    // The raw text separates blocks with U+2029 and breaks within a block with U+2028; both must
    // become '\n', so blocks "a" and "b" read "a\nb".
    QString text = memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// Paths follow the system's encoding; everything else in the node is Palm text.
QString FieldToQString(SmallField field, const std::string& text) {
    return field == SmallField::File ? PathToQString(text) : ToQString(text);
}
std::string FieldFromQString(SmallField field, const QString& text) {
    return field == SmallField::File ? PathFromQString(text) : FromQString(text);
}

// Returns a reference into the given fields, so one lookup serves both reading in fill() and
// writing in typedFields(). It is valid only as long as those fields are.
std::string& FieldText(SmallResourceFields& fields, SmallField field) {
    switch (field) {
    case SmallField::Object:
        return fields.object;
    case SmallField::Id:
        return fields.id;
    case SmallField::Type:
        return fields.type;
    case SmallField::File:
        return fields.file;
    case SmallField::Integer:
        return fields.integer;
    case SmallField::Lines:
        break;
    }
    return fields.lines;
}

} // namespace

SmallResourceWindow::SmallResourceWindow(SmallResourceKind kind, const char* objectName,
                                         Project& project, ProjectNode& node, bool idEditable,
                                         QWidget* parent)
    : QWidget(parent), project_(project), editor_(project, node, kind, idEditable) {
    setObjectName(objectName);
    setWindowTitle(ToQString(SmallResourceCaption(kind)));
    // The widgets must exist before fill(), which writes only to those build() has registered.
    build();
    fill(editor_.open());
}

SmallResourceWindow::~SmallResourceWindow() = default;

void SmallResourceWindow::build() {
    auto* grid = new QGridLayout(this);
    int row = 0;
    const SmallResourceKind kind = editor_.kind();
    // The row counter moves by one for a line edit and by two for the memo, whose label stands
    // above it: two edits and a memo use rows 0 to 3, and the buttons get row 4.
    for (const SmallField field : SmallResourceFieldsOf(kind)) {
        auto* label = new QLabel(ToQString(SmallFieldLabel(kind, field)), this);
        if (field == SmallField::Lines) {
            memo_ = new QPlainTextEdit(this);
            memo_->setObjectName(EditName(field));
            memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
            memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            memo_->setMinimumSize(360, 180);
            label->setBuddy(memo_);
            grid->addWidget(label, row++, 0, 1, 2);
            grid->addWidget(memo_, row++, 0, 1, 2);
            continue;
        }
        auto* edit = new QLineEdit(this);
        edit->setObjectName(EditName(field));
        edit->setMinimumWidth(240);
        // A default button answers Return only inside a QDialog, and this is a plain widget, so
        // each line edit is connected itself. In the memo Return stays a line break.
        connect(edit, &QLineEdit::returnPressed, this, &SmallResourceWindow::accept);
        edits_[field] = edit;
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        if (field == SmallField::File) {
            auto* line = new QHBoxLayout;
            browse_ = new QPushButton(QStringLiteral("..."), this);
            browse_->setObjectName("bFile");
            // As wide as the dots in the current font plus 16 pixels, since a button's normal
            // width would take room from the path.
            browse_->setFixedWidth(browse_->fontMetrics().horizontalAdvance("...") + 16);
            connect(browse_, &QPushButton::clicked, this, &SmallResourceWindow::chooseFile);
            line->addWidget(edit);
            line->addWidget(browse_);
            grid->addLayout(line, row++, 1);
        } else {
            grid->addWidget(edit, row++, 1);
        }
    }
    // Each kind must list an Id field: for a missing one the map would insert a null pointer,
    // which is then dereferenced here.
    edits_[SmallField::Id]->setEnabled(editor_.idEditable());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName("bOK");
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName("bCancel");
    connect(ok_, &QPushButton::clicked, this, &SmallResourceWindow::accept);
    connect(cancel_, &QPushButton::clicked, this, &SmallResourceWindow::cancel);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    grid->addLayout(buttons, row, 0, 1, 2);
    // A fixed border: the window is as large as its fields need.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void SmallResourceWindow::fill(const SmallResourceFields& fields) {
    // A copy, because FieldText() needs fields it may hand out for writing.
    SmallResourceFields shown = fields;
    for (const auto& [field, edit] : edits_)
        edit->setText(FieldToQString(field, FieldText(shown, field)));
    if (memo_)
        memo_->setPlainText(ToQString(fields.lines));
}

const ProjectNode& SmallResourceWindow::resourceNode() const {
    return editor_.node();
}

// Nothing to let go of: no inspector is attached here, and text not yet accepted is simply
// dropped.
void SmallResourceWindow::closeDesigner() {}

// Null for a field this kind does not show, and for Lines, which lives in the memo.
QLineEdit* SmallResourceWindow::lineEdit(SmallField field) const {
    const auto found = edits_.find(field);
    return found == edits_.end() ? nullptr : found->second;
}

SmallResourceFields SmallResourceWindow::typedFields() const {
    // Starts from the values as opened, so fields without a widget go back to the editor unchanged
    // and not empty.
    SmallResourceFields typed = editor_.opened();
    for (const auto& [field, edit] : edits_)
        FieldText(typed, field) = FieldFromQString(field, edit->text());
    if (memo_)
        typed.lines = FromQString(MemoContent(*memo_));
    return typed;
}

void SmallResourceWindow::accept() {
    const SmallResourceCommit commit = editor_.commit(typedFields());
    if (!commit.accepted()) {
        // A refused commit must name at least one problem, since front() of an empty list is
        // undefined. Only the first is shown; the next turns up at the following OK.
        focusProblem(commit.problems.front());
        return;
    }
    // Sent before the frame closes, while the window is still whole, and only when the commit
    // really changed something.
    if (commit.changed)
        emit resourceChanged();
    closeFrame();
}

void SmallResourceWindow::cancel() {
    closeFrame();
}

void SmallResourceWindow::chooseFile() {
    QLineEdit* file = lineEdit(SmallField::File);
    if (!chooseFile_ || !file)
        return;
    // The chooser gets the path typed so far and the project's directory. An empty answer means no
    // choice, and the old path stays.
    const std::string chosen =
        chooseFile_(DataFileRequest(PathFromQString(file->text()), project_.directory));
    if (!chosen.empty())
        file->setText(PathToQString(chosen));
}

void SmallResourceWindow::focusProblem(const FieldProblem& problem) {
    if (problem.field == SmallField::Lines && memo_) {
        memo_->setFocus();
        if (problem.line) {
            const QTextBlock block =
                memo_->document()->findBlockByNumber(static_cast<int>(*problem.line));
            if (block.isValid()) {
                QTextCursor cursor(block);
                // Keeping the anchor at the block's start selects the whole line, without its line
                // break.
                cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                memo_->setTextCursor(cursor);
            }
        }
        return;
    }
    if (QLineEdit* edit = lineEdit(problem.field)) {
        edit->setFocus();
        edit->selectAll();
    }
}

void SmallResourceWindow::closeFrame() {
    // Within the main window the frame is what must go, and it closes the widget inside it;
    // without a frame the widget closes itself.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

bool SmallResourceWindow::event(QEvent* event) {
    // A fixed single border: the frame offers no maximise button.
    if (event->type() == QEvent::ParentChange && !framed_)
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            framed_ = true;
            // CustomizeWindowHint drops the default title bar buttons, so each one wanted has to
            // be listed.
            frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                  Qt::WindowCloseButtonHint);
        }
    return QWidget::event(event);
}

// Keys that the focused field leaves unhandled arrive here, so Escape works as Cancel from the
// fields too.
void SmallResourceWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quillane::ui
