#pragma once

#include <QString>
#include <string>

namespace quillane::ui {

// Project texts are single-byte Palm text (Latin-1 range), stored as bytes in core.
inline QString ToQString(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQString(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// File paths follow the system's own encoding, not the Palm one.
inline QString PathToQString(const std::string& path) {
    return QString::fromLocal8Bit(path);
}
inline std::string PathFromQString(const QString& path) {
    return path.toLocal8Bit().toStdString();
}

} // namespace quillane::ui
