#pragma once

#include "core/designer/Canvas.h"

#include <QImage>

namespace quillane::ui {

// A canvas's pixels as an image of their own, and any image's pixels on a canvas. RGB32 is
// 0xFFRRGGBB, the canvas's own layout, so rows copy straight across.
QImage ImageOfCanvas(const Canvas& canvas);
// An image that shares the canvas's pixels, valid while the canvas keeps its size: drawing
// it shows what the canvas holds at that moment.
QImage CanvasImageView(const Canvas& canvas);
QImage CanvasImageView(Canvas& canvas);
Canvas CanvasOfImage(const QImage& image);

} // namespace quillane::ui
