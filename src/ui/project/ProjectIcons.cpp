#include "ui/project/ProjectIcons.h"

#include "core/project/Sections.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace quillane::ui {

namespace {

constexpr int Size = 16;

void drawPage(QPainter& p, const QColor& fill) {
    p.setPen(QColor(60, 60, 60));
    p.setBrush(fill);
    p.drawPolygon(
        QPolygon({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14), QPoint(3, 14)}));
    p.drawLine(10, 1, 10, 4);
    p.drawLine(10, 4, 13, 4);
}

void drawLabel(QPainter& p, const QString& text, const QColor& color, int pixelSize = 7) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRect(2, 4, 13, 10), Qt::AlignCenter, text);
}

void drawWindow(QPainter& p, const QColor& title) {
    p.setPen(QColor(40, 40, 40));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 11);
    p.fillRect(2, 3, 12, 3, title);
}

void drawPicture(QPainter& p, int index) {
    p.setRenderHint(QPainter::Antialiasing, false);
    switch (index) {
    case ImageSection:
        p.setPen(QColor(150, 110, 20));
        p.setBrush(QColor(250, 210, 90));
        p.drawRect(1, 4, 13, 9);
        p.drawRect(1, 2, 5, 2);
        break;
    case ImageForm:
        drawWindow(p, QColor(30, 80, 170));
        p.fillRect(4, 9, 7, 2, QColor(120, 120, 120));
        break;
    case ImageMenu:
        drawWindow(p, QColor(190, 190, 190));
        for (int y = 7; y <= 11; y += 2)
            p.fillRect(3, y, 8, 1, QColor(60, 60, 60));
        break;
    case ImageString:
        drawLabel(p, "abc", QColor(20, 100, 40));
        break;
    case ImageAlert:
        p.setPen(QColor(150, 40, 20));
        p.setBrush(QColor(250, 200, 40));
        p.drawPolygon(QPolygon({QPoint(8, 1), QPoint(15, 14), QPoint(1, 14)}));
        p.fillRect(7, 5, 2, 5, QColor(40, 40, 40));
        p.fillRect(7, 11, 2, 2, QColor(40, 40, 40));
        break;
    case ImageBitmap:
        p.setPen(QColor(40, 40, 40));
        p.setBrush(QColor(170, 215, 250));
        p.drawRect(1, 2, 13, 11);
        p.setBrush(QColor(60, 150, 60));
        p.drawPolygon(
            QPolygon({QPoint(2, 12), QPoint(6, 6), QPoint(9, 10), QPoint(11, 8), QPoint(13, 12)}));
        break;
    case ImageSource:
        drawPage(p, Qt::white);
        drawLabel(p, "c", QColor(30, 60, 160), 8);
        break;
    case ImageMainSource:
        drawPage(p, QColor(255, 245, 200));
        drawLabel(p, "c", QColor(170, 30, 30), 8);
        break;
    case ImageScript:
        drawPage(p, QColor(230, 240, 255));
        drawLabel(p, "R", QColor(30, 60, 160), 8);
        break;
    case ImageExtern:
        drawPage(p, QColor(235, 235, 235));
        p.setPen(QColor(120, 60, 160));
        p.drawLine(5, 8, 11, 8);
        p.drawLine(8, 5, 11, 8);
        p.drawLine(8, 11, 11, 8);
        break;
    case ImageCategory:
        p.setPen(QColor(120, 80, 20));
        p.setBrush(QColor(240, 190, 120));
        p.drawPolygon(
            QPolygon({QPoint(1, 8), QPoint(5, 3), QPoint(14, 3), QPoint(14, 13), QPoint(5, 13)}));
        p.setBrush(Qt::white);
        p.drawEllipse(QPoint(5, 8), 1, 1);
        break;
    case ImageFont:
        drawLabel(p, "Aa", QColor(30, 30, 30), 9);
        break;
    case ImageStringTable:
        p.setPen(QColor(40, 40, 40));
        p.setBrush(Qt::white);
        p.drawRect(1, 2, 13, 11);
        for (int y = 5; y < 13; y += 3)
            p.drawLine(1, y, 14, y);
        p.drawLine(6, 2, 6, 13);
        break;
    case ImageHex:
        drawLabel(p, "0x", QColor(130, 30, 130), 8);
        break;
    case ImageData:
        p.setPen(QColor(40, 40, 40));
        p.setBrush(QColor(200, 200, 220));
        p.drawRect(2, 2, 11, 11);
        p.fillRect(5, 3, 5, 4, Qt::white);
        p.fillRect(4, 9, 7, 3, QColor(90, 90, 120));
        break;
    case ImageInteger:
        drawLabel(p, "#", QColor(20, 90, 120), 10);
        break;
    default:
        break;
    }
}

} // namespace

QIcon ProjectImageIcon(int imageIndex) {
    static QHash<int, QIcon> cache;
    auto found = cache.find(imageIndex);
    if (found != cache.end())
        return *found;
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        drawPicture(painter, imageIndex);
    }
    QIcon icon(pixmap);
    cache.insert(imageIndex, icon);
    return icon;
}

} // namespace quillane::ui
