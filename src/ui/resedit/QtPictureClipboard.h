#pragma once

#include "core/resedit/PaintClipboard.h"

namespace quillane::ui {

// The desktop clipboard's pictures, as images any other program reads and writes.
class QtPictureClipboard : public DesktopPictureClipboard {
public:
    void putPicture(const Canvas& picture) override;
    std::optional<Canvas> takePicture() override;
};

// The pixel editor's clipboard of the running program, over the desktop's: what one editor
// copies, the next pastes with its colour indices, whichever window it draws in.
PaintClipboard& ApplicationPaintClipboard();

} // namespace quillane::ui
