#include "core/resedit/PaintConvert.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace quillane {

namespace {

// The Bayer threshold matrix of side n (a power of two), built by doubling from 2 x 2.
template <int N> std::array<std::array<int, N>, N> BayerMatrix() {
    std::array<std::array<int, N>, N> m{};
    for (int side = 1; side < N; side *= 2)
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int v = 4 * m[y][x];
                m[y][x] = v;
                m[y][x + side] = v + 2;
                m[y + side][x] = v + 3;
                m[y + side][x + side] = v + 1;
            }
    return m;
}

const std::array<std::array<int, 4>, 4> Bayer4 = BayerMatrix<4>();
const std::array<std::array<int, 8>, 8> Bayer8 = BayerMatrix<8>();

// The offset of a pixel's threshold from the middle, from just above -1/2 to just below 1/2.
double Threshold(PaintDither dither, int x, int y) {
    if (dither == PaintDither::Bayer4)
        return (Bayer4[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
    if (dither == PaintDither::Bayer8)
        return (Bayer8[y & 7][x & 7] + 0.5) / 64.0 - 0.5;
    return 0.0;
}

int Component(Colour colour, int shift) {
    return static_cast<int>((colour >> shift) & 0xFF);
}

int ShiftedComponent(Colour colour, int shift, double offset) {
    return std::clamp(static_cast<int>(std::lround(Component(colour, shift) + offset)), 0, 255);
}

// The palette's cube steps by 51 in each component.
constexpr double ColourStep = 51.0;

// Whether every colour of one depth is a colour of the other, so nothing needs mixing.
bool Holds(PaintDepth target, PaintDepth source) {
    const std::span<const Colour> colours = DepthColours(target);
    for (Colour colour : DepthColours(source))
        if (std::find(colours.begin(), colours.end(), colour) == colours.end())
            return false;
    return true;
}

} // namespace

PaintPicture QuantiseCanvas(const Canvas& canvas, PaintDepth depth, PaintDither dither) {
    PaintPicture picture(canvas.width(), canvas.height(), depth);
    // A picture has few colours; each is looked up in the palette once.
    std::unordered_map<Colour, int> nearest;
    auto indexOf = [&](Colour colour) {
        const auto [it, added] = nearest.try_emplace(colour & 0xFFFFFFu, 0);
        if (added)
            it->second = NearestDepthIndex(colour, depth);
        return it->second;
    };
    const int last = ColourCount(depth) - 1;
    const double grayStep = 255.0 / last;
    for (int y = 0; y < canvas.height(); ++y) {
        const Colour* in = canvas.data() + static_cast<std::size_t>(y) * canvas.stride();
        std::uint8_t* out = picture.row(y);
        for (int x = 0; x < canvas.width(); ++x) {
            const Colour colour = in[x];
            if (dither == PaintDither::Nearest) {
                out[x] = static_cast<std::uint8_t>(indexOf(colour));
            } else if (depth == PaintDepth::Color) {
                const double offset = Threshold(dither, x, y) * ColourStep;
                out[x] = static_cast<std::uint8_t>(indexOf(
                    Rgb(ShiftedComponent(colour, 16, offset), ShiftedComponent(colour, 8, offset),
                        ShiftedComponent(colour, 0, offset))));
            } else {
                const double level = Luminance(colour) + Threshold(dither, x, y) * grayStep;
                const long shade = std::lround((255.0 - level) / grayStep);
                out[x] = static_cast<std::uint8_t>(std::clamp<long>(shade, 0, last));
            }
        }
    }
    return picture;
}

PaintPicture ConvertPicture(const PaintPicture& picture, PaintDepth depth, PaintDither dither) {
    if (picture.depth() == depth)
        return picture;
    return QuantiseCanvas(picture.toCanvas(), depth,
                          Holds(depth, picture.depth()) ? PaintDither::Nearest : dither);
}

} // namespace quillane
