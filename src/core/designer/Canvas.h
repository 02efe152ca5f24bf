#pragma once

#include <cstdint>
#include <vector>

namespace quillane {

// A pixel as 0xAARRGGBB; every colour the designer paints is opaque (alpha 0xFF), so a
// buffer can be shown as a QImage of Format_RGB32 or Format_ARGB32 without conversion.
using Colour = std::uint32_t;

constexpr Colour Rgb(int red, int green, int blue) {
    return 0xFF000000u | (static_cast<Colour>(red & 0xFF) << 16) |
           (static_cast<Colour>(green & 0xFF) << 8) | static_cast<Colour>(blue & 0xFF);
}

inline constexpr Colour Black = Rgb(0, 0, 0);
inline constexpr Colour White = Rgb(255, 255, 255);

// Left and top inclusive, right and bottom exclusive, in canvas pixels.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    // Edges given in reverse order are exchanged, so (x1, y1, x0, y0) names the same box.
    Rect normalised() const;
    Rect intersected(const Rect& other) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A drawing surface of 32-bit pixels in one contiguous block, rows `stride()` pixels apart.
// Every drawing operation stays inside the clipping rectangle, which is never larger than
// the canvas; coordinates outside it are simply not drawn.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Colour fill = White);

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels from the start of one row to the start of the next.
    int stride() const { return width_; }
    // The same in bytes, as QImage takes it.
    int bytesPerLine() const { return width_ * static_cast<int>(sizeof(Colour)); }
    Colour* data() { return pixels_.data(); }
    const Colour* data() const { return pixels_.data(); }
    Rect bounds() const { return {0, 0, width_, height_}; }

    // Re-creates the surface at the new size filled with `fill`; the clip becomes the whole.
    void resize(int width, int height, Colour fill = White);

    Rect clip() const { return clip_; }
    // Limited to the canvas bounds.
    void setClip(const Rect& clip);
    void resetClip() { clip_ = bounds(); }

    // The colour of fills and of opaque text backgrounds.
    Colour fillColour() const { return fillColour_; }
    void setFillColour(Colour colour) { fillColour_ = colour; }
    // The colour of built-in text.
    Colour inkColour() const { return inkColour_; }
    void setInkColour(Colour colour) { inkColour_ = colour; }

    // Outside the canvas: pixel() gives 0 and setPixel() does nothing. setPixel clips.
    Colour pixel(int x, int y) const;
    void setPixel(int x, int y, Colour colour);

    void fillRect(const Rect& rect, Colour colour);
    // Fills with the fill colour.
    void fillRect(const Rect& rect) { fillRect(rect, fillColour_); }
    // One-pixel outline along the inside of the rectangle's edges.
    void frameRect(const Rect& rect, Colour colour);
    // One pixel wide, both end points included (Bresenham; straight lines are fills, so a
    // line far outside the canvas costs nothing).
    void drawLine(int x0, int y0, int x1, int y1, Colour colour);
    // Squares of `dot` pixels, starting at (x0, y0), one dot gap apart, while short of the end
    // (x1 for a horizontal line, y1 for a vertical one). Other slopes draw nothing.
    void drawDottedLine(int x0, int y0, int x1, int y1, int dot, Colour colour);

    // Copies `source` (part of `from`) to (x, y), each source pixel becoming a zoom x zoom
    // square; source pixels of the `key` colour become `keyReplacement`, the rest are copied.
    void copyScaled(const Canvas& from, const Rect& source, int x, int y, int zoom, Colour key,
                    Colour keyReplacement);
    // As copyScaled, but every pixel that is not `key` becomes `ink`: a one-colour mask drawn
    // in any ink over any background.
    void copyScaledMask(const Canvas& from, const Rect& source, int x, int y, int zoom, Colour key,
                        Colour keyReplacement, Colour ink);

private:
    void copyScaledImpl(const Canvas& from, const Rect& source, int x, int y, int zoom, Colour key,
                        Colour keyReplacement, const Colour* ink);

    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
    Rect clip_;
    Colour fillColour_ = White;
    Colour inkColour_ = Black;
};

} // namespace quillane
