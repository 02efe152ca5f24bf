#pragma once

#include "core/resedit/PaintSession.h"

#include <QWidget>

namespace quillane::ui {

// The pixel editor's drawing surface: the shown picture zoomed, painted through our canvas
// with the grid and the see-through colour as core draws them, and the mouse turned into the
// tools' gestures in picture pixels. The secondary button draws in the background colour.
class PaintArea : public QWidget {
    Q_OBJECT
public:
    explicit PaintArea(PaintSession& session, QWidget* parent = nullptr);

    int zoom() const { return zoom_; }
    // Kept within 1 to 16; the surface takes the picture's size times the zoom.
    void setZoom(int zoom);
    bool grid() const { return grid_; }
    // Drawn only from the zoom at which it is readable.
    void setGrid(bool on);

    // The window passes on what the session reports.
    void pictureChanged(const Rect& area);
    void pictureReplaced();

    // The picture pixel under a point of the surface.
    QPoint pixelAt(const QPoint& point) const;
    // The middle of a picture pixel's square on the surface.
    QPoint pointOf(int x, int y) const;

signals:
    // The mouse is over this picture pixel (perhaps outside the picture).
    void pointed(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void resizeToPicture();

    PaintSession& session_;
    int zoom_ = 1;
    bool grid_ = true;
    // The button that started the gesture; others pressed meanwhile are ignored.
    Qt::MouseButton drawing_ = Qt::NoButton;
};

} // namespace quillane::ui
