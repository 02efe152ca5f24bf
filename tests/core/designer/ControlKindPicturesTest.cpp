/*
 * Checks the small sample picture that ControlKindPicture draws for each kind of control. The
 * fixture loads the placeholder bitmap and hands it over in a PictureSource, which the form
 * bitmap's picture needs. The tests compare whole pictures pixel by pixel or count colours, to
 * show that the kinds differ, fit the square and do not depend on the user's font colours.
 */
#include "core/designer/ControlKindPictures.h"

#include "PainterTestSupport.h"
#include "core/designer/FontColours.h"
#include "core/project/ControlRecord.h"

#include <fstream>

namespace quillane::painter_test {
namespace {

class ControlKindPicturesTest : public PainterTest {
protected:
    void SetUp() override {
        PainterTest::SetUp();
        placeholder = *loader.load(std::string(QUILLANE_DATA_DIR) + "/" + PlaceholderPictureFile);
        // The source keeps only a pointer, so the placeholder has to live as long as the source;
        // both are members of the fixture.
        source.placeholder = &placeholder;
    }

    BmpLoader loader;
    Canvas placeholder;
    PictureSource source;
};

// The size of a decides how much is compared, and areaOfB gives only the offset into b. Callers
// must compare sizes themselves where they matter.
bool SamePixels(const Canvas& a, const Canvas& b, const Rect& areaOfB) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(areaOfB.left + x, areaOfB.top + y))
                return false;
    return true;
}

// Each picture is compared with all those before it, which covers every pair once. The form bitmap
// is left out of the ink count because its picture comes from the placeholder, not from black
// drawing.
TEST_F(ControlKindPicturesTest, EveryKindHasAPictureOfItsOwnInPalmInk) {
    std::vector<Canvas> pictures;
    for (int kind = KindButton; kind <= KindScrollBar; ++kind) {
        Canvas picture = ControlKindPicture(kind, source);
        ASSERT_EQ(picture.width(), ControlPictureSize);
        ASSERT_EQ(picture.height(), ControlPictureSize);
        if (kind != KindFormBitmap) {
            EXPECT_GT(CountPixels(picture, Black), 8) << ControlKindNames[kind];
        }
        for (std::size_t other = 0; other < pictures.size(); ++other)
            EXPECT_FALSE(SamePixels(picture, pictures[other], picture.bounds()))
                << ControlKindNames[kind] << " looks like " << ControlKindNames[KindButton + other];
        // Pictures are stored in kind order starting at KindButton, so index plus KindButton gives
        // the name used in the message above.
        pictures.push_back(std::move(picture));
    }
}

// A sample too large for the square would lose its edges; on a larger square the same
// picture must show nothing more.
TEST_F(ControlKindPicturesTest, EverySampleFitsTheSquare) {
    // Sixteen extra pixels put eight on each side of a centred sample, hence the offset of 8
    // below.
    constexpr int Larger = ControlPictureSize + 16;
    for (int kind = KindButton; kind <= KindScrollBar; ++kind) {
        const Canvas picture = ControlKindPicture(kind, source);
        const Canvas roomy = ControlKindPicture(kind, source, Larger);
        EXPECT_TRUE(
            SamePixels(picture, roomy, {8, 8, 8 + ControlPictureSize, 8 + ControlPictureSize}))
            << ControlKindNames[kind];
        // The comparison above covers only the inner square. Equal black counts show that the
        // larger picture has no further ink in its border.
        EXPECT_EQ(CountPixels(picture, Black), CountPixels(roomy, Black)) << ControlKindNames[kind];
    }
}

// Pixels are compared at the same coordinates in both canvases, so the placeholder must sit at the
// picture's top left corner. Its key coloured pixels are skipped here and must not appear in the
// picture at all.
TEST_F(ControlKindPicturesTest, AFormBitmapShowsThePlaceholder) {
    const Canvas picture = ControlKindPicture(KindFormBitmap, source);
    int shown = 0;
    for (int y = 0; y < placeholder.height(); ++y)
        for (int x = 0; x < placeholder.width(); ++x)
            shown += placeholder.pixel(x, y) != TransparentKey(placeholder) &&
                     picture.pixel(x, y) == placeholder.pixel(x, y);
    EXPECT_GT(shown, 40);
    EXPECT_EQ(CountPixels(picture, TransparentKey(placeholder)), 0) << "the key shows through";
}

// The pictures are drawn in the default look whatever screen colours the user chose, and
// leave the user's colours in place for the designers.
TEST_F(ControlKindPicturesTest, PicturesKeepTheirLookAndTheUsersColours) {
    const Canvas plain = ControlKindPicture(KindButton, source);
    SetFontColours({Rgb(10, 20, 30), Rgb(40, 50, 60)});
    EXPECT_TRUE(SamePixels(plain, ControlKindPicture(KindButton, source), plain.bounds()));
    // Drawing a picture may switch colours for a while, but must put back the ones that were set
    // before.
    EXPECT_EQ(CurrentFontColours().form, Rgb(10, 20, 30));
}

// ControlKindCount and -1 lie just outside the range of kinds on either side, so neither may be
// used as an index. The whole square must be white.
TEST_F(ControlKindPicturesTest, TheFormAndUnknownKindsAreABareSquare) {
    for (int kind : std::initializer_list<int>{KindForm, ControlKindCount, -1}) {
        const Canvas picture = ControlKindPicture(kind, source);
        EXPECT_EQ(CountPixels(picture, White), ControlPictureSize * ControlPictureSize) << kind;
    }
}

} // namespace
} // namespace quillane::painter_test
