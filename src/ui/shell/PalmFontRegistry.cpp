/*
 * Opens each start-up font file by name, offers its bytes to Qt's font database and keeps the ids
 * for removal in the destructor.
 */
#include "ui/shell/PalmFontRegistry.h"

#include "core/shell/Messages.h"
#include "core/shell/StartupFonts.h"
#include "ui/shell/Utf8.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

namespace quillane::ui {

PalmFontRegistry::PalmFontRegistry(const QString& fontDirectory) {
    const QDir directory(fontDirectory);
    for (std::string_view name : StartupFontFiles) {
        QFile file(directory.filePath(FromUtf8View(name)));
        if (!file.open(QIODevice::ReadOnly)) {
            ShowPlainMessage(std::string(FontErrorPrefix) + std::string(name));
            continue;
        }
        ++opened_;
        const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
        // A negative id means Qt could not load the data; the file then counts as opened but not
        // as registered.
        if (id >= 0)
            ids_.push_back(id);
    }
}

PalmFontRegistry::~PalmFontRegistry() {
    for (int id : ids_)
        QFontDatabase::removeApplicationFont(id);
}

} // namespace quillane::ui
