#pragma once

#include <QDialog>

class QPushButton;

namespace quillane::ui {

// The About box: product, version and revision, closed with OK, Enter or Esc.
class TfAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfAbout(QWidget* parent = nullptr);
    QPushButton* okButton() const { return bOK_; }

private:
    QPushButton* bOK_ = nullptr;
};

} // namespace quillane::ui
