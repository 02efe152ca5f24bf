#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <optional>
#include <string>

class QPlainTextEdit;
class QToolButton;

namespace quillane::ui {

// The pop-up memo: a borderless editor of a list-valued property, one item a line, with
// OK and Cancel below. It takes and gives the list as comma text.
class TfMemo : public QDialog {
    Q_OBJECT
public:
    explicit TfMemo(const QString& value, QWidget* parent = nullptr);

    // The comma text; after OK what the memo holds, otherwise as given.
    QString value() const { return value_; }
    QPlainTextEdit* memo() const { return memo_; }
    QToolButton* okButton() const { return bOK_; }
    QToolButton* cancelButton() const { return bCancel_; }

private:
    void ok();

    std::string given_;
    QString value_;
    QPlainTextEdit* memo_ = nullptr;
    QToolButton* bOK_ = nullptr;
    QToolButton* bCancel_ = nullptr;
};

// Shows the memo modally with its top left corner at `topLeft` (screen coordinates): the
// comma text on OK, nothing on Cancel or Esc.
std::optional<QString> EditLinesInMemo(QWidget* parent, const QPoint& topLeft,
                                       const QString& value);

} // namespace quillane::ui
