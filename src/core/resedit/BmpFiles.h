#pragma once

#include "core/resedit/PaintConvert.h"
#include "core/resedit/PaintPicture.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// Windows BMP files of the pixel editor: written at the depth's bit count (1, 4 for both
// grays, 8), bottom-up, with the palette, rows padded to four bytes. Reading takes 1, 2, 4, 8
// and 24-bit files without compression, top-down ones too.

// What a read file held besides its pixels, so that writing it again gives the same bytes:
// the header fields no pixel decides, and the palette with the depth index of each entry.
struct BmpFormat {
    // The depth the file was read at, which the palette's depth indices belong to.
    PaintDepth depth = PaintDepth::BlackWhite;
    int bitCount = 0;
    std::uint16_t reserved1 = 0;
    std::uint16_t reserved2 = 0;
    std::int32_t xPixelsPerMetre = 2835;
    std::int32_t yPixelsPerMetre = 2835;
    // The header's count of palette entries, 0 meaning all the bit count allows.
    std::uint32_t coloursUsed = 0;
    std::uint32_t importantColours = 0;
    // Whether the file size and image size fields were filled (some programs leave them 0).
    bool fileSizeGiven = true;
    bool imageSizeGiven = true;
    // The bytes of a longer information header after its first 40, the palette entries as
    // stored (blue, green, red, reserved), the bytes between the palette and the pixels and
    // those after the pixels.
    std::vector<std::uint8_t> headerExtra;
    std::vector<std::uint8_t> palette;
    std::vector<std::uint8_t> gap;
    std::vector<std::uint8_t> trailer;
    // For each palette entry, the depth index it was read as.
    std::vector<int> depthIndexOf;

    friend bool operator==(const BmpFormat&, const BmpFormat&) = default;
};

// The format of a new file at a depth, as the project's starter pictures are written: for
// black and white the palette black, white; sixteen grays from white for both gray depths
// (four grays use every fifth); the system palette for colour.
BmpFormat StandardBmpFormat(PaintDepth depth);

struct BmpReading {
    PaintPicture picture;
    // Nothing for a 24-bit file, which is written again in the standard format.
    std::optional<BmpFormat> format;
};

// The file's pixels at `depth`. A palette entry becomes the depth index of the same colour
// at the same place where the depth has it (so a system palette keeps its duplicate
// blacks), otherwise the depth's nearest colour; 24-bit pixels are quantised with `dither`.
// Nothing, with the reason in `error`, for what is not such a file or is cut short.
std::optional<BmpReading> ReadBmp(std::string_view bytes, PaintDepth depth,
                                  PaintDither dither = PaintDither::Nearest,
                                  std::string* error = nullptr);

// The file of `picture`. With the `format` it was read with at its depth, each index goes
// back to the palette entry it was read from, so an unchanged picture gives the same bytes;
// a format that cannot express the picture (another depth or bit count, a colour its palette
// lacks) gives way to the standard one.
std::string WriteBmp(const PaintPicture& picture, const BmpFormat* format = nullptr);

// What identifies a file's content without reading it: whether it exists, its size and its
// modification time.
struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp StampOfFile(const std::string& path);

// A picture file open in the editor: where it is, how it was written, and its stamp when it
// was read or last saved.
struct PictureFile {
    std::string path;
    std::optional<BmpFormat> format;
    FileStamp stamp;
};

struct PictureOpening {
    std::optional<PaintPicture> picture;
    PictureFile file;
    // Why there is no picture, in words for a message.
    std::string error;
};
PictureOpening OpenPictureFile(const std::string& path, PaintDepth depth,
                               PaintDither dither = PaintDither::Nearest);

// Whether another program changed or removed the file since it was read or saved: then the
// user is asked before it is overwritten.
bool ChangedOnDisk(const PictureFile& file);

struct PictureSaving {
    bool written = false;
    // Why not, in words for a message.
    std::string error;
};
// Writes the picture atomically, following a symbolic link and keeping the file's mode; the
// first save over a file keeps the old one as its backup beside it (Icon.bmp -> Icon.~bm).
// On success the file's format and stamp become those just written.
PictureSaving SavePictureFile(PictureFile& file, const PaintPicture& picture);

} // namespace quillane
