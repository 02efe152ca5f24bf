#pragma once

#include "core/designer/BitmapPainters.h"
#include "core/designer/Canvas.h"

namespace quillane {

inline constexpr int ControlPictureSize = 24;

// The picture of a control kind (1 to 14) for its tool button: small samples of the control
// painted as a form designer paints them at zoom 1, centred on a `size` square of the Palm
// screen's colour. Form bitmaps show the pictures' placeholder. Any other kind is the bare
// square.
Canvas ControlKindPicture(int kind, const PictureSource& pictures, int size = ControlPictureSize);

} // namespace quillane
