#pragma once

#include "core/designer/BitmapFiles.h"
#include "core/designer/DisplayColors.h"

#include <string>

namespace quillane {

// Where the bitmap painters get pictures from.
struct PictureSource {
    PictureLoader* loader = nullptr;
    // The picture shown for a bitmap without image; none shows only the background.
    const Canvas* placeholder = nullptr;
    // Relative picture names resolve against it.
    std::string projectDirectory;
};

// The picture of `file`, or nothing when there is no name, no loader or no readable picture.
std::optional<Canvas> LoadPicture(const PictureSource& source, const std::string& file);

// Resizes the view to z times the picture: the file's picture opaque, or the placeholder
// transparent when the name is empty or the file cannot be loaded (which is reported).
void PaintFormBitmap(Canvas& view, const PaintDisplay& display, const PictureSource& source,
                     const std::string& file, int z);
// The file's picture, or silently the placeholder, opaque and magnified, cut to the view.
void PaintGraphicBitmap(Canvas& view, const PaintDisplay& display, const PictureSource& source,
                        const std::string& file, int z);

} // namespace quillane
