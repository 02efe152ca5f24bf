#include "ui/designer/PalmReadout.h"

#include "core/designer/PalmText.h"
#include "ui/shell/CanvasImages.h"

#include <QImage>

namespace quillane::ui {

namespace {
constexpr int BoldPalmFont = 1;
constexpr int Unzoomed = 1;
} // namespace

QPixmap PalmReadoutPixmap(const std::string& text, const QColor& background) {
    if (text.empty())
        return {};
    Canvas canvas(1, 1);
    const int width = PalmTextWidth(canvas, text, Unzoomed, BoldPalmFont, false);
    const int height = PalmTextHeight(canvas, text, Unzoomed, BoldPalmFont, false);
    if (width <= 0 || height <= 0)
        return {};
    const Colour paper = Rgb(background.red(), background.green(), background.blue());
    canvas.resize(width, height, paper);
    SelectPalmFont(canvas, Unzoomed, BoldPalmFont, true);
    canvas.setFillColour(paper);
    DrawPalmText(canvas, 0, 0, text, Unzoomed, BoldPalmFont, true);
    const QImage image = CanvasImageView(canvas);
    // The image only borrows the canvas's pixels, and a raster pixmap may keep sharing an
    // image's buffer: it gets a copy of its own before the canvas goes.
    return QPixmap::fromImage(image.copy());
}

} // namespace quillane::ui
