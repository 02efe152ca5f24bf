#include "core/resedit/PaintTools.h"

#include "core/designer/LinePoints.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace quillane {

namespace {

// Points far outside the picture draw nothing more than points just outside it, but would
// cost time (an ellipse steps along its whole width) and overflow the ellipse's error terms.
constexpr int Reach = 4096;

int Limited(int value) {
    return std::clamp(value, -Reach, Reach);
}

Rect Changed(const PaintPicture& picture, const Rect& box) {
    return box.intersected(picture.bounds());
}

// Fills the part of the row from x0 to x1 (both included) that lies in the picture.
void Span(PaintPicture& picture, int y, int x0, int x1, int index) {
    picture.fill({x0, y, x1 + 1, y + 1}, index);
}

} // namespace

Rect BoxOf(int x0, int y0, int x1, int y1) {
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1};
}

Rect DrawLine(PaintPicture& picture, int x0, int y0, int x1, int y1, int index) {
    x0 = Limited(x0);
    y0 = Limited(y0);
    x1 = Limited(x1);
    y1 = Limited(y1);
    const Rect box = BoxOf(x0, y0, x1, y1);
    ForEachLinePoint(x0, y0, x1, y1, [&](int x, int y) { picture.set(x, y, index); });
    return Changed(picture, box);
}

Rect DrawRectangle(PaintPicture& picture, int x0, int y0, int x1, int y1, int index) {
    const Rect box = BoxOf(Limited(x0), Limited(y0), Limited(x1), Limited(y1));
    picture.fill({box.left, box.top, box.right, box.top + 1}, index);
    picture.fill({box.left, box.bottom - 1, box.right, box.bottom}, index);
    picture.fill({box.left, box.top, box.left + 1, box.bottom}, index);
    picture.fill({box.right - 1, box.top, box.right, box.bottom}, index);
    return Changed(picture, box);
}

Rect FillRectangle(PaintPicture& picture, int x0, int y0, int x1, int y1, int index) {
    const Rect box = BoxOf(Limited(x0), Limited(y0), Limited(x1), Limited(y1));
    picture.fill(box, index);
    return Changed(picture, box);
}

// The ellipse inscribed in a box of any width and height, odd or even, stepping through the
// four quadrants at once with an integer error term (A. Zingl, "A Rasterizing Algorithm for
// Drawing Curves", 2012).
Rect DrawEllipse(PaintPicture& picture, int x0, int y0, int x1, int y1, int index, bool filled) {
    const Rect box = BoxOf(Limited(x0), Limited(y0), Limited(x1), Limited(y1));
    // The stepping below starts from the middle row and needs a width of two to get there.
    if (box.width() == 1 || box.height() == 1) {
        picture.fill(box, index);
        return Changed(picture, box);
    }
    long long left = box.left;
    long long right = box.right - 1;
    long long a = right - left;
    const long long b = box.bottom - 1 - box.top;
    long long b1 = b & 1;
    long long dx = 4 * (1 - a) * b * b;
    long long dy = 4 * (b1 + 1) * a * a;
    long long error = dx + dy + b1 * a * a;
    long long lower = box.top + (b + 1) / 2;
    long long upper = lower - b1;
    a *= 8 * a;
    b1 = 8 * b * b;
    auto plot = [&](long long y, long long from, long long to) {
        const int row = static_cast<int>(y);
        if (filled) {
            Span(picture, row, static_cast<int>(from), static_cast<int>(to), index);
        } else {
            picture.set(static_cast<int>(from), row, index);
            picture.set(static_cast<int>(to), row, index);
        }
    };
    do {
        plot(lower, left, right);
        plot(upper, left, right);
        const long long twice = 2 * error;
        if (twice <= dy) {
            ++lower;
            --upper;
            error += dy += a;
        }
        if (twice >= dx || 2 * error > dy) {
            ++left;
            --right;
            error += dx += b1;
        }
    } while (left <= right);
    // A narrow box ends the loop before the tips are reached: the rest are straight up and
    // down. `lower` and `upper` are the next rows to draw, so the tips themselves are drawn
    // too (the first pass may repeat the last pixels drawn above, which changes nothing).
    while (lower - upper <= b) {
        plot(lower++, left - 1, right + 1);
        plot(upper--, left - 1, right + 1);
    }
    return Changed(picture, box);
}

// Scan-line fill: each run of the old colour is filled whole, and the rows above and below it
// are searched for runs still to fill, which wait on the stack.
Rect FloodFill(PaintPicture& picture, int x, int y, int index) {
    const int old = picture.at(x, y);
    if (old < 0)
        return {};
    const int fill = std::clamp(index, 0, ColourCount(picture.depth()) - 1);
    if (fill == old)
        return {};
    Rect changed{x, y, x + 1, y + 1};
    std::vector<std::pair<int, int>> seeds{{x, y}};
    const int width = picture.width();
    while (!seeds.empty()) {
        const auto [sx, sy] = seeds.back();
        seeds.pop_back();
        std::uint8_t* row = picture.row(sy);
        if (row[sx] != old)
            continue;
        int from = sx;
        while (from > 0 && row[from - 1] == old)
            --from;
        int to = sx;
        while (to + 1 < width && row[to + 1] == old)
            ++to;
        std::fill(row + from, row + to + 1, static_cast<std::uint8_t>(fill));
        changed = {std::min(changed.left, from), std::min(changed.top, sy),
                   std::max(changed.right, to + 1), std::max(changed.bottom, sy + 1)};
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= picture.height())
                continue;
            const std::uint8_t* next = picture.row(ny);
            bool inRun = false;
            for (int nx = from; nx <= to; ++nx) {
                const bool open = next[nx] == old;
                if (open && !inRun)
                    seeds.emplace_back(nx, ny);
                inRun = open;
            }
        }
    }
    return changed;
}

PaintPicture FlippedHorizontally(const PaintPicture& picture) {
    PaintPicture flipped = picture;
    for (int y = 0; y < flipped.height(); ++y)
        std::reverse(flipped.row(y), flipped.row(y) + flipped.width());
    return flipped;
}

PaintPicture FlippedVertically(const PaintPicture& picture) {
    PaintPicture flipped = picture;
    for (int y = 0; y < picture.height(); ++y)
        std::copy(picture.row(y), picture.row(y) + picture.width(),
                  flipped.row(picture.height() - 1 - y));
    return flipped;
}

PaintPicture RotatedClockwise(const PaintPicture& picture) {
    PaintPicture turned(picture.height(), picture.width(), picture.depth());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            turned.row(x)[picture.height() - 1 - y] = picture.row(y)[x];
    return turned;
}

PaintPicture RotatedCounterClockwise(const PaintPicture& picture) {
    PaintPicture turned(picture.height(), picture.width(), picture.depth());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            turned.row(picture.width() - 1 - x)[y] = picture.row(y)[x];
    return turned;
}

} // namespace quillane
