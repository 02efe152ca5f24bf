#include "ui/designer/QtPictureLoader.h"

#include "core/shell/WholeFiles.h"
#include "ui/shell/CanvasImages.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <filesystem>

namespace quillane::ui {

std::optional<Canvas> QtPictureLoader::load(const std::string& path) {
    // Read through core, which refuses what is not a regular file: Qt would wait for ever
    // on a FIFO.
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes)
        return std::nullopt;
    QByteArray data = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The extension is only a hint, as it is for a reader given the file name.
    const std::string extension = std::filesystem::path(path).extension().string();
    QImageReader reader(
        &buffer, QByteArray::fromStdString(extension.empty() ? extension : extension.substr(1)));
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return CanvasOfImage(image);
}

} // namespace quillane::ui
