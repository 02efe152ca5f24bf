/*
 * Builds one dialog for both find and replace and turns its widgets into plain search values. The
 * replace field and its two buttons are created only on request, so in a find dialog their
 * pointers stay null. Clicks leave as signals without arguments; a receiver reads the texts and
 * options back through the accessors.
 */
#include "ui/editor/SearchDialog.h"

#include "ui/shell/Text.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillane::ui {

SearchDialog::SearchDialog(QWidget* parent, bool withReplace) : QDialog(parent) {
    setWindowTitle(withReplace ? tr("Replace") : tr("Find"));
    setModal(false);

    auto* fields = new QFormLayout;
    eFind_ = new QLineEdit(this);
    eFind_->setObjectName("eFind");
    fields->addRow(tr("Fi&nd what:"), eFind_);
    if (withReplace) {
        eReplace_ = new QLineEdit(this);
        eReplace_->setObjectName("eReplace");
        fields->addRow(tr("Re&place with:"), eReplace_);
    }
    cbMatchCase_ = new QCheckBox(tr("Match &case"), this);
    cbMatchCase_->setObjectName("cbMatchCase");
    cbWholeWord_ = new QCheckBox(tr("Match &whole word only"), this);
    cbWholeWord_->setObjectName("cbWholeWord");

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(cbWholeWord_);
    left->addWidget(cbMatchCase_);
    left->addStretch();

    auto* buttons = new QVBoxLayout;
    const auto addButton = [&](const QString& caption, const char* name) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        // With auto-default off, a focused button does not capture Enter, so Enter triggers Find
        // Next, the default set below.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    bFindNext_ = addButton(tr("&Find Next"), "bFindNext");
    bFindNext_->setDefault(true);
    connect(bFindNext_, &QPushButton::clicked, this, &SearchDialog::findNext);
    if (withReplace) {
        bReplace_ = addButton(tr("&Replace"), "bReplace");
        connect(bReplace_, &QPushButton::clicked, this, &SearchDialog::replaceOne);
        bReplaceAll_ = addButton(tr("Replace &All"), "bReplaceAll");
        connect(bReplaceAll_, &QPushButton::clicked, this, &SearchDialog::replaceAll);
    }
    bCancel_ = addButton(tr("Cancel"), "bCancel");
    // Rejecting only hides the dialog, which is why the fields still hold their texts when it is
    // shown again.
    connect(bCancel_, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
}

std::string SearchDialog::findText() const {
    return FromQString(eFind_->text());
}

void SearchDialog::setFindText(const std::string& text) {
    eFind_->setText(ToQString(text));
}

std::string SearchDialog::replaceText() const {
    // Without a replace field the answer is an empty string, the same as for an empty field.
    return eReplace_ ? FromQString(eReplace_->text()) : std::string();
}

SearchOptions SearchDialog::options() const {
    // The values are matched by position, so this order has to follow the members of
    // SearchOptions.
    return {cbMatchCase_->isChecked(), cbWholeWord_->isChecked()};
}

void SearchDialog::showForSearch() {
    // show() does nothing for a dialog that is already open, so it is also raised and activated
    // before its field takes the focus.
    show();
    raise();
    activateWindow();
    eFind_->setFocus();
    eFind_->selectAll();
}

} // namespace quillane::ui
