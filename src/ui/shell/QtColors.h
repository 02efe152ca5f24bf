#pragma once

#include "core/shell/Colors.h"

#include <QColor>

namespace quillane::ui {

// Settings colours painted on the desktop; system colours through the classic table.
inline QColor ToQColor(ColorRef color) {
    static const SystemColorTable table = ClassicSystemColors();
    const ColorRef plain = ResolveColor(color, table);
    return QColor(RedOf(plain), GreenOf(plain), BlueOf(plain));
}

inline ColorRef FromQColor(const QColor& color) {
    return MakeColor(color.red(), color.green(), color.blue());
}

} // namespace quillane::ui
