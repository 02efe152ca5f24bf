#pragma once

#include <QColor>
#include <QPixmap>
#include <string>

namespace quillane::ui {

// A position read-out drawn in the bold Palm font (font 1), black on `background`; empty
// text gives a null pixmap.
QPixmap PalmReadoutPixmap(const std::string& text, const QColor& background);

} // namespace quillane::ui
