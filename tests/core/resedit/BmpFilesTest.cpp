/*
 * Checks reading and writing of BMP data at the four paint depths, first on byte strings and then
 * on files in a temporary folder. ReadBmp yields a picture of palette indices and, for files with
 * a palette, the format they were stored in; handing that format back to WriteBmp must reproduce
 * the file, while writing without it gives the standard layout. The file tests go through
 * OpenPictureFile, SavePictureFile and ChangedOnDisk, which share one file record that has to stay
 * current from one save to the next. Most cases compare whole byte strings, so a change to a
 * single header field shows up.
 */
#include "core/resedit/BmpFiles.h"

#include "core/resedit/PaintTestSupport.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace quillane {
namespace {

namespace fs = std::filesystem;
using test::Art;
using test::ArtOf;
using test::BmpBytes;
using test::ReadFile;
using test::WriteFile;

std::string Template(const std::string& name) {
    return ReadFile(fs::path(QUILLANE_DATA_DIR) / "templates" / name);
}

struct ShippedPicture {
    const char* file;
    PaintDepth depth;
};

// The starter icons every new project gets and the sample's pictures, at the depth of the
// slot each fills; paths from the source folder.
constexpr ShippedPicture ShippedPictures[] = {
    {"data/templates/Quillane.bmp", PaintDepth::BlackWhite},
    {"data/templates/Quillane4.bmp", PaintDepth::Gray4},
    {"data/templates/Quillane16.bmp", PaintDepth::Gray16},
    {"data/templates/Quillane256.bmp", PaintDepth::Color},
    {"data/templates/QuillaneSmall.bmp", PaintDepth::BlackWhite},
    {"data/templates/QuillaneSmall4.bmp", PaintDepth::Gray4},
    {"data/templates/QuillaneSmall16.bmp", PaintDepth::Gray16},
    {"data/templates/QuillaneSmall256.bmp", PaintDepth::Color},
    {"examples/Hello/Hello.bmp", PaintDepth::BlackWhite},
    {"examples/Hello/Hello4.bmp", PaintDepth::Gray4},
    {"examples/Hello/Hello16.bmp", PaintDepth::Gray16},
    {"examples/Hello/Hello256.bmp", PaintDepth::Color},
    {"examples/Hello/HelloSmall.bmp", PaintDepth::BlackWhite},
    {"examples/Hello/HelloSmall4.bmp", PaintDepth::Gray4},
    {"examples/Hello/HelloSmall16.bmp", PaintDepth::Gray16},
    {"examples/Hello/HelloSmall256.bmp", PaintDepth::Color},
    {"examples/Hello/HelloPicture.bmp", PaintDepth::BlackWhite},
    {"examples/Hello/HelloPicture4.bmp", PaintDepth::Gray4},
    {"examples/Hello/HelloPicture16.bmp", PaintDepth::Gray16},
    {"examples/Hello/HelloPicture256.bmp", PaintDepth::Color},
};

// The listed paths start one level above the data folder, hence the parent path.
std::string Shipped(const ShippedPicture& picture) {
    return ReadFile(fs::path(QUILLANE_DATA_DIR).parent_path() / picture.file);
}

TEST(BmpFilesTest, ShippedPicturesReadAndWrittenAgainAreTheSameBytes) {
    for (const ShippedPicture& shipped : ShippedPictures) {
        SCOPED_TRACE(shipped.file);
        const std::string bytes = Shipped(shipped);
        ASSERT_FALSE(bytes.empty());
        const std::optional<BmpReading> reading = ReadBmp(bytes, shipped.depth);
        ASSERT_TRUE(reading);
        ASSERT_TRUE(reading->format);
        // The format is passed by pointer into the reading, so the reading has to outlive the
        // call.
        EXPECT_EQ(WriteBmp(reading->picture, &*reading->format), bytes);
        // They are written in the standard format, so a new picture is written as they are.
        EXPECT_EQ(WriteBmp(reading->picture), bytes);
    }
}

TEST(BmpFilesTest, ShippedPicturesReadAsTheirDepthsColours) {
    // White at the top left and some black in each.
    for (const ShippedPicture& shipped : ShippedPictures) {
        SCOPED_TRACE(shipped.file);
        const std::optional<BmpReading> reading = ReadBmp(Shipped(shipped), shipped.depth);
        ASSERT_TRUE(reading);
        EXPECT_EQ(reading->picture.at(0, 0), WhiteIndex);
        // One flag per colour of the depth, indexed by the pixel values themselves.
        std::vector<bool> used(static_cast<std::size_t>(ColourCount(shipped.depth)));
        for (std::uint8_t index : reading->picture.indices())
            used[index] = true;
        EXPECT_TRUE(used[static_cast<std::size_t>(BlackIndex(shipped.depth))]);
    }
    // The gray 4 file uses every fifth of its sixteen grays: the four grays' indices 0 to 3.
    const std::optional<BmpReading> gray4 = ReadBmp(Template("Quillane4.bmp"), PaintDepth::Gray4);
    ASSERT_TRUE(gray4);
    // The pixels are counted per index, so a reader that merged two of the grays would leave a
    // zero here.
    std::vector<int> counts(4);
    for (std::uint8_t index : gray4->picture.indices())
        ++counts[index];
    for (int count : counts)
        EXPECT_GT(count, 0);
}

// The pixel rows of a 1-bit picture of width 3, bottom-up, padded to four bytes.
std::string MonoRows(std::initializer_list<std::uint8_t> rows) {
    std::string pixels;
    // The leftmost pixel is the highest bit, so 0b01000000 is the pixels 0, 1, 0. The braces build
    // the string from a list of four characters, which keeps the three zero bytes of padding.
    for (std::uint8_t row : rows)
        pixels += std::string{static_cast<char>(row), 0, 0, 0};
    return pixels;
}

struct OtherFile {
    const char* what;
    BmpBytes file;
    PaintDepth depth;
    std::vector<std::string> picture;
};

// Each case differs from the standard layout in its own way: palette order, header length, palette
// length or bit count. A picture left empty means that the pixels are not compared, just the bytes
// written back.
std::vector<OtherFile> OtherFiles() {
    std::vector<OtherFile> files;
    BmpBytes mono;
    mono.width = 3;
    mono.height = 2;
    mono.bitCount = 1;
    mono.palette = {255, 255, 255, 0, 0, 0, 0, 0}; // white first, unlike ours
    mono.coloursUsed = 2;
    // The first row is the bottom one. With index 0 white and 1 black, 0b01000000 gives ".#."
    // below and 0b10100000 gives "#.#" on top.
    mono.pixels = MonoRows({0b01000000, 0b10100000});
    files.push_back({"white first", mono, PaintDepth::BlackWhite, {"#.#", ".#."}});

    BmpBytes odd = mono;
    odd.headerSize = 108; // a version 4 header
    // Zero colours used stands for the full palette of the bit count, here two entries. The reader
    // has to work this out, and the writer has to put the zero back rather than the count.
    odd.coloursUsed = 0;
    odd.fileSizeField = 0;
    odd.imageSizeField = 0;
    // Two bytes between the palette and the pixels, so the pixels must be found by their stored
    // offset and not by adding up the header sizes.
    odd.gap = std::string("\x01\x02", 2);
    odd.trailer = std::string("\0\0", 2);
    files.push_back(
        {"longer header, gap, trailer, empty sizes", odd, PaintDepth::BlackWhite, {"#.#", ".#."}});

    BmpBytes short8;
    short8.width = 2;
    short8.height = 2;
    short8.bitCount = 8;
    // Four entries, in another order than the system palette's: white, black, red, green.
    short8.palette = {255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0};
    short8.coloursUsed = 4;
    // Bottom row first: red and green, then black and white, each row padded from two to four
    // bytes.
    short8.pixels = std::string("\x02\x03\0\0\x01\x00\0\0", 8);
    // Red and green lie outside the indices Art draws.
    files.push_back({"short palette at colour", short8, PaintDepth::Color, {}});

    BmpBytes twoBit;
    twoBit.width = 4;
    twoBit.height = 1;
    twoBit.bitCount = 2;
    twoBit.palette = {255, 255, 255, 0, 170, 170, 170, 0, 85, 85, 85, 0, 0, 0, 0, 0};
    // 0x1B is 00 01 10 11 in bits, so the four pixels step through the palette from white to
    // black.
    twoBit.pixels = std::string("\x1B\0\0\0", 4); // 0, 1, 2, 3
    files.push_back({"two bits", twoBit, PaintDepth::Gray4, {".12#"}});
    return files;
}

TEST(BmpFilesTest, FilesOfOtherProgramsReadAndWrittenAgainAreTheSameBytes) {
    for (const OtherFile& other : OtherFiles()) {
        SCOPED_TRACE(other.what);
        const std::string bytes = other.file.bytes();
        const std::optional<BmpReading> reading = ReadBmp(bytes, other.depth);
        ASSERT_TRUE(reading);
        if (!other.picture.empty()) {
            EXPECT_EQ(ArtOf(reading->picture), other.picture);
        }
        // The format carries what the indices alone cannot: palette order, header size, gap and
        // trailer.
        const std::string written = WriteBmp(reading->picture, &*reading->format);
        if (other.file.bitCount == 2) {
            // Four grays are written at four bits, as the project's own files are.
            EXPECT_EQ(written, WriteBmp(reading->picture));
            continue;
        }
        EXPECT_EQ(written, bytes);
    }
}

TEST(BmpFilesTest, DuplicateEntriesOfTheSystemPaletteKeepTheirIndices) {
    // The system palette ends in 26 blacks; a file may use any of them.
    PaintPicture picture(3, 1, PaintDepth::Color);
    // 230 and 255 are the first and the last of those blacks, 240 one between them. A reader that
    // looked up each colour would turn all three into the same index, and the comparison of
    // pictures would fail.
    picture.set(0, 0, 230);
    picture.set(1, 0, 255);
    picture.set(2, 0, 240);
    const std::string bytes = WriteBmp(picture);
    const std::optional<BmpReading> reading = ReadBmp(bytes, PaintDepth::Color);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->picture, picture);
    EXPECT_EQ(WriteBmp(reading->picture, &*reading->format), bytes);
}

TEST(BmpFilesTest, APictureItsFormatCannotHoldIsWrittenInTheStandardOne) {
    BmpBytes short8;
    short8.width = 1;
    short8.height = 1;
    short8.bitCount = 8;
    short8.palette = {255, 255, 255, 0, 0, 0, 0, 0};
    short8.coloursUsed = 2;
    short8.pixels = std::string("\x01\0\0\0", 4);
    std::optional<BmpReading> reading = ReadBmp(short8.bytes(), PaintDepth::Color);
    ASSERT_TRUE(reading);
    // The file's own index 1 has become the depth's index for black: pixels are translated from
    // the file's palette when read, and back again when written in its format.
    EXPECT_EQ(reading->picture.at(0, 0), BlackIndex(PaintDepth::Color));
    reading->picture.set(0, 0, 125); // red, which the file's two colours lack
    const std::string written = WriteBmp(reading->picture, &*reading->format);
    // The stored format is given up as a whole, not extended: the result is the same as writing
    // with no format at all.
    EXPECT_EQ(written, WriteBmp(reading->picture));
    const std::optional<BmpReading> again = ReadBmp(written, PaintDepth::Color);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->picture, reading->picture);
}

TEST(BmpFilesTest, AFormatReadAtAnotherDepthIsNotUsed) {
    // Both gray depths are written at four bits, but their indices differ.
    const std::optional<BmpReading> gray16 =
        ReadBmp(Template("Quillane16.bmp"), PaintDepth::Gray16);
    ASSERT_TRUE(gray16);
    // Index 3 is black among the four grays but another gray among the sixteen. Writing it through
    // the wrong format would change the colour without any sign of failure, although the bit count
    // fits.
    const PaintPicture gray4(2, 2, PaintDepth::Gray4, 3);
    EXPECT_EQ(WriteBmp(gray4, &*gray16->format), WriteBmp(gray4));
    EXPECT_EQ(ReadBmp(WriteBmp(gray4, &*gray16->format), PaintDepth::Gray4)->picture, gray4);
}

TEST(BmpFilesTest, EachDepthIsWrittenAtItsBitCountBottomUpAndPadded) {
    struct Case {
        PaintDepth depth;
        int bitCount;
        std::size_t paletteEntries;
    };
    for (const Case& c : {Case{PaintDepth::BlackWhite, 1, 2}, Case{PaintDepth::Gray4, 4, 16},
                          Case{PaintDepth::Gray16, 4, 16}, Case{PaintDepth::Color, 8, 256}}) {
        SCOPED_TRACE(BitsPerPixel(c.depth));
        PaintPicture picture(5, 3, c.depth);
        picture.set(0, 0, BlackIndex(c.depth)); // top left
        const std::string bytes = WriteBmp(picture);
        // The palette takes four bytes an entry, so the pixels start at 54 + 8 = 62 for black and
        // white and at 54 + 1024 = 1078 for colour.
        const std::size_t offset = 54 + 4 * c.paletteEntries;
        // Width 5 takes 5, 20 or 40 bits, rounded up to whole groups of 32: 4 bytes at one and
        // four bits, 8 bytes at eight.
        const std::size_t rowBytes = (5 * static_cast<std::size_t>(c.bitCount) + 31) / 32 * 4;
        ASSERT_EQ(bytes.size(), offset + 3 * rowBytes);
        // Byte 28 is the low byte of the bit count: 14 bytes of file header, then 14 into the
        // information header.
        EXPECT_EQ(static_cast<int>(bytes[28]), c.bitCount);
        // The top row is stored last.
        const std::string topRow = bytes.substr(offset + 2 * rowBytes, rowBytes);
        // Just the top left pixel was set to black, so the first byte of the top row must differ
        // from the first byte of the bottom row, which opens the pixel data.
        EXPECT_NE(topRow[0], bytes[offset]);
        const std::optional<BmpReading> reading = ReadBmp(bytes, c.depth);
        ASSERT_TRUE(reading);
        EXPECT_EQ(reading->picture, picture);
    }
}

TEST(BmpFilesTest, TrueColourFilesAreQuantisedToTheDepth) {
    BmpBytes file;
    file.width = 4;
    file.height = 1;
    file.bitCount = 24;
    // Red, white, black, and a middle gray, blue green red per pixel.
    file.pixels = std::string("\x00\x00\xFF\xFF\xFF\xFF\x00\x00\x00\x80\x80\x80", 12);
    const std::optional<BmpReading> colour = ReadBmp(file.bytes(), PaintDepth::Color);
    ASSERT_TRUE(colour);
    // A true colour file leaves no format behind, since its pixels were changed to palette colours
    // and could not be written back as they were.
    EXPECT_FALSE(colour->format);
    EXPECT_EQ(colour->picture.colourAt(0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(colour->picture.at(1, 0), WhiteIndex);
    EXPECT_EQ(colour->picture.at(2, 0), BlackIndex(PaintDepth::Color));
    EXPECT_EQ(colour->picture.colourAt(3, 0), Rgb(136, 136, 136));
    // Red is as bright as 76, the gray 128: dark gray, light gray.
    const std::optional<BmpReading> gray = ReadBmp(file.bytes(), PaintDepth::Gray4);
    ASSERT_TRUE(gray);
    // The four grays are 255, 170, 85 and 0. Red at 76 is 9 away from 85, index 2. The gray 128 is
    // 42 away from 170 and 43 from 85, so it just falls to index 1.
    EXPECT_EQ(ArtOf(gray->picture), std::vector<std::string>{"2.#1"});
}

TEST(BmpFilesTest, TopDownFilesReadTheRightWayUp) {
    BmpBytes file;
    file.width = 3;
    // A negative height marks rows stored from the top down; the picture is still two rows high.
    file.height = -2;
    file.bitCount = 1;
    file.palette = {0, 0, 0, 0, 255, 255, 255, 0};
    // Index 0 is black here, so the first row 1, 0, 0 reads ".##" and has to come out on top. Read
    // bottom-up, the two rows would be swapped.
    file.pixels = MonoRows({0b10000000, 0b01000000});
    const std::optional<BmpReading> reading = ReadBmp(file.bytes(), PaintDepth::BlackWhite);
    ASSERT_TRUE(reading);
    EXPECT_EQ(ArtOf(reading->picture), (std::vector<std::string>{".##", "#.#"}));
}

TEST(BmpFilesTest, WhatIsNotAPictureItReadsIsRefusedWithAReason) {
    BmpBytes good;
    good.width = 3;
    good.height = 2;
    good.bitCount = 1;
    good.palette = {0, 0, 0, 0, 255, 255, 255, 0};
    good.pixels = MonoRows({0, 0});
    // Changes a copy of the good file, so each case has one defect and the others cannot hide it.
    auto with = [&](auto change) {
        BmpBytes file = good;
        change(file);
        return file.bytes();
    };
    // The information header's size field, the rest of the file unchanged.
    auto headerSized = [&](std::uint8_t lowByte, std::uint8_t highByte = 0) {
        std::string bytes = good.bytes();
        // The size field starts at byte 14, low byte first: 0xA0 and 0x0F make 0x0FA0, or 4000,
        // far beyond the end of this small file.
        bytes[14] = static_cast<char>(lowByte);
        bytes[15] = static_cast<char>(highByte);
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The bad sizes lie just past a limit where one is known: three palette entries are one more
    // than a 1-bit file can have.
    const Case cases[] = {
        {"empty", ""},
        {"not BM", "PNG" + good.bytes().substr(3)},
        {"cut short", good.bytes().substr(0, good.bytes().size() - 1)},
        {"compressed", with([](BmpBytes& f) { f.compression = 1; })},
        {"sixteen bits", with([](BmpBytes& f) { f.bitCount = 16; })},
        {"no width", with([](BmpBytes& f) { f.width = 0; })},
        {"too wide", with([](BmpBytes& f) { f.width = 5000; })},
        {"palette too long", with([](BmpBytes& f) { f.coloursUsed = 3; })},
        {"header larger than the file", headerSized(0xA0, 0x0F)},
        {"header too short", headerSized(12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so a reason left by an earlier case cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(ReadBmp(c.bytes, PaintDepth::BlackWhite, PaintDither::Nearest, &error));
        EXPECT_FALSE(error.empty());
    }
}

class PictureFileTest : public ::testing::Test {
protected:
    // A new fixture is made for each test, so each starts with an empty folder and none sees
    // another's backup files.
    test::TempDir dir;
};

TEST_F(PictureFileTest, SavingReplacesTheFileKeepingItsModeAndItsFirstVersion) {
    const fs::path path = dir / "Icon.bmp";
    const std::string original = Template("Quillane.bmp");
    WriteFile(path, original);
    // A mode that a newly created file would not usually get, so a save that replaces the file has
    // to carry it over.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    PictureOpening opened = OpenPictureFile(path.string(), PaintDepth::BlackWhite);
    ASSERT_TRUE(opened.picture) << opened.error;
    PaintPicture picture = *opened.picture;
    picture.set(0, 0, BlackIndex(PaintDepth::BlackWhite));
    const PictureSaving saved = SavePictureFile(opened.file, picture);
    ASSERT_TRUE(saved.written) << saved.error;
    EXPECT_EQ(ReadFile(path), WriteBmp(picture, &*opened.file.format));
    EXPECT_EQ(ReadFile(dir / "Icon.~bm"), original);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A second save keeps the first backup: the version before the editing began.
    picture.set(1, 0, BlackIndex(PaintDepth::BlackWhite));
    // The same file record serves both saves, as it would in an editor kept open.
    ASSERT_TRUE(SavePictureFile(opened.file, picture).written);
    EXPECT_EQ(ReadFile(dir / "Icon.~bm"), original);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path()))
        ++entries;
    // The two are the picture and its backup.
    EXPECT_EQ(entries, 2u) << "no temporary file is left behind";
}

TEST_F(PictureFileTest, SavingThroughASymbolicLinkReplacesTheFileItNames) {
    fs::create_directory(dir / "art");
    WriteFile(dir / "art" / "Icon.bmp", Template("Quillane.bmp"));
    fs::create_symlink(dir / "art" / "Icon.bmp", dir / "Icon.bmp");
    PictureOpening opened = OpenPictureFile((dir / "Icon.bmp").string(), PaintDepth::BlackWhite);
    ASSERT_TRUE(opened.picture);
    PaintPicture picture = *opened.picture;
    // The template has some black in it, so an all-white picture proves that the linked file was
    // really rewritten.
    picture.fill(picture.bounds(), WhiteIndex);
    ASSERT_TRUE(SavePictureFile(opened.file, picture).written);
    // Replacing the path as given would put a plain file where the link was and leave the file in
    // the art folder with its old content.
    EXPECT_TRUE(fs::is_symlink(dir / "Icon.bmp"));
    EXPECT_EQ(ReadBmp(ReadFile(dir / "art" / "Icon.bmp"), PaintDepth::BlackWhite)->picture,
              picture);
}

TEST_F(PictureFileTest, AChangeByAnotherProgramIsNoticedButOurOwnSaveIsNot) {
    const fs::path path = dir / "Icon.bmp";
    WriteFile(path, Template("Quillane.bmp"));
    PictureOpening opened = OpenPictureFile(path.string(), PaintDepth::BlackWhite);
    ASSERT_TRUE(opened.picture);
    EXPECT_FALSE(ChangedOnDisk(opened.file));
    // The save itself changes the file's time, so it must also refresh what the record remembers;
    // otherwise the next check would report the editor's own write.
    ASSERT_TRUE(SavePictureFile(opened.file, *opened.picture).written);
    EXPECT_FALSE(ChangedOnDisk(opened.file));

    struct Change {
        const char* what;
        void (*make)(const fs::path&);
    };
    const Change changes[] = {
        {"longer", [](const fs::path& p) { WriteFile(p, ReadFile(p) + "x"); }},
        {"same size, later time",
         [](const fs::path& p) {
             // Moving the time forward by five seconds avoids waiting and is well above the
             // resolution of common file systems. The size stays equal, so the time alone must
             // give the change away.
             fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(5));
         }},
        {"removed", [](const fs::path& p) { fs::remove(p); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Each change spoils or removes the file, so it is written and opened afresh to give the
        // record a new starting state.
        WriteFile(path, Template("Quillane.bmp"));
        PictureOpening again = OpenPictureFile(path.string(), PaintDepth::BlackWhite);
        change.make(path);
        EXPECT_TRUE(ChangedOnDisk(again.file));
    }
}

TEST_F(PictureFileTest, OpeningWhatIsNoPictureSaysWhy) {
    WriteFile(dir / "notes.bmp", "hello");
    fs::create_directory(dir / "folder.bmp");
    // Three separate ways to fail: content that is not BMP, a path that is a folder, and a path
    // with nothing there.
    for (const char* name : {"notes.bmp", "folder.bmp", "missing.bmp"}) {
        SCOPED_TRACE(name);
        const PictureOpening opened = OpenPictureFile((dir / name).string(), PaintDepth::Color);
        EXPECT_FALSE(opened.picture);
        EXPECT_FALSE(opened.error.empty());
    }
}

} // namespace
} // namespace quillane
