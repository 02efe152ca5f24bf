/*
 * Draws the product picture with painter calls alone, so no image file is needed.
 * PaintSplashPicture fills the area with a diagonal gradient, puts the device at the left with the
 * quill across it, and sets two texts in the space to the right. The layout scales with the height
 * of the area, not its width. The painter's state is saved first and restored last, so the caller
 * gets back its own pen, brush and font.
 */
#include "ui/shell/SplashPicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quillane::ui {

namespace {
void paintHandheld(QPainter& painter, const QRectF& body) {
    painter.setPen(QPen(QColor(0x20, 0x24, 0x2a), 2));
    painter.setBrush(QColor(0x9a, 0xa3, 0xa8));
    painter.drawRoundedRect(body, body.width() * 0.12, body.width() * 0.12);

    // The screen is a square: both sides are 0.72 of the body's width, which leaves 0.14 at the
    // left and right.
    const QRectF screen(body.left() + body.width() * 0.14, body.top() + body.height() * 0.1,
                        body.width() * 0.72, body.width() * 0.72);
    painter.setPen(QPen(QColor(0x30, 0x34, 0x30), 1.5));
    painter.setBrush(QColor(0xb8, 0xc8, 0x9a));
    painter.drawRect(screen);

    painter.setPen(QPen(QColor(0x45, 0x50, 0x3c), 1));
    for (int line = 1; line <= 4; ++line) {
        const qreal y = screen.top() + screen.height() * line / 6.0;
        painter.drawLine(QPointF(screen.left() + 6, y),
                         QPointF(screen.right() - 6 - (line % 2) * 14, y));
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x50, 0x58, 0x60));
    const qreal buttonY = screen.bottom() + (body.bottom() - screen.bottom()) / 2;
    for (int i = 0; i < 4; ++i) {
        const qreal x = body.left() + body.width() * (0.2 + i * 0.2);
        painter.drawEllipse(QPointF(x, buttonY), body.width() * 0.06, body.width() * 0.06);
    }
}

void paintQuill(QPainter& painter, const QPointF& tip, qreal length) {
    QPainterPath feather;
    // One curve runs up from the tip and the second returns to it, which closes the outline for
    // the brush. Negative y is upwards.
    feather.moveTo(tip);
    feather.cubicTo(tip + QPointF(length * 0.15, -length * 0.55),
                    tip + QPointF(length * 0.55, -length * 0.95),
                    tip + QPointF(length * 0.75, -length));
    feather.cubicTo(tip + QPointF(length * 0.6, -length * 0.6),
                    tip + QPointF(length * 0.35, -length * 0.3), tip);
    painter.setPen(QPen(QColor(0x6a, 0x50, 0x20), 1.2));
    painter.setBrush(QColor(0xf4, 0xec, 0xd8));
    painter.drawPath(feather);
    painter.drawLine(tip, tip + QPointF(length * 0.7, -length * 0.93));
}
} // namespace

void PaintSplashPicture(QPainter& painter, const QRect& area, const QString& title,
                        const QString& subtitle) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(area.topLeft(), area.bottomRight());
    ground.setColorAt(0, QColor(0x1c, 0x3f, 0x6e));
    ground.setColorAt(1, QColor(0x0b, 0x1a, 0x30));
    painter.fillRect(area, ground);

    // At a height of 262 a unit is one pixel; the 175 high picture of the About box gives about
    // 0.67.
    const qreal unit = area.height() / 262.0;
    const QRectF body(area.left() + 34 * unit, area.top() + 36 * unit, 110 * unit, 190 * unit);
    paintHandheld(painter, body);
    paintQuill(painter, QPointF(body.right() - 20 * unit, body.top() + 84 * unit), 120 * unit);

    const QRectF text(body.right() + 40 * unit, area.top(), area.right() - body.right() - 50 * unit,
                      area.height());
    QFont titleFont = painter.font();
    titleFont.setPixelSize(static_cast<int>(44 * unit));
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(Qt::white);
    // Taking 30 units off the bottom lifts the centred title by 15; the subtitle loses 50 at the
    // top and so drops by 25.
    painter.drawText(text.adjusted(0, 0, 0, -30 * unit), Qt::AlignLeft | Qt::AlignVCenter, title);

    QFont subtitleFont = painter.font();
    subtitleFont.setPixelSize(static_cast<int>(15 * unit));
    // The font was copied from the painter, which still holds the bold title font.
    subtitleFont.setBold(false);
    painter.setFont(subtitleFont);
    painter.setPen(QColor(0xc8, 0xd6, 0xe8));
    painter.drawText(text.adjusted(0, 50 * unit, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    painter.restore();
}

} // namespace quillane::ui
