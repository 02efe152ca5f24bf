#pragma once

#include "core/resedit/ColourPicker.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;

namespace quillane::ui {

class PaletteImage;

// "Pick Color": the transparent colour of a bitmap or icon as a palette index or as red,
// green and blue. It shows what its ColourPicker holds and hands it every choice.
class TfColor : public QDialog {
    Q_OBJECT
public:
    // The platform's colour dialog opened at a colour: the chosen one, nothing when
    // cancelled; tests put their own answer in.
    using ColourDialog = std::function<std::optional<QColor>(const QColor& start)>;

    explicit TfColor(const QString& value, QWidget* parent = nullptr);

    void setColourDialog(ColourDialog dialog) { colourDialog_ = std::move(dialog); }
    // The transparency text; after OK or "&None" what the user chose, otherwise as given.
    QString value() const { return value_; }
    const ColourPicker& picker() const { return picker_; }

    QTabWidget* pages() const { return pages_; }
    QWidget* paletteImage() const;
    QLineEdit* indexEdit() const { return lIndex_; }
    QLineEdit* rgbEdit() const { return lRGB_; }
    QSlider* bar(std::size_t component) const { return bars_[component]; }
    QPushButton* okButton() const { return bOK_; }

private:
    void showState();
    void pageChanged(int page);
    void pressed(const QPoint& point);
    void doubleClicked(const QPoint& point);
    void barMoved();
    void typed(const QString& text);
    void pickRgbColour();
    void ok();
    void none();

    ColourPicker picker_;
    QString value_;
    ColourDialog colourDialog_;
    QTabWidget* pages_ = nullptr;
    PaletteImage* im_ = nullptr;
    QLineEdit* lIndex_ = nullptr;
    QLineEdit* lRGB_ = nullptr;
    QLabel* ip_ = nullptr;
    QLabel* it_ = nullptr;
    std::array<QSlider*, 3> bars_{};
    QPushButton* bOK_ = nullptr;
    // The widgets are being set from the picker; their signals are not choices.
    bool showing_ = false;
};

// Shows the picker modally at `value`: the chosen transparency text, nothing on Cancel.
std::optional<QString> PickTransparentColour(QWidget* parent, const QString& value);

} // namespace quillane::ui
