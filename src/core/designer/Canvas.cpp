/*
 * Draws rectangles, lines and scaled copies into one block of pixels. Drawing either cuts its area
 * to the clip first or goes through setPixel, which tests each point, and then indexes the block
 * with no further check. That holds only while the clip stays inside the bounds, which resize and
 * setClip see to. Outlines and straight lines are built from fillRect.
 */
#include "core/designer/Canvas.h"

#include "core/designer/LinePoints.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace quillane {

Rect Rect::normalised() const {
    Rect r = *this;
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

Rect Rect::intersected(const Rect& other) const {
    Rect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
           std::min(bottom, other.bottom)};
    // Gives a plain zero rectangle, not one with crossed edges, which could make fillRect hand
    // std::fill a start past its end.
    if (r.empty())
        return {};
    return r;
}

Canvas::Canvas(int width, int height, Colour fill) {
    resize(width, height, fill);
}

void Canvas::resize(int width, int height, Colour fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
    // A clip kept from a larger size would let setPixel write outside the new buffer.
    clip_ = bounds();
}

void Canvas::setClip(const Rect& clip) {
    clip_ = clip.normalised().intersected(bounds());
}

Colour Canvas::pixel(int x, int y) const {
    if (!bounds().contains(x, y))
        return 0;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Canvas::setPixel(int x, int y, Colour colour) {
    if (clip_.contains(x, y))
        pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

void Canvas::fillRect(const Rect& rect, Colour colour) {
    Rect r = rect.normalised().intersected(clip_);
    for (int y = r.top; y < r.bottom; ++y) {
        Colour* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
        std::fill(row + r.left, row + r.right, colour);
    }
}

void Canvas::frameRect(const Rect& rect, Colour colour) {
    Rect r = rect.normalised();
    if (r.empty())
        return;
    fillRect({r.left, r.top, r.right, r.top + 1}, colour);
    fillRect({r.left, r.bottom - 1, r.right, r.bottom}, colour);
    // The corners belong to the two rows above. In a box one row high the side rectangles come out
    // reversed, and fillRect turns them back onto that same row.
    fillRect({r.left, r.top + 1, r.left + 1, r.bottom - 1}, colour);
    fillRect({r.right - 1, r.top + 1, r.right, r.bottom - 1}, colour);
}

void Canvas::drawLine(int x0, int y0, int x1, int y1, Colour colour) {
    if (x0 == x1 || y0 == y1) {
        // The + 1 makes the end point count: (2, 5) to (6, 5) fills columns 2 to 6 of row 5.
        fillRect({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1},
                 colour);
        return;
    }
    ForEachLinePoint(x0, y0, x1, y1, [&](int x, int y) { setPixel(x, y, colour); });
}

void Canvas::drawDottedLine(int x0, int y0, int x1, int y1, int dot, Colour colour) {
    // A step of zero would never end the loops below.
    if (dot <= 0)
        return;
    if (y0 == y1) {
        // From 0 to 9 with dot 2, squares start at 0, 4 and 8. The last covers 8 and 9, since only
        // its start is tested against the end.
        for (int x = x0; x < x1; x += 2 * dot)
            fillRect({x, y0, x + dot, y0 + dot}, colour);
    } else if (x0 == x1) {
        for (int y = y0; y < y1; y += 2 * dot)
            fillRect({x0, y, x0 + dot, y + dot}, colour);
    }
}

void Canvas::copyScaled(const Canvas& from, const Rect& source, int x, int y, int zoom, Colour key,
                        Colour keyReplacement) {
    copyScaledImpl(from, source, x, y, zoom, key, keyReplacement, nullptr);
}

void Canvas::copyScaledMask(const Canvas& from, const Rect& source, int x, int y, int zoom,
                            Colour key, Colour keyReplacement, Colour ink) {
    copyScaledImpl(from, source, x, y, zoom, key, keyReplacement, &ink);
}

// Works a destination row at a time: the scaled row is built once into the canvas and the
// zoom - 1 rows below it are copies, which keeps zoom 3 as cheap as a plain copy.
void Canvas::copyScaledImpl(const Canvas& from, const Rect& source, int x, int y, int zoom,
                            Colour key, Colour keyReplacement, const Colour* ink) {
    if (zoom <= 0)
        return;
    const Rect src = source.normalised().intersected(from.bounds());
    if (src.empty())
        return;
    // Where the source would land, before clipping; x and y belong to source.left/top.
    const Rect target{x + (src.left - source.normalised().left) * zoom,
                      y + (src.top - source.normalised().top) * zoom, 0, 0};
    // A source that starts 2 pixels left of the picture loses those columns, so at zoom 3
    // target.left lies 6 pixels right of x.
    const Rect whole{target.left, target.top, target.left + src.width() * zoom,
                     target.top + src.height() * zoom};
    const Rect dst = whole.intersected(clip_);
    if (dst.empty())
        return;
    for (int dy = dst.top; dy < dst.bottom; ++dy) {
        const int offsetY = dy - whole.top;
        Colour* out = pixels_.data() + static_cast<std::size_t>(dy) * width_;
        // The first visible row must be built even in the middle of a block, because the row above
        // it is clipped and was not drawn by this copy.
        if (offsetY % zoom != 0 && dy > dst.top) {
            const Colour* above = out - width_;
            std::copy(above + dst.left, above + dst.right, out + dst.left);
            continue;
        }
        const Colour* in =
            from.pixels_.data() + static_cast<std::size_t>(src.top + offsetY / zoom) * from.width_;
        for (int dx = dst.left; dx < dst.right; ++dx) {
            // At zoom 3, offsets 0 to 2 read the first source column and 3 to 5 the second.
            const Colour c = in[src.left + (dx - whole.left) / zoom];
            out[dx] = c == key ? keyReplacement : (ink ? *ink : c);
        }
    }
}

} // namespace quillane
