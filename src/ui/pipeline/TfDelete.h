#pragma once

#include "core/project/Project.h"

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace quillane::ui {

// The clean dialog: lists the tool chain's files in the project directory and deletes
// them on request.
class TfDelete : public QDialog {
    Q_OBJECT
public:
    explicit TfDelete(const Project& project, QWidget* parent = nullptr);

    // Lists the files for the check boxes as they stand.
    void refresh();
    void deleteAll();

    QListWidget* fileList() const { return lDir_; }
    QCheckBox* fullPathBox() const { return cbPath_; }
    QCheckBox* backupBox() const { return cbBackup_; }
    QCheckBox* programBox() const { return cbPrc_; }
    QLabel* projectLabel() const { return cProject_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Project& project_;
    std::vector<std::string> files_;
    QLabel* cProject_;
    QListWidget* lDir_;
    QCheckBox* cbPath_;
    QCheckBox* cbBackup_;
    QCheckBox* cbPrc_;
};

} // namespace quillane::ui
