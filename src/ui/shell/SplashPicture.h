#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace quillane::ui {

// The product picture of the splash window and the About box: a handheld with a quill on a
// blue ground, the product name and a line of text below it.
void PaintSplashPicture(QPainter& painter, const QRect& area, const QString& title,
                        const QString& subtitle);

} // namespace quillane::ui
