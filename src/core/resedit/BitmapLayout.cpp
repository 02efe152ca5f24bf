/*
 * Works out the geometry of the bitmap editor's window from constants, without any state. Caption
 * and thumbnail boxes both start from DepthTop(), and the hit test asks ThumbnailBox(), so a
 * change of spacing moves drawing and clicking together.
 */
#include "core/resedit/BitmapLayout.h"

#include <algorithm>

namespace quillane {

namespace {

constexpr int StripMargin = 8;
constexpr int CaptionHeight = 14;
// One step holds the caption (14), a gap of 2 and the thumbnail (32), leaving 12 free. The last
// thumbnail spans 204 to 236, inside the minimum height of 260.
constexpr int DepthStep = 60;

int DepthTop(int depth) {
    return StripMargin + depth * DepthStep;
}

} // namespace

std::string DepthLabel(int depth) {
    // at() throws std::out_of_range for a depth outside 0 to 3.
    const std::string_view caption = DepthCaptions.at(static_cast<std::size_t>(depth));
    std::string label;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        label += caption[i];
        // Skips the second "&" of a pair: "B&&W" becomes "B&W".
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&')
            ++i;
    }
    return label;
}

Rect DepthCaptionBox(int depth) {
    const int top = DepthTop(depth);
    return {StripMargin / 2, top, BitmapStripWidth - 2, top + CaptionHeight};
}

Rect ThumbnailBox(int depth) {
    const int top = DepthTop(depth) + CaptionHeight + 2;
    return {StripMargin, top, StripMargin + ThumbnailSide, top + ThumbnailSide};
}

std::optional<int> ThumbnailAt(int x, int y) {
    for (int depth = 0; depth < static_cast<int>(DepthCaptions.size()); ++depth)
        if (ThumbnailBox(depth).contains(x, y))
            return depth;
    return std::nullopt;
}

bool NeedsStretch(int pictureWidth, int pictureHeight) {
    return pictureWidth > ThumbnailSide || pictureHeight > ThumbnailSide;
}

ThumbnailPlacement PlaceThumbnail(int depth, int pictureWidth, int pictureHeight, bool stretched) {
    const Rect box = ThumbnailBox(depth);
    if (stretched)
        return {{0, 0, pictureWidth, pictureHeight}, box};
    // Cropped, not scaled: a picture of 160 x 20 shows its left 32 x 20 pixels.
    const int width = std::min(pictureWidth, ThumbnailSide);
    const int height = std::min(pictureHeight, ThumbnailSide);
    return {{0, 0, width, height}, {box.left, box.top, box.left + width, box.top + height}};
}

int BitmapWindowHeight(int requested) {
    return std::max(requested, BitmapMinimumHeight);
}

int ZoomAfterPress(int zoom, bool leftButton) {
    return std::clamp(zoom + (leftButton ? 1 : -1), MinimumBitmapZoom, MaximumBitmapZoom);
}

} // namespace quillane
