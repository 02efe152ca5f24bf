#include "ui/shell/ToolIcons.h"

#include "ui/shell/Utf8.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QStyle>
#include <optional>

namespace quillane::ui {

namespace {
std::optional<QStyle::StandardPixmap> standardPixmap(MainCommand command) {
    switch (command) {
    case MainCommand::NewFile:
        return QStyle::SP_FileIcon;
    case MainCommand::OpenFile:
        return QStyle::SP_DialogOpenButton;
    case MainCommand::SaveFile:
        return QStyle::SP_DialogSaveButton;
    case MainCommand::OpenProject:
        return QStyle::SP_DirOpenIcon;
    case MainCommand::StopPipe:
        return QStyle::SP_BrowserStop;
    case MainCommand::RestoreDefault:
        return QStyle::SP_TitleBarNormalButton;
    default:
        return std::nullopt;
    }
}

QColor tileColour(const MainCommandEntry& entry) {
    switch (entry.command) {
    case MainCommand::NewControl:
        return QColor(0x2e, 0x6d, 0xb4);
    case MainCommand::NewResource:
        return QColor(0x3a, 0x8f, 0x4c);
    case MainCommand::BuildProject:
        return QColor(0xb4, 0x5a, 0x1e);
    case MainCommand::Grid:
    case MainCommand::RedFrame:
    case MainCommand::Zoom:
        return QColor(0x6b, 0x4c, 0x9a);
    default:
        return QColor(0x55, 0x5f, 0x6b);
    }
}

QIcon letteredTile(const MainCommandEntry& entry) {
    QPixmap pixmap(ToolIconSize, ToolIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tileColour(entry));
    painter.drawRoundedRect(QRectF(1, 1, ToolIconSize - 2, ToolIconSize - 2), 4, 4);
    const QString letters = ToolIconLetters(entry.hint);
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(letters.size() > 2 ? 7 : 10);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, ToolIconSize, ToolIconSize), Qt::AlignCenter, letters);
    return QIcon(pixmap);
}
} // namespace

QString ToolIconLetters(std::string_view hint) {
    QStringList words = FromUtf8View(hint).split(' ', Qt::SkipEmptyParts);
    if (words.size() > 1 && words.front() == "New")
        words.removeFirst();
    if (words.size() == 1)
        return words.front().left(2);
    QString letters;
    for (const QString& word : words)
        letters += word.front();
    return letters.left(3);
}

QIcon ToolIconFor(const MainCommandEntry& entry) {
    if (auto pixmap = standardPixmap(entry.command))
        return QApplication::style()->standardIcon(*pixmap);
    return letteredTile(entry);
}

} // namespace quillane::ui
