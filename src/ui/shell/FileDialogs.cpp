/*
 * Rewrites the program's filter strings for Qt's file dialogs.
 */
#include "ui/shell/FileDialogs.h"

#include "core/shell/FileFilter.h"

#include <QStringList>

namespace quillane::ui {

QString DialogFilter(std::string_view filter) {
    QStringList parts;
    for (const FileFilterEntry& entry : ParseFileFilter(filter)) {
        QStringList patterns;
        for (const std::string& pattern : entry.patterns)
            patterns << QString::fromStdString(pattern);
        // "C Header|*.h" becomes "C Header (*.h)"; several patterns are separated by spaces, and
        // entries by ";;".
        parts << QString("%1 (%2)").arg(QString::fromStdString(entry.name), patterns.join(' '));
    }
    return parts.join(";;");
}

} // namespace quillane::ui
