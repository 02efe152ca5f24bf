/*
 * Pure arithmetic for window places: a default arrangement, tiles that cover an area, and a
 * designer's side at a zoom. Nothing is kept between calls.
 */
#include "core/shell/WindowLayout.h"

namespace quillane {

namespace {
constexpr int ProjectWidth = 193;
constexpr int FrameAllowance = 4;
} // namespace

DefaultWindowLayout ComputeDefaultLayout(const MainClientArea& area) {
    const int w = area.width;
    int h = area.height;
    // The frame allowance comes off with or without a tool bar: a height of 400 with a 26-pixel
    // bar leaves 370.
    h -= area.toolBarShown ? area.toolBarHeight + FrameAllowance : FrameAllowance;
    if (area.statusBarShown)
        h -= area.statusBarHeight;

    DefaultWindowLayout layout;
    layout.project = {0, 0, ProjectWidth, h - 30};
    layout.output = {0, (h / 3) * 2, w - FrameAllowance, h / 3 + 2};
    layout.editor = {ProjectWidth, 20, w - ProjectWidth - FrameAllowance, h - 20};
    layout.designerLeft = ProjectWidth;
    return layout;
}

std::vector<WindowRect> TileWindows(int count, int width, int height, bool horizontal) {
    std::vector<WindowRect> rects;
    if (count <= 0)
        return rects;
    const int extent = horizontal ? height : width;
    const int step = extent / count;
    for (int i = 0; i < count; ++i) {
        const int start = i * step;
        // Height 100 in 3 horizontal tiles gives starts 0, 33, 66 and sizes 33, 33, 34.
        const int size = i == count - 1 ? extent - start : step;
        rects.push_back(horizontal ? WindowRect{0, start, width, size}
                                   : WindowRect{start, 0, size, height});
    }
    return rects;
}

std::optional<int> DesignerClientSide(int kind, int zoom) {
    if (kind <= 0 || kind == ChildKindBitmapEditor)
        return std::nullopt;
    // At zoom 2 this is (8 + 160) * 2 + 4 = 340.
    return (2 * DesignerMargin + PalmScreenSize) * zoom + DesignerMargin;
}

} // namespace quillane
