#include "ui/designer/QtPictureLoader.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <algorithm>

namespace quillane::ui {

std::optional<Canvas> QtPictureLoader::load(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // RGB32 is 0xFFRRGGBB, the canvas's own pixel layout, so rows copy straight across.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    Canvas canvas(pixels.width(), pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const Colour*>(pixels.constScanLine(y));
        std::copy(row, row + pixels.width(),
                  canvas.data() + static_cast<std::ptrdiff_t>(y) * canvas.stride());
    }
    return canvas;
}

} // namespace quillane::ui
