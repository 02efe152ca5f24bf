/*
 * Lists the files that cleaning a project would remove and deletes the listed ones. refresh
 * rebuilds files_ and the visible list together from the project and the check boxes; it runs at
 * each showing, after a click on a box and after a deletion. deleteAll passes files_ on as it
 * stands, so what the user sees is what is asked to be deleted.
 */
#include "ui/pipeline/TfDelete.h"

#include "core/pipeline/CleanFiles.h"
#include "ui/shell/Text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillane::ui {

TfDelete::TfDelete(const Project& project, QWidget* parent)
    : QDialog(parent), project_(project), cProject_(new QLabel), lDir_(new QListWidget),
      cbPath_(new QCheckBox("Display Full paths")),
      cbBackup_(new QCheckBox("Clean Backup Files (*.~*)")),
      cbPrc_(new QCheckBox("Clean Program (*.prc)")) {
    setObjectName("fDelete");
    setWindowTitle("Clean Project");
    cProject_->setObjectName("cProject");
    lDir_->setObjectName("lDir");
    cbPath_->setObjectName("cbPath");
    cbBackup_->setObjectName("cbBackup");
    cbPrc_->setObjectName("cbPrc");
    cbPrc_->setChecked(true);

    auto* buttons = new QDialogButtonBox;
    // The action role neither accepts nor rejects the dialog, so it stays open after a deletion
    // and shows the new list.
    QPushButton* bDelete = buttons->addButton("&Delete All", QDialogButtonBox::ActionRole);
    bDelete->setObjectName("bDelete");
    bDelete->setDefault(true);
    buttons->addButton("&Close", QDialogButtonBox::RejectRole)->setObjectName("bClose");
    connect(bDelete, &QPushButton::clicked, this, &TfDelete::deleteAll);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // clicked comes from the user only. Code that calls setChecked on a box must call refresh
    // itself.
    for (QCheckBox* box : {cbPath_, cbBackup_, cbPrc_})
        connect(box, &QCheckBox::clicked, this, &TfDelete::refresh);

    auto* projectRow = new QHBoxLayout;
    projectRow->addWidget(new QLabel("Project:"));
    projectRow->addWidget(cProject_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(projectRow);
    layout->addWidget(lDir_);
    layout->addWidget(cbPath_);
    layout->addWidget(cbBackup_);
    layout->addWidget(cbPrc_);
    layout->addWidget(buttons);
    resize(420, 360);
}

void TfDelete::showEvent(QShowEvent* event) {
    refresh();
    QDialog::showEvent(event);
}

void TfDelete::refresh() {
    lDir_->clear();
    // Emptied before the project test, so that with no project open deleteAll has no names left
    // from an earlier one.
    files_.clear();
    if (!project_.projectOpen)
        return;
    cProject_->setText(PathToQString(CleanProjectLabel(project_)));
    files_ = CollectCleanFiles(project_, false, {cbBackup_->isChecked(), cbPrc_->isChecked()});
    // The full-path box changes only the text shown; files_ keeps the names as they were
    // collected.
    for (const std::string& name : files_)
        lDir_->addItem(PathToQString(CleanDisplayName(project_, name, cbPath_->isChecked())));
}

void TfDelete::deleteAll() {
    DeleteCleanFiles(project_, files_);
    refresh();
}

} // namespace quillane::ui
