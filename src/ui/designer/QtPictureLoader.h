#pragma once

#include "core/designer/BitmapFiles.h"

namespace quillane::ui {

// Reads every picture format Qt has a reader for (BMP, PNG, GIF, ...) into opaque canvases.
class QtPictureLoader : public PictureLoader {
public:
    std::optional<Canvas> load(const std::string& path) override;
};

} // namespace quillane::ui
