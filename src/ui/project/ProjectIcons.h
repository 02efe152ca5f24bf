#pragma once

#include <QIcon>

namespace quillane::ui {

// The picture of one project-tree image index (1 to 16); drawn here, cached.
QIcon ProjectImageIcon(int imageIndex);

} // namespace quillane::ui
