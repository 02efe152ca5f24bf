#pragma once

#include "core/designer/Canvas.h"
#include "core/designer/DisplayColors.h"
#include "core/project/ProjectTree.h"
#include "core/resedit/MenuPicture.h"

#include <string_view>

namespace quillane {

// The menu designer's whole client area at zoom z: the screen with the menu in the corner,
// the window face beyond it.
Canvas MenuClientPicture(const MenuSketch& sketch, const MenuLayout& layout,
                         const PaintDisplay& display, int z);

// The menu as its designer shows it when it opens: the first popup open with its first item
// selected. The zoom (1 to 3) takes the place of the display's own.
Canvas RenderMenu(const ProjectNode& menuNode, const PaintDisplay& display, int zoom);

// The first menu resource whose node text is `name`, or null.
const ProjectNode* FindMenuNode(const ProjectTree& tree, std::string_view name);

} // namespace quillane
