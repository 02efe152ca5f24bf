#pragma once

#include "core/designer/Canvas.h"
#include "core/designer/FontViewer.h"
#include "core/shell/WindowLayout.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quillane::ui {

// The font viewer: every character of one Palm font in a grid; a click on a character
// appends its escape to the buffer, whose text the status line shows in the font at zoom 1
// to 3 (a click on the line steps the zoom). Shown modally; its place is kept in
// "FontPosition" when it goes.
class TfFont : public QDialog {
    Q_OBJECT
public:
    // `form` is the "Color" setting, the ground of the cells and of the status line.
    TfFont(FontList fonts, Colour form, WindowPositionStore* positions, QWidget* parent = nullptr);
    ~TfFont() override;

    const FontViewer& viewer() const { return viewer_; }
    QComboBox* fontBox() const { return cFont_; }
    QLineEdit* bufferEdit() const { return eFont_; }
    QPushButton* copyButton() const { return bCopy_; }
    QPushButton* clearButton() const { return bClear_; }
    QPushButton* closeButton() const { return bClose_; }
    QWidget* grid() const { return im_; }
    QWidget* statusLine() const { return sb_; }

    // The grid as the cells lie now in `grid()`.
    FontGrid cells() const;

private:
    void build();
    void restorePosition();
    void savePosition() const;
    void chooseFont(int index);
    void clickGrid(const QPoint& at);
    void clickStatus();
    void bufferEdited(const QString& text);
    void copyBuffer();
    void redrawStatus();

    FontViewer viewer_;
    Colour form_;
    WindowPositionStore* positions_;
    QComboBox* cFont_ = nullptr;
    QLineEdit* eFont_ = nullptr;
    QPushButton* bCopy_ = nullptr;
    QPushButton* bClear_ = nullptr;
    QPushButton* bClose_ = nullptr;
    QWidget* im_ = nullptr;
    QWidget* sb_ = nullptr;
};

} // namespace quillane::ui
