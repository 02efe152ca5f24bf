#pragma once

#include "core/resedit/PaintEditor.h"
#include "core/resedit/PaintPicture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillane::test {

// A picture drawn in text, a row per string: '.' is white (0), '#' black, and the hex digits
// 1 to 9 and a to f are those indices. Every row has the width of the first.
inline PaintPicture Art(PaintDepth depth, const std::vector<std::string>& rows) {
    const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    PaintPicture picture(width, static_cast<int>(rows.size()), depth);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < width; ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const int index = c == '.'   ? 0
                              : c == '#' ? BlackIndex(depth)
                              : c <= '9' ? c - '0'
                                         : c - 'a' + 10;
            picture.set(x, y, index);
        }
    return picture;
}

// The picture as Art draws it, so that a failing comparison shows both pictures.
inline std::vector<std::string> ArtOf(const PaintPicture& picture) {
    std::vector<std::string> rows;
    for (int y = 0; y < picture.height(); ++y) {
        std::string row;
        for (int x = 0; x < picture.width(); ++x) {
            const int index = picture.at(x, y);
            row += index == 0                             ? '.'
                   : index == BlackIndex(picture.depth()) ? '#'
                   : index < 10                           ? static_cast<char>('0' + index)
                   : index < 16                           ? static_cast<char>('a' + index - 10)
                                                          : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// What an editor told its window.
struct RecordingPaintHost : PaintEditorHost {
    void pictureChanged(const Rect& area) override { areas.push_back(area); }
    void pictureResized() override { ++resized; }
    void stateChanged() override { ++states; }
    std::vector<Rect> areas;
    int resized = 0;
    int states = 0;
};

// A BMP file put together field by field, for files other programs write.
struct BmpBytes {
    int width = 1;
    int height = 1;
    int bitCount = 8;
    std::uint32_t compression = 0;
    std::uint32_t headerSize = 40;
    // Blue, green, red, reserved per entry.
    std::vector<std::uint8_t> palette;
    std::uint32_t coloursUsed = 0;
    std::uint32_t fileSizeField = 0xFFFFFFFF; // the real size
    std::uint32_t imageSizeField = 0xFFFFFFFF;
    std::string gap;
    std::string trailer;
    // Row by row as stored, padding included.
    std::string pixels;

    std::string bytes() const {
        std::string out;
        auto u16 = [&](std::uint32_t v) {
            out += static_cast<char>(v & 0xFF);
            out += static_cast<char>((v >> 8) & 0xFF);
        };
        auto u32 = [&](std::uint32_t v) {
            u16(v & 0xFFFF);
            u16(v >> 16);
        };
        const std::uint32_t offset =
            14 + headerSize + static_cast<std::uint32_t>(palette.size() + gap.size());
        const std::uint32_t size =
            offset + static_cast<std::uint32_t>(pixels.size() + trailer.size());
        out += "BM";
        u32(fileSizeField == 0xFFFFFFFF ? size : fileSizeField);
        u32(0);
        u32(offset);
        u32(headerSize);
        u32(static_cast<std::uint32_t>(width));
        u32(static_cast<std::uint32_t>(height));
        u16(1);
        u16(static_cast<std::uint32_t>(bitCount));
        u32(compression);
        u32(imageSizeField == 0xFFFFFFFF ? static_cast<std::uint32_t>(pixels.size())
                                         : imageSizeField);
        u32(3780);
        u32(3780);
        u32(coloursUsed);
        u32(0);
        for (std::uint32_t i = 40; i < headerSize; ++i)
            out += static_cast<char>(i);
        out.append(palette.begin(), palette.end());
        out += gap;
        out += pixels;
        out += trailer;
        return out;
    }
};

} // namespace quillane::test
