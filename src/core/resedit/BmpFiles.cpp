/*
 * Turns BMP bytes into a picture of palette indices at a chosen depth and back, and opens and
 * saves such files on disk. ReadBmp checks the header, keeps what the pixels do not decide in a
 * BmpFormat and maps the file's palette to depth indices. WriteBmp inverts that map, or falls back
 * on StandardBmpFormat when the kept format cannot hold the picture. OpenPictureFile and
 * SavePictureFile wrap the two and keep a FileStamp for ChangedOnDisk to compare, so format and
 * stamp have to be renewed together after a save.
 */
#include "core/resedit/BmpFiles.h"

#include "core/editor/CodeFileNames.h"
#include "core/shell/Format.h"
#include "core/shell/WholeFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace quillane {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;
// Palm pictures are small; a larger file is a mistake, not a picture to draw.
constexpr int MaxSide = 1024;
constexpr std::size_t MaxFileBytes = 64u << 20;

// Reads low byte first, as BMP stores numbers, whatever the machine's own order. The step through
// uint8_t matters because a char of 0x80 or more may be negative and would fill the upper bits.
// There is no range check: the caller makes sure that at + 3 lies inside.
std::uint32_t U32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3])) << 24;
}

std::uint16_t U16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

void Put32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void Put16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void PutBytes(std::string& out, const std::vector<std::uint8_t>& bytes) {
    out.append(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> Bytes(std::string_view bytes, std::size_t from, std::size_t to) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bytes.begin() + static_cast<std::ptrdiff_t>(to)};
}

// Rounds a row up to whole 32-bit units. At 1 bit, 33 pixels give (33 + 31) / 32 = 2 units, so 8
// bytes; at 24 bits, 3 pixels give 103 / 32 = 3 units, so 12 bytes.
std::size_t RowBytes(int width, int bitCount) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32 * 4;
}

// The bit count a depth is written with: four grays are stored as sixteen.
int FileBitCount(PaintDepth depth) {
    return depth == PaintDepth::Gray4 ? 4 : BitsPerPixel(depth);
}

// An entry is four bytes: blue, green, red, reserved. The caller keeps `entry` below
// palette.size() / 4.
Colour PaletteColour(const std::vector<std::uint8_t>& palette, std::size_t entry) {
    return Rgb(palette[4 * entry + 2], palette[4 * entry + 1], palette[4 * entry]);
}

// The depth index of each palette entry: the same index where the depth has the entry's
// colour there, otherwise the nearest colour.
std::vector<int> DepthIndices(const std::vector<std::uint8_t>& palette, PaintDepth depth) {
    std::vector<int> indices;
    for (std::size_t entry = 0; entry < palette.size() / 4; ++entry) {
        const Colour colour = PaletteColour(palette, entry);
        const int same = static_cast<int>(entry);
        // The bounds test comes first because a file's palette may have more entries than the
        // depth has colours.
        indices.push_back(same < ColourCount(depth) && DepthColour(depth, same) == colour
                              ? same
                              : NearestDepthIndex(colour, depth));
    }
    return indices;
}

// For each depth index the palette entry it goes back to: the entry it is read from at its
// own place, else one holding its exact colour, else the first read as it; -1 for none.
std::vector<int> FileIndices(const BmpFormat& format, PaintDepth depth) {
    std::vector<int> entries(static_cast<std::size_t>(ColourCount(depth)), -1);
    // Rank 3 is worse than the three real ranks, so the first entry read as an index takes the
    // empty place.
    std::vector<int> rank(entries.size(), 3);
    for (std::size_t entry = 0; entry < format.depthIndexOf.size(); ++entry) {
        const int index = format.depthIndexOf[entry];
        const std::size_t at = static_cast<std::size_t>(index);
        const int r = static_cast<int>(entry) == index                                    ? 0
                      : DepthColour(depth, index) == PaletteColour(format.palette, entry) ? 1
                                                                                          : 2;
        // Strictly less, so the first of equal ranks stays. In the standard Gray4 palette entry 5
        // holds the exact colour of index 1, so its rank 1 displaces an earlier entry that was
        // merely nearest.
        if (r < rank[at]) {
            rank[at] = r;
            entries[at] = static_cast<int>(entry);
        }
    }
    return entries;
}

struct Header {
    std::size_t headerSize = 0;
    std::size_t pixelOffset = 0;
    int width = 0;
    // The row count without its sign; a negative height in the file only sets topDown.
    int height = 0;
    bool topDown = false;
    int bitCount = 0;
};

std::optional<BmpReading> Fail(std::string* error, std::string why) {
    if (error)
        *error = std::move(why);
    return std::nullopt;
}

// The pixel at x of a palette row.
int PaletteEntryAt(const std::uint8_t* row, int x, int bitCount) {
    const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bitCount);
    // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 starts at bit 12: byte 1,
    // shift 8 - 4 - 4 = 0, so the low half of that byte. Bit counts of 1, 2, 4 and 8 divide a byte
    // evenly, so no pixel straddles two bytes.
    const int shift = 8 - bitCount - static_cast<int>(bit % 8);
    return (row[bit / 8] >> shift) & ((1 << bitCount) - 1);
}

} // namespace

BmpFormat StandardBmpFormat(PaintDepth depth) {
    BmpFormat format;
    format.depth = depth;
    format.bitCount = FileBitCount(depth);
    if (depth == PaintDepth::BlackWhite) {
        format.palette = {0, 0, 0, 0, 255, 255, 255, 0};
    } else {
        const PaintDepth paletteDepth = depth == PaintDepth::Gray4 ? PaintDepth::Gray16 : depth;
        for (Colour colour : DepthColours(paletteDepth)) {
            // The low byte goes out first and lands in the blue place, which is where
            // PaletteColour looks for it.
            format.palette.push_back(static_cast<std::uint8_t>(colour & 0xFF));
            format.palette.push_back(static_cast<std::uint8_t>((colour >> 8) & 0xFF));
            format.palette.push_back(static_cast<std::uint8_t>((colour >> 16) & 0xFF));
            format.palette.push_back(0);
        }
    }
    format.coloursUsed = static_cast<std::uint32_t>(format.palette.size() / 4);
    // Takes `depth`, not `paletteDepth`: for Gray4 the sixteen entries must map onto four indices.
    format.depthIndexOf = DepthIndices(format.palette, depth);
    return format;
}

std::optional<BmpReading> ReadBmp(std::string_view bytes, PaintDepth depth, PaintDither dither,
                                  std::string* error) {
    // The 54 bytes asked for here cover all the fixed-offset reads below, the last being bytes 50
    // to 53.
    if (bytes.size() < FileHeaderSize + InfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return Fail(error, "it is not a Windows bitmap (BMP) file");
    Header header;
    header.headerSize = U32(bytes, 14);
    header.pixelOffset = U32(bytes, 10);
    // The size check above keeps the subtraction from wrapping, and this one keeps infoEnd inside
    // the file.
    if (header.headerSize < InfoHeaderSize || header.headerSize > bytes.size() - FileHeaderSize)
        return Fail(error, "its header is not one this system reads");
    const std::int32_t width = static_cast<std::int32_t>(U32(bytes, 18));
    const std::int32_t height = static_cast<std::int32_t>(U32(bytes, 22));
    header.bitCount = U16(bytes, 28);
    const std::uint32_t compression = U32(bytes, 30);
    // INT32_MIN has no positive counterpart, so it is turned away before std::abs sees it. Other
    // negative heights are valid and mean that the top row is stored first.
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return Fail(error, "it has no pixels");
    // This also keeps the size arithmetic below small: at most 4096 bytes a row times 1024 rows, 4
    // MiB.
    if (width > MaxSide || std::abs(height) > MaxSide)
        return Fail(error, Format("it is larger than %d x %d pixels", MaxSide, MaxSide));
    header.width = width;
    header.topDown = height < 0;
    header.height = std::abs(height);
    const int bits = header.bitCount;
    if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return Fail(error,
                    Format("it has %d bits per pixel; 1, 2, 4, 8, 24 and 32 are read", bits));
    if (compression != 0)
        return Fail(error, "it is compressed; only uncompressed bitmaps are read");

    BmpFormat format;
    format.depth = depth;
    format.bitCount = bits;
    format.reserved1 = U16(bytes, 6);
    format.reserved2 = U16(bytes, 8);
    format.xPixelsPerMetre = static_cast<std::int32_t>(U32(bytes, 38));
    format.yPixelsPerMetre = static_cast<std::int32_t>(U32(bytes, 42));
    format.coloursUsed = U32(bytes, 46);
    format.importantColours = U32(bytes, 50);
    const std::size_t infoEnd = FileHeaderSize + header.headerSize;
    format.headerExtra = Bytes(bytes, FileHeaderSize + InfoHeaderSize, infoEnd);
    const bool paletted = bits <= 8;
    // A count of 0 stands for a full palette, 16 entries at 4 bits. At 24 and 32 bits the result
    // is 0 whatever the header says.
    const std::size_t entries =
        paletted ? (format.coloursUsed != 0 ? format.coloursUsed : 1u << bits) : 0;
    if (paletted && entries > (1u << bits))
        return Fail(error, "its palette is longer than its bit count allows");
    const std::size_t paletteEnd = infoEnd + 4 * entries;
    const std::size_t rowBytes = RowBytes(header.width, bits);
    const std::size_t pixelBytes = rowBytes * static_cast<std::size_t>(header.height);
    // The order of the tests matters: pixelOffset is known not to exceed the file size before it
    // is subtracted, so the unsigned difference cannot wrap. With a 40-byte header and 16 entries
    // the palette ends at 54 + 64 = 118; pixels starting at 122 would leave a gap of 4 bytes,
    // which is kept.
    if (paletteEnd > bytes.size() || header.pixelOffset < paletteEnd ||
        header.pixelOffset > bytes.size() || bytes.size() - header.pixelOffset < pixelBytes)
        return Fail(error, "it is cut short or its parts overlap");
    format.palette = Bytes(bytes, infoEnd, paletteEnd);
    format.gap = Bytes(bytes, paletteEnd, header.pixelOffset);
    format.trailer = Bytes(bytes, header.pixelOffset + pixelBytes, bytes.size());
    format.fileSizeGiven = U32(bytes, 2) != 0;
    format.imageSizeGiven = U32(bytes, 34) != 0;
    format.depthIndexOf = DepthIndices(format.palette, depth);

    auto fileRow = [&](int y) {
        // With 10 rows stored bottom-up, picture row 0 is stored row 9.
        const int stored = header.topDown ? y : header.height - 1 - y;
        return reinterpret_cast<const std::uint8_t*>(bytes.data() + header.pixelOffset +
                                                     static_cast<std::size_t>(stored) * rowBytes);
    };
    BmpReading reading;
    if (!paletted) {
        Canvas colours(header.width, header.height);
        const std::size_t step = static_cast<std::size_t>(bits / 8);
        for (int y = 0; y < header.height; ++y) {
            const std::uint8_t* in = fileRow(y);
            Colour* out = colours.data() + static_cast<std::size_t>(y) * colours.stride();
            // The bytes come as blue, green, red. At 32 bits the step is 4 and the fourth byte is
            // skipped.
            for (int x = 0; x < header.width; ++x, in += step)
                out[x] = Rgb(in[2], in[1], in[0]);
        }
        reading.picture = QuantiseCanvas(colours, depth, dither);
        // reading.format stays empty here, so a later WriteBmp uses the standard format.
        return reading;
    }
    reading.picture = PaintPicture(header.width, header.height, depth);
    for (int y = 0; y < header.height; ++y) {
        const std::uint8_t* in = fileRow(y);
        std::uint8_t* out = reading.picture.row(y);
        for (int x = 0; x < header.width; ++x) {
            const std::size_t entry = static_cast<std::size_t>(PaletteEntryAt(in, x, bits));
            // A pixel beyond a short palette shows as its first colour, as viewers do.
            out[x] = static_cast<std::uint8_t>(
                format.depthIndexOf[entry < format.depthIndexOf.size() ? entry : 0]);
        }
    }
    // Moved only now, because the loop above still reads format.depthIndexOf.
    reading.format = std::move(format);
    return reading;
}

std::string WriteBmp(const PaintPicture& picture, const BmpFormat* given) {
    const PaintDepth depth = picture.depth();
    std::optional<BmpFormat> standard;
    std::vector<int> entries;
    // FileIndices looks up a palette entry for each element of depthIndexOf, so the two counts
    // must agree before it is called.
    if (given && given->depth == depth && given->bitCount == FileBitCount(depth) &&
        given->depthIndexOf.size() == given->palette.size() / 4) {
        entries = FileIndices(*given, depth);
        for (std::uint8_t index : picture.indices())
            if (entries[index] < 0) {
                // One pixel whose index has no palette entry is enough to drop the whole format,
                // its extra header bytes, gap and trailer included.
                given = nullptr;
                break;
            }
    } else {
        given = nullptr;
    }
    if (!given) {
        standard = StandardBmpFormat(depth);
        given = &*standard;
        // Built anew, since the table from the given format refers to another palette.
        entries = FileIndices(*given, depth);
    }
    const BmpFormat& format = *given;
    const std::size_t rowBytes = RowBytes(picture.width(), format.bitCount);
    const std::size_t imageSize = rowBytes * static_cast<std::size_t>(picture.height());
    // With the standard format this is 54 + 8 = 62 for black and white and 54 + 64 = 118 for the
    // grays.
    const std::size_t offset = FileHeaderSize + InfoHeaderSize + format.headerExtra.size() +
                               format.palette.size() + format.gap.size();
    const std::size_t fileSize = offset + imageSize + format.trailer.size();

    std::string out;
    out.reserve(fileSize);
    out += "BM";
    // A size field that was 0 in the file read goes out as 0 again.
    Put32(out, format.fileSizeGiven ? static_cast<std::uint32_t>(fileSize) : 0);
    Put16(out, format.reserved1);
    Put16(out, format.reserved2);
    Put32(out, static_cast<std::uint32_t>(offset));
    Put32(out, static_cast<std::uint32_t>(InfoHeaderSize + format.headerExtra.size()));
    Put32(out, static_cast<std::uint32_t>(picture.width()));
    // A positive height declares bottom-up rows, which the loop below delivers by counting y down.
    Put32(out, static_cast<std::uint32_t>(picture.height()));
    // The number of colour planes, which BMP fixes at 1.
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(format.bitCount));
    Put32(out, 0);
    Put32(out, format.imageSizeGiven ? static_cast<std::uint32_t>(imageSize) : 0);
    Put32(out, static_cast<std::uint32_t>(format.xPixelsPerMetre));
    Put32(out, static_cast<std::uint32_t>(format.yPixelsPerMetre));
    Put32(out, format.coloursUsed);
    Put32(out, format.importantColours);
    PutBytes(out, format.headerExtra);
    PutBytes(out, format.palette);
    PutBytes(out, format.gap);
    std::string row(rowBytes, '\0');
    for (int y = picture.height() - 1; y >= 0; --y) {
        // Pixels are OR-ed into the row, so the bits of the previous one must go first. It also
        // leaves the padding zero.
        std::fill(row.begin(), row.end(), '\0');
        const std::uint8_t* in = picture.row(y);
        for (int x = 0; x < picture.width(); ++x) {
            const std::size_t bit =
                static_cast<std::size_t>(x) * static_cast<std::size_t>(format.bitCount);
            const int shift = 8 - format.bitCount - static_cast<int>(bit % 8);
            row[bit / 8] = static_cast<char>(static_cast<std::uint8_t>(row[bit / 8]) |
                                             entries[in[x]] << shift);
        }
        out += row;
    }
    PutBytes(out, format.trailer);
    return out;
}

// Uses the error_code overloads, so a file that vanishes between the calls gives a stamp and not a
// filesystem exception.
FileStamp StampOfFile(const std::string& path) {
    FileStamp stamp;
    std::error_code error;
    stamp.exists = fs::exists(path, error);
    if (!stamp.exists)
        return stamp;
    stamp.size = fs::file_size(path, error);
    // On failure file_size returns the largest uintmax_t; 0 is stored in its place.
    if (error)
        stamp.size = 0;
    stamp.time = fs::last_write_time(path, error);
    return stamp;
}

// On failure `error` is set and `picture` stays empty, but the path and stamp are filled in all
// the same.
PictureOpening OpenPictureFile(const std::string& path, PaintDepth depth, PaintDither dither) {
    PictureOpening opening;
    opening.file.path = path;
    // Taken before reading: a change made while reading then shows as a change.
    opening.file.stamp = StampOfFile(path);
    std::string why;
    const std::optional<std::string> bytes = ReadWholeFile(path, &why, MaxFileBytes);
    if (!bytes) {
        opening.error = why;
        return opening;
    }
    std::optional<BmpReading> reading = ReadBmp(*bytes, depth, dither, &why);
    if (!reading) {
        opening.error = why;
        return opening;
    }
    opening.picture = std::move(reading->picture);
    opening.file.format = std::move(reading->format);
    return opening;
}

// Compares whole stamps, so a new modification time counts as a change even if the bytes are the
// same.
bool ChangedOnDisk(const PictureFile& file) {
    return StampOfFile(file.path) != file.stamp;
}

PictureSaving SavePictureFile(PictureFile& file, const PaintPicture& picture) {
    PictureSaving saving;
    const std::string bytes = WriteBmp(picture, file.format ? &*file.format : nullptr);
    std::error_code error;
    // A failing backup does not stop the save: the file itself is replaced atomically.
    if (fs::is_regular_file(file.path, error))
        CopyToNewFile(file.path, BackupName(file.path), &error);
    // On failure the format and stamp stay as they were, so ChangedOnDisk still compares with the
    // last known state.
    if (!WriteFileAtomically(file.path, bytes, &error)) {
        saving.error = error.message();
        return saving;
    }
    saving.written = true;
    // WriteBmp may have given up the old format for the standard one, so the format is taken from
    // the bytes just written.
    file.format = ReadBmp(bytes, picture.depth())->format;
    // Taken after the write; an earlier stamp would make this save look like another program's
    // change.
    file.stamp = StampOfFile(file.path);
    return saving;
}

} // namespace quillane
