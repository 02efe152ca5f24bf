/*
 * Checks whether bytes form valid UTF-8 and converts message texts to QString by the encoding the
 * caller names.
 */
#include "ui/shell/MessageText.h"

#include "ui/shell/Text.h"

#include <QStringDecoder>

namespace quillane::ui {

bool IsValidUtf8(std::string_view text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Converting to QString runs the lazy decoder, so hasError() has a result to report.
    const QString decoded =
        decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !decoder.hasError();
}

QString DecodeMessageText(std::string_view text, bool utf8) {
    if (utf8)
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return ToQString(std::string(text));
}

} // namespace quillane::ui
