#pragma once

#include "core/designer/Canvas.h"
#include "core/resedit/PaintConvert.h"
#include "core/resedit/PaintPicture.h"

#include <optional>

namespace quillane {

// The desktop clipboard's pictures, which the window reaches through the platform.
class DesktopPictureClipboard {
public:
    virtual ~DesktopPictureClipboard() = default;
    virtual void putPicture(const Canvas& picture) = 0;
    // Nothing when it holds no picture.
    virtual std::optional<Canvas> takePicture() = 0;
};

// The pixel editor's clipboard, shared by the editors of every depth: it keeps the indices of
// what was copied and gives the desktop its colours. Pasting takes the desktop's picture when
// another program put a different one there since, and converts to the depth pasted into.
class PaintClipboard {
public:
    explicit PaintClipboard(DesktopPictureClipboard* desktop = nullptr) : desktop_(desktop) {}

    void put(const PaintPicture& picture);
    // Nothing when neither holds a picture.
    std::optional<PaintPicture> take(PaintDepth depth,
                                     PaintDither dither = PaintDither::Nearest) const;
    bool holdsPicture() const;

private:
    DesktopPictureClipboard* desktop_;
    std::optional<PaintPicture> copied_;
};

} // namespace quillane
