#pragma once

#include "core/designer/Canvas.h"
#include "core/project/ProjectTree.h"

#include <optional>
#include <string>

namespace quillane {

// The picture shown for a form bitmap whose file cannot be loaded, in the data directory.
inline constexpr const char* PlaceholderPictureFile = "pictures/EmptyBitmap.bmp";

// Reads picture files (BMP and whatever else the platform reads) into canvases.
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    // Nothing when the file is missing or not a picture this loader reads.
    virtual std::optional<Canvas> load(const std::string& path) = 0;
};

// Colour depths of a bitmap resource's pictures; Family picks one by the display.
enum PictureDepth : int {
    DepthBlackWhite = 0,
    DepthGray4 = 1,
    DepthGray16 = 2,
    DepthColor = 3,
    DepthFamily = 4,
};

// The picture file of the first bitmap resource with this ID, at its chosen depth; empty
// for ID 0, an unknown ID, no pictures, or no file at that depth.
std::string FindBitmapFile(const ProjectTree& tree, int bitmapId, bool isColor);

// The colour a picture shown transparent leaves out: its bottom-left pixel.
Colour TransparentKey(const Canvas& picture);

} // namespace quillane
