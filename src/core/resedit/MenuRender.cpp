/*
 * Turns a menu node into a picture: SketchMenu reads the nodes, LayOutMenu measures them, and the
 * menu is painted onto a canvas of its own before being copied into the corner of the client
 * square.
 */
#include "core/resedit/MenuRender.h"

#include "core/project/Sections.h"
#include "core/resedit/MenuNodes.h"
#include "core/shell/WindowLayout.h"

#include <algorithm>

namespace quillane {

Canvas MenuClientPicture(const MenuSketch& sketch, const MenuLayout& layout,
                         const PaintDisplay& display, int z) {
    Canvas screen;
    PaintMenu(screen, display, sketch, layout, z);
    const int side = *DesignerClientSide(ChildKindMenuDesigner, z);
    Canvas client(side, side, display.window);
    // Zoom 1 with the key replaced by itself: a plain copy.
    client.copyScaled(screen, screen.bounds(), 0, 0, 1, display.window, display.window);
    return client;
}

Canvas RenderMenu(const ProjectNode& menuNode, const PaintDisplay& display, int zoom) {
    // A zoom outside the range goes to its nearest end: 0 paints at 1 and 7 at 3.
    const int z = std::clamp(zoom, 1, 3);
    const MenuSketch sketch = SketchMenu(menuNode, 1, 1);
    return MenuClientPicture(sketch, LayOutMenu(sketch), display, z);
}

const ProjectNode* FindMenuNode(const ProjectTree& tree, std::string_view name) {
    return FindResourceNode(tree, SectionMenus, name);
}

} // namespace quillane
