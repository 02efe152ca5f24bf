#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quillane::ui {

// Asks for a transparency text: "(None)", a palette index from 0 to 255, or red, green and
// blue. It stands in for the colour picker with its palette until that exists; OK is only
// possible on a text the project can store.
class TransparencyPrompt : public QDialog {
    Q_OBJECT
public:
    explicit TransparencyPrompt(const QString& text, QWidget* parent = nullptr);

    // The text as the project stores it; valid only while OK is enabled.
    QString value() const { return value_; }
    QLineEdit* valueEdit() const { return eValue_; }
    QPushButton* okButton() const { return bOK_; }

private:
    void textChanged(const QString& text);

    QLineEdit* eValue_ = nullptr;
    QLabel* swatch_ = nullptr;
    QPushButton* bOK_ = nullptr;
    QString value_;
};

// Shows the prompt modally; the stored text on OK, nothing on Cancel.
std::optional<QString> AskTransparency(QWidget* parent, const QString& text);

} // namespace quillane::ui
