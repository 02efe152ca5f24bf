/*
 * Supplies bitmap tests with their inputs and with something to observe: bitmap nodes in a project
 * tree, small BMP files on disk, and a host that counts the editor's notifications. AddBitmap
 * turns a shape into child nodes, so a test breaks a node by clearing one field. WriteBmp builds
 * the whole file in memory before it touches the disk.
 */
#pragma once

#include "core/designer/Canvas.h"
#include "core/project/ProjectTree.h"
#include "core/project/Sections.h"
#include "core/resedit/BitmapEditor.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace quillane::test {

// A bitmap node as a hand-edited file may hold it: any part may be missing.
struct BitmapShape {
    std::string name = "Bitmap1025";
    std::optional<std::string> id = "1025";
    std::optional<std::string> compression = "0";
    std::optional<std::string> marker = ">>>";
    // Fewer than four names leave pictures out.
    std::vector<std::string> pictures = {"", "", "", ""};
    std::optional<std::string> transparency = "(None)";
    std::optional<std::string> colorTable = "0";
    std::optional<std::string> type = "0";
};

// The children have no labels and are told apart by position: ID, compression, marked list, type.
// A missing part therefore ends the node instead of letting a later part slide into its place;
// without a compression the node holds just its ID.
inline ProjectNode& AddBitmap(ProjectNode& section, const BitmapShape& shape) {
    ProjectNode& bitmap = section.addChild(shape.name, ImageBitmap);
    if (!shape.id)
        return bitmap;
    bitmap.addChild(*shape.id);
    if (!shape.compression)
        return bitmap;
    bitmap.addChild(*shape.compression);
    if (!shape.marker)
        return bitmap;
    ProjectNode& list = bitmap.addChild(*shape.marker);
    // Transparency and colour table hang below their own pictures, so a list too short for those
    // pictures drops them even when the shape sets them.
    for (std::size_t k = 0; k < shape.pictures.size(); ++k) {
        ProjectNode& picture = list.addChild(shape.pictures[k]);
        if (k == DepthGray16 && shape.transparency)
            picture.addChild(*shape.transparency);
        if (k == DepthColor && shape.colorTable)
            picture.addChild(*shape.colorTable);
    }
    if (shape.type)
        bitmap.addChild(*shape.type);
    return bitmap;
}

// An uncompressed 24-bit BMP of one colour, which every picture loader reads.
inline void WriteBmp(const std::filesystem::path& path, int width, int height, Colour colour) {
    // BMP rows are padded to a multiple of four bytes: width 5 needs 15 bytes and gets (15 + 3) /
    // 4 * 4 = 16.
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
    const std::uint32_t pixels = stride * static_cast<std::uint32_t>(height);
    std::string bytes;
    auto u16 = [&](std::uint32_t v) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>((v >> 8) & 0xFF);
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    bytes += "BM";
    u32(54 + pixels);
    u32(0);
    // Pixels start right after the 14-byte file header and the 40-byte information header, as
    // 24-bit files need no palette.
    u32(54);
    u32(40);
    u32(static_cast<std::uint32_t>(width));
    u32(static_cast<std::uint32_t>(height));
    u16(1);
    u16(24);
    for (int i = 0; i < 6; ++i)
        u32(0);
    std::string row(stride, '\0');
    for (int x = 0; x < width; ++x) {
        // The low byte of the colour goes first, where BMP keeps blue.
        row[static_cast<std::size_t>(x) * 3] = static_cast<char>(colour & 0xFF);
        row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<char>((colour >> 8) & 0xFF);
        row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<char>((colour >> 16) & 0xFF);
    }
    for (int y = 0; y < height; ++y)
        bytes += row;
    std::ofstream(path, std::ios::binary) << bytes;
}

class RecordingBitmapHost : public BitmapEditorHost {
public:
    void picturesChanged() override { ++pictures; }
    void nodeChanged() override { ++nodeChanges; }

    int pictures = 0;
    int nodeChanges = 0;
};

} // namespace quillane::test
