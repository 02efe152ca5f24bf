#pragma once

#include "core/designer/Canvas.h"
#include "core/resedit/PaintPalettes.h"

#include <cstdint>
#include <vector>

namespace quillane {

// A Palm picture being drawn: width x height colour indices of one depth, row by row from
// the top. Every index it holds is one the depth allows; writes outside it are dropped.
class PaintPicture {
public:
    PaintPicture() = default;
    // Filled with `fill`, white by default.
    PaintPicture(int width, int height, PaintDepth depth, int fill = WhiteIndex);

    int width() const { return width_; }
    int height() const { return height_; }
    PaintDepth depth() const { return depth_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    bool contains(int x, int y) const { return bounds().contains(x, y); }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    // Outside the picture: -1.
    int at(int x, int y) const;
    // Ignored outside the picture; an index the depth lacks is kept within its colours.
    void set(int x, int y, int index);
    void fill(const Rect& area, int index);
    Colour colourAt(int x, int y) const;

    // The part of the picture inside `area` (clipped to it) as a picture of its own.
    PaintPicture copy(const Rect& area) const;
    // Writes `part` with its top left at (x, y); what falls outside is dropped. Its indices
    // are taken as they are (convert a picture of another depth first), kept within the depth.
    void paste(const PaintPicture& part, int x, int y);

    // Direct access for the tools and the files: one byte per pixel, `width()` per row.
    const std::vector<std::uint8_t>& indices() const { return pixels_; }
    std::uint8_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint8_t* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }

    // The picture in its depth's colours, one canvas pixel per picture pixel.
    Canvas toCanvas() const;

    friend bool operator==(const PaintPicture&, const PaintPicture&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    PaintDepth depth_ = PaintDepth::BlackWhite;
    std::vector<std::uint8_t> pixels_;
};

} // namespace quillane
