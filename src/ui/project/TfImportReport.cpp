/*
 * Builds a small dialog that names the newly created project and lists the import's report lines
 * in a read-only text box whose text can still be selected and copied. The constructor does all
 * the work, and the child widgets belong to the dialog.
 */
#include "ui/project/TfImportReport.h"

#include "ui/shell/Text.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillane::ui {

TfImportReport::TfImportReport(const std::string& projectPath,
                               const std::vector<std::string>& lines, QWidget* parent)
    : QDialog(parent) {
    setObjectName("TfImportReport");
    setWindowTitle("Import PilRC Script");
    auto* layout = new QVBoxLayout(this);
    lProject_ = new QLabel("Created the project " + PathToQString(projectPath), this);
    lProject_->setObjectName("lProject");
    lProject_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lProject_);

    mReport_ = new QPlainTextEdit(this);
    mReport_->setObjectName("mReport");
    mReport_->setReadOnly(true);
    // Without wrapping a report line stays on one row, and the box scrolls sideways for long ones.
    mReport_->setLineWrapMode(QPlainTextEdit::NoWrap);
    mReport_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QStringList text;
    for (const std::string& line : lines)
        text << SystemTextToQString(line);
    // The join puts breaks only between lines; an empty report leaves the box empty.
    mReport_->setPlainText(text.join('\n'));
    mReport_->setMinimumSize(900, 240);
    layout->addWidget(mReport_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    bOK_ = buttons->button(QDialogButtonBox::Ok);
    bOK_->setObjectName("bOK");
    bOK_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace quillane::ui
