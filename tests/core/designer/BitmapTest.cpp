/*
 * Checks how a bitmap's file is chosen from the project tree and how form bitmaps and graphic
 * bitmaps are painted. The painter tests use a loader that holds its pictures in memory, so input
 * and expected pixels can both be written as rows of letters. The last tests read real BMP files
 * instead, from the test data and from the pictures the program comes with.
 */
#include "PainterTestSupport.h"
#include "core/designer/BitmapPainters.h"
#include "core/project/Sections.h"

#include <filesystem>

namespace quillane::painter_test {
namespace {

const std::string PainterData = std::string(QUILLANE_TEST_DATA) + "/designer/painters";

// A project tree holding only bitmap resources: ID, picture type (empty for none), files.
struct BitmapResource {
    const char* id;
    const char* type;
    std::vector<std::string> files;
};

// Adds the top-level sections first, then gives each bitmap node its children in a fixed order:
// the ID, a "0", the ">>>" node with the files below it, and the type.
void AddBitmaps(ProjectTree& tree, const std::vector<BitmapResource>& bitmaps) {
    for (std::string_view name : SectionNames)
        tree.addTopLevel(std::string(name));
    for (const BitmapResource& b : bitmaps) {
        ProjectNode& node = tree.section(SectionBitmaps).addChild("Bitmap");
        node.addChild(b.id);
        node.addChild("0");
        ProjectNode& list = node.addChild(">>>");
        for (const std::string& file : b.files)
            list.addChild(file);
        // Tests the first character, so an empty type adds no child at all, not a child with empty
        // text.
        if (*b.type)
            node.addChild(b.type);
    }
}

// The cases expect type 1 to take the second file, and type 4 to take the fourth in colour and the
// first otherwise. A missing or non-numeric type counts as 0 and takes the first file.
TEST(FindBitmapFile, PicksTheFileOfTheFirstBitmapWithTheIdAtItsDepth) {
    ProjectTree tree;
    AddBitmaps(tree, {
                         {"0", "0", {"zero.bmp"}},
                         {"2000", "0", {"bw.bmp", "g4.bmp", "g16.bmp", "c.bmp"}},
                         {"2001", "4", {"fbw.bmp", "f4.bmp", "f16.bmp", "fc.bmp"}},
                         {"2002", "", {"old.bmp", "o4.bmp", "o16.bmp", "oc.bmp"}},
                         {"2000", "0", {"later.bmp"}},
                         {"2003", "2", {}},
                         {"2004", "1", {"x.bmp", "g4only.bmp"}},
                         {"2005", "9", {"a", "b", "c", "d"}},
                         {"2006", "3", {"bw.bmp"}},
                         {"2007", "x", {"nonnumeric.bmp"}},
                     });
    struct Case {
        int id;
        bool isColor;
        const char* file;
    };
    // ID 2000 occurs twice and the earlier node wins. ID 0 finds nothing although the tree has a
    // bitmap with it. Type 3 with a single file and type 9 with four both give an empty name;
    // neither falls back to another file.
    const Case cases[] = {
        {2000, true, "bw.bmp"},
        {2001, true, "fc.bmp"},
        {2001, false, "fbw.bmp"},
        {2002, true, "old.bmp"},
        {2003, true, ""},
        {2004, false, "g4only.bmp"},
        {2005, true, ""},
        {2006, true, ""},
        {0, true, ""},
        {9999, true, ""},
        {2007, true, "nonnumeric.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindBitmapFile(tree, c.id, c.isColor), c.file) << c.id << " colour " << c.isColor;
}

TEST(FindBitmapFile, AnEmptyTreeFindsNothing) {
    EXPECT_EQ(FindBitmapFile(ProjectTree(), 2000, true), "");
}

// Pictures by path, so a test says exactly what each file holds.
class FakeLoader : public PictureLoader {
public:
    // A request is recorded even when it fails, so a test can check how the path was put together,
    // or that nothing was asked for.
    std::optional<Canvas> load(const std::string& path) override {
        requested.push_back(path);
        auto found = pictures.find(path);
        if (found == pictures.end())
            return std::nullopt;
        return found->second;
    }
    std::map<std::string, Canvas> pictures;
    std::vector<std::string> requested;
};

// Turns each character into one pixel through Legend, whose lookup throws on an unknown character.
// The width comes from the first row, so there must be at least one row and the others should have
// its length.
Canvas PictureOf(const std::vector<std::string>& rows) {
    Canvas picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            picture.setPixel(static_cast<int>(x), static_cast<int>(y), Legend().at(rows[y][x]));
    return picture;
}

class BitmapPainters : public ::testing::Test {
protected:
    // The source points at members of the same fixture, so they live as long as it does. The logo
    // has a different letter in each of its four pixels, so a mirrored or swapped picture would
    // not go unnoticed.
    BitmapPainters() {
        source.loader = &loader;
        source.placeholder = &placeholder;
        source.projectDirectory = "/proj";
        loader.pictures["/proj/logo.bmp"] = PictureOf({"#n", "uW"});
    }

    PaintDisplay display = TestDisplay();
    FakeLoader loader;
    // Its bottom-left colour, "u", is left out when it is shown transparent.
    Canvas placeholder = PictureOf({"#nW", "u#u"});
    PictureSource source;
    RecordingReporter messages;
    // Much larger than the pictures below, so the tests show that painting a form bitmap gives the
    // view the size of the magnified picture.
    Canvas view{100, 100};
};

TEST_F(BitmapPainters, FormBitmapWithoutFileShowsThePlaceholderTransparent) {
    // The 3 x 2 placeholder becomes 6 x 4 at zoom 2. Both of its "u" pixels match the bottom-left
    // one and let the background through, leaving only the "#" between them in the lower half.
    PaintFormBitmap(view, display, source, "", 2);
    EXPECT_EQ(Picture(view), (std::vector<std::string>{"##nnWW", "##nnWW", "..##..", "..##.."}));
    EXPECT_TRUE(messages.silent());
    EXPECT_TRUE(loader.requested.empty());
}

TEST_F(BitmapPainters, FormBitmapShowsItsPictureOpaqueAtZoomTimesItsSize) {
    // A picture of the project is drawn whole: its bottom-left "u" stays visible, unlike the
    // placeholder's.
    PaintFormBitmap(view, display, source, "logo.bmp", 3);
    EXPECT_EQ(Picture(view), (std::vector<std::string>{"###nnn", "###nnn", "###nnn", "uuuWWW",
                                                       "uuuWWW", "uuuWWW"}));
    EXPECT_EQ(loader.requested, (std::vector<std::string>{"/proj/logo.bmp"}));
    EXPECT_TRUE(messages.silent());
}

TEST_F(BitmapPainters, FormBitmapThatCannotBeLoadedShowsThePlaceholderAndSaysSo) {
    PaintFormBitmap(view, display, source, "missing.bmp", 1);
    EXPECT_EQ(Picture(view), (std::vector<std::string>{"#nW", ".#."}));
    ASSERT_EQ(messages.kinds(), (std::vector<int>{MessageError}));
    EXPECT_EQ(messages.messages.front().text,
              "{Could not load or display bitmap}\n\n\t- Bitmap file does not exist or\n\t- "
              "Bitmap file format is wrong or damaged");
}

TEST_F(BitmapPainters, WithoutAPlaceholderTheViewKeepsItsSizeInTheBackground) {
    source.placeholder = nullptr;
    // Starts white, so the 5 x 4 = 20 screen-coloured pixels show that the view was cleared
    // although there was nothing to draw.
    Canvas small(5, 4, White);
    PaintFormBitmap(small, display, source, "missing.bmp", 1);
    EXPECT_EQ(small.width(), 5);
    EXPECT_EQ(CountPixels(small, Screen), 20);
    EXPECT_EQ(messages.kinds().size(), 1u);
}

TEST_F(BitmapPainters, GraphicBitmapIsCutToTheViewAndFallsBackSilently) {
    // Unlike a form bitmap, a graphic bitmap leaves the view's size alone. The logo at zoom 2
    // covers 4 of the 5 columns, and the fifth shows the background.
    Canvas button(5, 4, White);
    PaintGraphicBitmap(button, display, source, "logo.bmp", 2);
    EXPECT_EQ(Picture(button), (std::vector<std::string>{"##nn.", "##nn.", "uuWW.", "uuWW."}));

    // Only the top row and its first three columns fit.
    Canvas tiny(3, 1, White);
    PaintGraphicBitmap(tiny, display, source, "logo.bmp", 2);
    EXPECT_EQ(Picture(tiny), (std::vector<std::string>{"##n"}));

    // The 3 x 2 placeholder leaves the last column and last row to the background. Its "u" pixels
    // are kept, and the missing file brings no message.
    Canvas missing(4, 3, White);
    PaintGraphicBitmap(missing, display, source, "missing.bmp", 1);
    EXPECT_EQ(Picture(missing), (std::vector<std::string>{"#nW.", "u#u.", "...."}))
        << "the placeholder drawn opaque";
    EXPECT_TRUE(messages.silent());
}

TEST(PictureFiles, BmpFilesOfTheProjectDirectoryAreRead) {
    BmpLoader bmp;
    PictureSource source{&bmp, nullptr, PainterData};
    RecordingReporter messages;
    Canvas view(10, 10);
    // BMP files usually store the bottom row first, so a reader that ignored this would swap the
    // two halves of the expected rows.
    PaintFormBitmap(view, TestDisplay(), source, "Picture3x2.bmp", 2);
    EXPECT_EQ(Picture(view), (std::vector<std::string>{"##nn..", "##nn..", "uu##WW", "uu##WW"}));
    // This file exists but does not hold a picture, which must be reported just as a missing one
    // is.
    PaintFormBitmap(view, TestDisplay(), source, "NotAPicture.bmp", 2);
    EXPECT_EQ(messages.kinds().size(), 1u);
}

struct ShippedPicture {
    const char* file;
    int size;
    bool blackAndWhite;
};

class ShippedPictures : public ::testing::TestWithParam<ShippedPicture> {};

TEST_P(ShippedPictures, LoadWithATransparentCornerAndTheirDepthsColours) {
    const ShippedPicture& p = GetParam();
    BmpLoader bmp;
    const std::optional<Canvas> picture =
        bmp.load(std::string(QUILLANE_DATA_DIR) + "/pictures/" + p.file);
    ASSERT_TRUE(picture) << p.file;
    EXPECT_EQ(picture->width(), p.size);
    EXPECT_EQ(picture->height(), p.size);
    // The colour found here is the one left out when the picture is drawn transparent: white in
    // the black and white pictures, magenta in the others.
    const Colour key = TransparentKey(*picture);
    EXPECT_EQ(key, p.blackAndWhite ? White : Rgb(255, 0, 255));
    int shown = 0;
    for (int y = 0; y < p.size; ++y)
        for (int x = 0; x < p.size; ++x) {
            const Colour c = picture->pixel(x, y);
            // The comparison adds 1 for each pixel that differs from the key and would therefore
            // be seen.
            shown += c != key;
            if (p.blackAndWhite) {
                EXPECT_TRUE(c == Black || c == White) << p.file;
            }
        }
    // More than a tenth of the area must be visible: over 40 of the 400 pixels at size 20, and
    // over 57 of the 576 at size 24.
    EXPECT_GT(shown, p.size * p.size / 10) << p.file << " shows a drawing";
}

// Each alert picture comes in colour and in black and white; the empty bitmap is listed in colour
// only.
INSTANTIATE_TEST_SUITE_P(DataPictures, ShippedPictures,
                         ::testing::Values(ShippedPicture{"EmptyBitmap.bmp", 24, false},
                                           ShippedPicture{"AlertInformation.bmp", 20, false},
                                           ShippedPicture{"AlertInformationBW.bmp", 20, true},
                                           ShippedPicture{"AlertConfirmation.bmp", 20, false},
                                           ShippedPicture{"AlertConfirmationBW.bmp", 20, true},
                                           ShippedPicture{"AlertWarning.bmp", 20, false},
                                           ShippedPicture{"AlertWarningBW.bmp", 20, true},
                                           ShippedPicture{"AlertError.bmp", 20, false},
                                           ShippedPicture{"AlertErrorBW.bmp", 20, true}));

} // namespace
} // namespace quillane::painter_test
