/*
 * Carries pictures to and from the desktop clipboard, converting between Canvas and QImage; a
 * clipboard without an image gives nullopt.
 */
#include "ui/resedit/QtPictureClipboard.h"

#include "ui/shell/CanvasImages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace quillane::ui {

void QtPictureClipboard::putPicture(const Canvas& picture) {
    QGuiApplication::clipboard()->setImage(ImageOfCanvas(picture));
}

std::optional<Canvas> QtPictureClipboard::takePicture() {
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull())
        return std::nullopt;
    return CanvasOfImage(image);
}

PaintClipboard& ApplicationPaintClipboard() {
    // Declared first because the clipboard below points to it: statics are destroyed in reverse
    // order.
    static QtPictureClipboard desktop;
    static PaintClipboard clipboard(&desktop);
    return clipboard;
}

} // namespace quillane::ui
