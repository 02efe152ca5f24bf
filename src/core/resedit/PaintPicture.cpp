/*
 * Stores a picture as one byte per pixel and provides reading, filling, cutting out, pasting and
 * conversion to a canvas. Positions are tested or clipped before a row is touched, because row()
 * itself checks nothing. Indices are clamped to the depth on the way in, which lets the canvas
 * conversion look colours up directly; code writing through row() must keep to the same limit.
 */
#include "core/resedit/PaintPicture.h"

#include <algorithm>

namespace quillane {

namespace {

std::uint8_t Clamped(int index, PaintDepth depth) {
    // Clamps before narrowing to a byte; otherwise 300 would wrap round to 44.
    return static_cast<std::uint8_t>(std::clamp(index, 0, ColourCount(depth) - 1));
}

} // namespace

// The pixel count uses the members already raised to 0, so `width_` and `height_` must stay
// declared before `pixels_`.
PaintPicture::PaintPicture(int width, int height, PaintDepth depth, int fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), depth_(depth),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              Clamped(fill, depth)) {}

int PaintPicture::at(int x, int y) const {
    if (!contains(x, y))
        return -1;
    return row(y)[x];
}

void PaintPicture::set(int x, int y, int index) {
    if (contains(x, y))
        row(y)[x] = Clamped(index, depth_);
}

void PaintPicture::fill(const Rect& area, int index) {
    const Rect r = area.normalised().intersected(bounds());
    const std::uint8_t value = Clamped(index, depth_);
    for (int y = r.top; y < r.bottom; ++y)
        std::fill(row(y) + r.left, row(y) + r.right, value);
}

Colour PaintPicture::colourAt(int x, int y) const {
    // Outside the picture at() gives -1, which becomes index 0, so the answer there is white.
    return DepthColour(depth_, std::max(at(x, y), 0));
}

PaintPicture PaintPicture::copy(const Rect& area) const {
    // Corners may come in either order. The result starts at the clipped corner, so an area
    // beginning at x = -3 yields a part whose column 0 is picture column 0.
    const Rect r = area.normalised().intersected(bounds());
    PaintPicture part(r.width(), r.height(), depth_);
    for (int y = r.top; y < r.bottom; ++y)
        std::copy(row(y) + r.left, row(y) + r.right, part.row(y - r.top));
    return part;
}

void PaintPicture::paste(const PaintPicture& part, int x, int y) {
    const Rect target = Rect{x, y, x + part.width(), y + part.height()}.intersected(bounds());
    for (int ty = target.top; ty < target.bottom; ++ty) {
        // Skips what was clipped off: pasted at x = -3, the row is read from its fourth pixel.
        const std::uint8_t* from = part.row(ty - y) + (target.left - x);
        std::uint8_t* to = row(ty) + target.left;
        // At equal depth the indices are already within range and are copied as they are; from
        // another depth, 200 becomes 15 at sixteen grays.
        if (part.depth() == depth_)
            std::copy(from, from + target.width(), to);
        else
            std::transform(from, from + target.width(), to,
                           [this](std::uint8_t index) { return Clamped(index, depth_); });
    }
}

Canvas PaintPicture::toCanvas() const {
    Canvas canvas(width_, height_);
    const std::span<const Colour> colours = DepthColours(depth_);
    Colour* out = canvas.data();
    for (std::uint8_t index : pixels_)
        *out++ = colours[index];
    return canvas;
}

} // namespace quillane
