/*
 * Measures message text with metrics built once for the normal and bold fonts.
 */
#include "ui/shell/DialogFontMeasure.h"

#include "ui/shell/MessageText.h"

namespace quillane::ui {

namespace {
QFont boldOf(QFont font) {
    font.setBold(true);
    return font;
}
} // namespace

// The metrics are built from the font members, so the fonts must stay declared before them.
DialogFontMeasure::DialogFontMeasure(const QFont& font, bool utf8)
    : normal_(font), bold_(boldOf(font)), normalMetrics_(normal_), boldMetrics_(bold_),
      utf8_(utf8) {}

int DialogFontMeasure::textWidth(std::string_view text, bool bold) const {
    const QFontMetrics& metrics = bold ? boldMetrics_ : normalMetrics_;
    return metrics.horizontalAdvance(DecodeMessageText(text, utf8_));
}

// The text is ignored: the answer is one line of the normal font.
int DialogFontMeasure::textHeight(std::string_view) const {
    return normalMetrics_.height();
}

} // namespace quillane::ui
