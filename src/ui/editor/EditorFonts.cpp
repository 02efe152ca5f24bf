/*
 * Derives four fonts from one base and measures them under the same index: bit 0 is bold and bit 1
 * italic, so style 3 is bold italic.
 */
#include "ui/editor/EditorFonts.h"

#include "ui/shell/Text.h"

#include <QFontMetrics>

namespace quillane::ui {

EditorFontStyles EditorFonts(const EditorSettings& settings) {
    QFont base(ToQString(settings.fontName));
    // Qt needs a positive point size, so zero or less falls back to the default setting.
    base.setPointSize(settings.fontSize > 0 ? settings.fontSize : EditorSettings{}.fontSize);
    base.setFixedPitch(true);
    base.setStyleHint(QFont::TypeWriter);
    base.setKerning(false);
    EditorFontStyles fonts;
    for (int style = 0; style < FontStyleCount; ++style) {
        QFont font = base;
        font.setBold((style & 1) != 0);
        font.setItalic((style & 2) != 0);
        fonts[static_cast<std::size_t>(style)] = font;
    }
    return fonts;
}

StyleWidths StyleWidthsOf(const EditorFontStyles& fonts) {
    StyleWidths widths{};
    for (int style = 0; style < FontStyleCount; ++style) {
        QFont font = fonts[static_cast<std::size_t>(style)];
        // Spacing already set on the font would count towards the advance, so it is cleared on a
        // copy.
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        widths[static_cast<std::size_t>(style)] =
            QFontMetrics(font).horizontalAdvance(QLatin1Char('W'));
    }
    return widths;
}

} // namespace quillane::ui
