#include "ui/shell/MessageText.h"

#include <QStringDecoder>

namespace quillane::ui {

bool IsValidUtf8(std::string_view text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded =
        decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !decoder.hasError();
}

QString DecodeMessageText(std::string_view text, bool utf8) {
    const auto size = static_cast<qsizetype>(text.size());
    return utf8 ? QString::fromUtf8(text.data(), size) : QString::fromLatin1(text.data(), size);
}

} // namespace quillane::ui
