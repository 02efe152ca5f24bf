#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quillane::ui {

// What an import of a PilRC script did: the new project and every part of the script that
// went to UserDefined.rcp, each with its file and lines. Closed with OK, Enter or Esc.
class TfImportReport : public QDialog {
    Q_OBJECT
public:
    TfImportReport(const std::string& projectPath, const std::vector<std::string>& lines,
                   QWidget* parent = nullptr);
    QPlainTextEdit* reportText() const { return mReport_; }
    QLabel* caption() const { return lProject_; }
    QPushButton* okButton() const { return bOK_; }

private:
    QLabel* lProject_ = nullptr;
    QPlainTextEdit* mReport_ = nullptr;
    QPushButton* bOK_ = nullptr;
};

} // namespace quillane::ui
