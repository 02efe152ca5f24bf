#pragma once

#include "core/designer/Canvas.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quillane {

// The bitmap editor's window: a strip at the left with a caption above each depth's
// thumbnail, and right of it a scroll box holding the enlarged picture of the selected depth.
inline constexpr int ThumbnailSide = 32;
inline constexpr int BitmapStripWidth = 64;
inline constexpr int PreviewBorder = 6;
inline constexpr int BitmapMinimumHeight = 260;
inline constexpr int MinimumBitmapZoom = 1;
inline constexpr int MaximumBitmapZoom = 10;

// The window's caption.
inline constexpr const char* BitmapCaption = "Bitmap";
// The captions of the four depths; a label shows "&&" as one "&".
inline constexpr std::array<std::string_view, 4> DepthCaptions = {"B&&W", "Gray 4", "Gray 16",
                                                                  "Color"};
// The caption of a depth as its label shows it.
std::string DepthLabel(int depth);

// Where the caption and the thumbnail of a depth (0 to 3) sit, in window pixels.
Rect DepthCaptionBox(int depth);
Rect ThumbnailBox(int depth);
// The depth whose thumbnail holds the point, if any.
std::optional<int> ThumbnailAt(int x, int y);

// What of a picture a thumbnail shows and where: a stretched thumbnail fills its box with
// the whole picture, any other shows the picture's top left corner at its own size.
struct ThumbnailPlacement {
    Rect source;
    Rect target;
};
ThumbnailPlacement PlaceThumbnail(int depth, int pictureWidth, int pictureHeight, bool stretched);
// Whether a picture of this size makes its thumbnail stretch.
bool NeedsStretch(int pictureWidth, int pictureHeight);

// The window's height as the user may set it: never below the minimum.
int BitmapWindowHeight(int requested);

// A mouse button pressed on the preview: the left one zooms in, any other out, within
// 1 to 10.
int ZoomAfterPress(int zoom, bool leftButton);

} // namespace quillane
