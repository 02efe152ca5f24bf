#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace quillane::ui {

// The tool-chain check's report, with a button that checks again after the user has
// installed a tool or changed the Path page.
class TfToolChain : public QDialog {
    Q_OBJECT
public:
    using Check = std::function<std::vector<std::string>()>;

    explicit TfToolChain(Check check, QWidget* parent = nullptr);

    // Runs the check and shows its lines.
    void refresh();

    QPlainTextEdit* report() const { return mReport_; }
    QPushButton* againButton() const { return bAgain_; }

private:
    Check check_;
    QPlainTextEdit* mReport_;
    QPushButton* bAgain_;
};

} // namespace quillane::ui
