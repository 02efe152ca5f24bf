#pragma once

#include "core/shell/MessageLayout.h"

#include <QFont>
#include <QFontMetrics>

namespace quillane::ui {

// Measures message texts in the dialog's font and its bold form.
class DialogFontMeasure : public TextMeasure {
public:
    DialogFontMeasure(const QFont& font, bool utf8);
    int textWidth(std::string_view text, bool bold) const override;
    int textHeight(std::string_view text) const override;

    const QFont& font(bool bold) const { return bold ? bold_ : normal_; }

private:
    QFont normal_;
    QFont bold_;
    QFontMetrics normalMetrics_;
    QFontMetrics boldMetrics_;
    bool utf8_;
};

} // namespace quillane::ui
