/*
 * Finds icons in one installed folder and keeps the placeholder picture beside it. InstallIcons
 * fills this shared state, and the lookups read it at each call, so an icon fetched earlier stays
 * null.
 */
#include "ui/shell/Icons.h"

#include "core/designer/BitmapFiles.h"
#include "ui/designer/QtPictureLoader.h"
#include "ui/shell/CanvasImages.h"
#include "ui/shell/Text.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <span>

namespace quillane::ui {

namespace {

// The sizes tools/make_ui_icons.py draws.
constexpr int DrawnSizes[] = {16, 24};
constexpr int ApplicationSizes[] = {16, 24, 32, 48, 64, 128};

struct InstalledIcons {
    QString directory;
    Canvas placeholder;
};

// Created on first use and shared by all functions here.
InstalledIcons& Installed() {
    static InstalledIcons installed;
    return installed;
}

QIcon IconOfSizes(const QString& name, std::span<const int> sizes) {
    QIcon icon;
    if (Installed().directory.isEmpty())
        return icon;
    // Sizes without a file are skipped, so an icon may hold fewer sizes than listed; size 48 of
    // "quillane" looks for quillane-48.png.
    for (int size : sizes) {
        const QString file = QString("%1/%2-%3.png").arg(Installed().directory, name).arg(size);
        if (QFileInfo::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

} // namespace

void InstallIcons(const std::filesystem::path& dataDirectory) {
    Installed().directory = PathToQString((dataDirectory / "icons").string());
    QtPictureLoader loader;
    // A picture that fails to load leaves an empty canvas.
    Installed().placeholder =
        loader.load((dataDirectory / PlaceholderPictureFile).string()).value_or(Canvas());
    // Must follow the directory assignment, or the window icon would be null.
    QApplication::setWindowIcon(ApplicationIcon());
}

QIcon ThemedIcon(const char* themeName, const char* drawnName) {
    if (*themeName && QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    return DrawnIcon(drawnName);
}

QIcon DrawnIcon(const char* name) {
    return IconOfSizes(name, DrawnSizes);
}

QIcon ApplicationIcon() {
    return IconOfSizes("quillane", ApplicationSizes);
}

QIcon IconFromCanvas(const Canvas& canvas) {
    const QImage image = CanvasImageView(canvas);
    // The copy gives the icon pixels of its own, independent of the canvas.
    return QIcon(QPixmap::fromImage(image.copy()));
}

const Canvas& PlaceholderPicture() {
    return Installed().placeholder;
}

} // namespace quillane::ui
