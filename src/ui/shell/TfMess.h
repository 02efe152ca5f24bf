#pragma once

#include "core/shell/MessageKinds.h"
#include "core/shell/MessageLayout.h"

#include <QDialog>
#include <QFont>
#include <array>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace quillane::ui {

// The system's message box: marked-up text, an icon and the buttons of a kind.
class TfMess : public QDialog {
    Q_OBJECT
public:
    explicit TfMess(QWidget* parent = nullptr);

    // Shows the dialog modally and gives the result of the button pressed, or the kind's
    // result for Esc and the close box.
    int showMessage(int kind, const std::string& text);
    // Whether "Don't show me this again" was ticked in the last call.
    bool nextTimeChecked() const;

    const MessageLayout& messageLayout() const { return layout_; }
    const MessageKindInfo& kindInfo() const { return kind_; }
    // The button in place 0 (left) to 2 (right); hidden when the kind leaves it empty.
    QPushButton* buttonAt(int place) const { return places_[static_cast<std::size_t>(place)]; }
    QCheckBox* nextTimeBox() const { return cbNextTime_; }

    // Lays the dialog out without showing it; showMessage does this first.
    void prepare(int kind, const std::string& text);

public slots:
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void placeButtons();
    void centreOnScreen();

    std::array<QPushButton*, MessageButtonPlaces> places_{};
    QCheckBox* cbNextTime_ = nullptr;
    QLabel* iIcon_ = nullptr;
    QFont dialogFont_;
    MessageKindInfo kind_;
    MessageLayout layout_;
    bool utf8_ = true;
};

} // namespace quillane::ui
