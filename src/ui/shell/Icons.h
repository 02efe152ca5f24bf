#pragma once

#include "core/designer/Canvas.h"

#include <QIcon>
#include <filesystem>

namespace quillane::ui {

// Makes our drawn icons in `dataDirectory`/icons and the pictures' placeholder known, and
// gives the application and every window of it the Quillane icon. Once, after the
// application object exists; before, every drawn icon is null.
void InstallIcons(const std::filesystem::path& dataDirectory);

// The desktop theme's icon of the freedesktop name `themeName`, otherwise our drawing
// `drawnName`; an empty theme name always takes the drawing.
QIcon ThemedIcon(const char* themeName, const char* drawnName);
// Our drawing: `name`-16.png and `name`-24.png of the icons folder; null when neither exists.
QIcon DrawnIcon(const char* name);
QIcon ApplicationIcon();
// Pixel for pixel.
QIcon IconFromCanvas(const Canvas& canvas);
// The picture form bitmaps show while they have none; empty before InstallIcons.
const Canvas& PlaceholderPicture();

} // namespace quillane::ui
