#include "core/resedit/PaintClipboard.h"

#include <algorithm>

namespace quillane {

namespace {

bool SameColours(const Canvas& a, const Canvas& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + static_cast<std::size_t>(a.width()) * a.height(),
                      b.data());
}

} // namespace

void PaintClipboard::put(const PaintPicture& picture) {
    copied_ = picture;
    if (desktop_)
        desktop_->putPicture(picture.toCanvas());
}

std::optional<PaintPicture> PaintClipboard::take(PaintDepth depth, PaintDither dither) const {
    if (desktop_) {
        if (const std::optional<Canvas> desktop = desktop_->takePicture()) {
            // What we put there comes back as colours; the indices keep, for instance, which
            // of the palette's blacks was drawn.
            if (copied_ && SameColours(*desktop, copied_->toCanvas()))
                return ConvertPicture(*copied_, depth, dither);
            return QuantiseCanvas(*desktop, depth, dither);
        }
        // Another program emptied the clipboard or put text on it: nothing to paste.
        return std::nullopt;
    }
    if (!copied_)
        return std::nullopt;
    return ConvertPicture(*copied_, depth, dither);
}

bool PaintClipboard::holdsPicture() const {
    if (desktop_)
        return desktop_->takePicture().has_value();
    return copied_.has_value();
}

} // namespace quillane
