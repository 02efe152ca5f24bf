#pragma once

#include <QIcon>

namespace quillane::ui {

// The picture of one project-tree image index (1 to 16): the desktop theme's icon where a
// freedesktop name fits the node, otherwise our drawing; null for any other index.
QIcon ProjectImageIcon(int imageIndex);

} // namespace quillane::ui
