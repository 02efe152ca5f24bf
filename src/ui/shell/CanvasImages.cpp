/*
 * Converts between canvases and Qt images, either by copying the pixels or by wrapping the
 * canvas's memory in place.
 */
#include "ui/shell/CanvasImages.h"

#include <algorithm>

namespace quillane::ui {

QImage ImageOfCanvas(const Canvas& canvas) {
    // copy() detaches the pixels, so the result outlives the canvas.
    return CanvasImageView(canvas).copy();
}

QImage CanvasImageView(const Canvas& canvas) {
    return QImage(reinterpret_cast<const uchar*>(canvas.data()), canvas.width(), canvas.height(),
                  canvas.bytesPerLine(), QImage::Format_RGB32);
}

// Painting on this image writes into the canvas itself.
QImage CanvasImageView(Canvas& canvas) {
    return QImage(reinterpret_cast<uchar*>(canvas.data()), canvas.width(), canvas.height(),
                  canvas.bytesPerLine(), QImage::Format_RGB32);
}

Canvas CanvasOfImage(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    Canvas canvas(pixels.width(), pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        // Rows are copied singly because the two line lengths may differ; with a stride of 100,
        // row 2 starts at pixel 200.
        const auto* row = reinterpret_cast<const Colour*>(pixels.constScanLine(y));
        std::copy(row, row + pixels.width(),
                  canvas.data() + static_cast<std::ptrdiff_t>(y) * canvas.stride());
    }
    return canvas;
}

} // namespace quillane::ui
