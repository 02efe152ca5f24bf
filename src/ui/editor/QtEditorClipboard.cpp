/*
 * Connects the editor's clipboard interface to the application's clipboard, converting text both
 * ways. A clipboard holding no text gives nullopt, which differs from an empty string.
 */
#include "ui/editor/QtEditorClipboard.h"

#include "ui/shell/Text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quillane::ui {

std::optional<std::string> QtEditorClipboard::text() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText())
        return std::nullopt;
    return FromQString(data->text());
}

void QtEditorClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQString(text));
}

} // namespace quillane::ui
