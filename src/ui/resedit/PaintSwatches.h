#pragma once

#include "core/resedit/PaintSession.h"

#include <QWidget>

namespace quillane::ui {

// The colours the shown depth allows, with the wells of the drawing and the background
// colour above them: the left button picks the drawing colour, the right one the background
// colour, and a click on the wells exchanges the two.
class PaintSwatches : public QWidget {
    Q_OBJECT
public:
    explicit PaintSwatches(PaintSession& session, QWidget* parent = nullptr);

    // The shown depth or a colour changed.
    void refresh();
    // The middle of a colour's swatch, for the mouse.
    QPoint pointOf(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    PaintSession& session_;
};

} // namespace quillane::ui
