/*
 * Drives the pixel editor window on copies of the sample's icons with mouse, keys and menu
 * actions, then checks pixels, files and messages. The fixture fills the project and the icon
 * paths first, and `open` builds the window from them; the helpers for strokes, actions and
 * pictures work on that window, so a test needs one before it calls them. A slot, 0 to 3, stands
 * for a depth and serves alike as index of the paths, of the tabs and in action names such as
 * mDerive3. Expected pictures come from copies taken earlier or from the conversion function.
 */
#include "ui/resedit/TfPaint.h"

#include "core/resedit/PaintLayout.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/resedit/PaintArea.h"
#include "ui/resedit/PaintSwatches.h"
#include "ui/resedit/QtPictureClipboard.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;

// Only read from: the fixture copies the files into a temporary folder, and the tests draw on the
// copies.
const fs::path Sample = fs::path(QUILLANE_DATA_DIR).parent_path() / "examples" / "Hello";
// The last slot, that of Hello256.bmp.
constexpr std::size_t ColorSlot = 3;
// The palette index expected when the pasted colour (250, 10, 10) is matched to its nearest entry.
constexpr int PaletteRed = 125;

// The offset of the byte that holds pixel (x, y) of an uncompressed bottom-up BMP.
std::size_t PixelByte(const std::string& bmp, int x, int y) {
    // Reads a little-endian header field, highest byte first; the cast stops bytes above 0x7F from
    // being sign-extended.
    auto field = [&](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(bmp.at(at + i));
        return value;
    };
    const std::uint32_t bits = field(10, 4);
    const auto height = static_cast<int>(field(22, 4));
    const auto width = static_cast<int>(field(18, 4));
    const std::uint32_t bitCount = field(28, 2);
    // Rows are padded to a multiple of four bytes: 15 pixels of 4 bits make 60 bits, and (60 + 31)
    // / 32 * 4 = 8 bytes.
    const std::uint32_t row = (static_cast<std::uint32_t>(width) * bitCount + 31) / 32 * 4;
    // The bottom row is stored first, hence height - 1 - y. Pixel (1, 1) of a 32 x 32 picture lies
    // 30 * 32 + 1 = 961 bytes into the pixel data at 8 bits, but 30 * 16 + 0 = 480 at 4 bits,
    // where two pixels share a byte.
    return bits + static_cast<std::uint32_t>(height - 1 - y) * row +
           static_cast<std::uint32_t>(x) * bitCount / 8;
}

// The byte offsets at which two files differ.
std::vector<std::size_t> Differences(const std::string& a, const std::string& b) {
    std::vector<std::size_t> at;
    // Runs to the end of the longer file, so a change of length is reported as well, one offset
    // for each extra byte.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            at.push_back(i);
    return at;
}

// The sample's large icons in a folder of their own, edited in the pixel editor.
class TfPaintTest : public ::testing::Test {
protected:
    // The project directory is the temporary folder, and the icon paths are plain file names
    // inside it. The small icons are copied too, for the test that turns them.
    TfPaintTest() {
        for (const char* file :
             {"Hello.bmp", "Hello4.bmp", "Hello16.bmp", "Hello256.bmp", "HelloSmall.bmp",
              "HelloSmall4.bmp", "HelloSmall16.bmp", "HelloSmall256.bmp"})
            fs::copy_file(Sample / file, dir / file);
        project.name = "Hello";
        project.directory = dir.path().string();
        // The position in this list is the slot, so the order must match that of the depths.
        icons.paths = {"Hello.bmp", "Hello4.bmp", "Hello16.bmp", "Hello256.bmp"};
    }

    // A second call replaces the window, which ends the life of the one returned before.
    TfPaint& open(std::size_t slot = ColorSlot, IconSize size = LargeIcon) {
        window = std::make_unique<TfPaint>(IconPaintTarget(project, icons, size), slot, clipboard);
        window->show();
        return *window;
    }
    // Asked for anew at each call, so after a change of depth this is the editor of the depth now
    // shown.
    PaintEditor& editor() { return *window->session().editor(); }
    // A reference to the live picture: a test that wants to compare later has to take a copy
    // before it draws or switches.
    const PaintPicture& picture() { return editor().picture(); }

    // A pencil stroke with the left or right mouse button, from pixel to pixel.
    void stroke(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
        // Positions are given in picture pixels and turned into widget points by the area, so a
        // stroke works at any zoom. Equal ends draw a single pixel.
        PaintArea* area = window->area();
        QTest::mousePress(area, button, {}, area->pointOf(from.x(), from.y()));
        QTest::mouseMove(area, area->pointOf(to.x(), to.y()));
        QTest::mouseRelease(area, button, {}, area->pointOf(to.x(), to.y()));
    }
    void trigger(const char* action) { window->action(action)->trigger(); }

    test::TempDir dir;
    // Collects the messages the window gives, and supplies the replies a test has put into
    // `answers`.
    test::RecordingReporter messages;
    Project project;
    IconFields icons;
    PaintClipboard clipboard;
    // Declared last and so destroyed first, before the clipboard, icon fields and project it was
    // built from.
    std::unique_ptr<TfPaint> window;
};

TEST_F(TfPaintTest, OpensOnTheSamplesLargeIconAtZoomEight) {
    open();
    EXPECT_TRUE(messages.silent());
    EXPECT_EQ(window->zoom(), 8);
    // 32 pixels at zoom 8 make 256.
    EXPECT_EQ(window->area()->size(), QSize(256, 256));
    // The picture takes 32 of the 36, which leaves 4 for the frame.
    EXPECT_EQ(window->preview()->size(), QSize(36, 36)) << "true size, in a frame";
    EXPECT_EQ(window->depths()->currentIndex(), 3);
    EXPECT_EQ(window->session().depth(), PaintDepth::Color);
    EXPECT_EQ(window->swatches()->height(), PaletteHeight(PaintDepth::Color));
    EXPECT_EQ(window->windowTitle(), "Pixel Editor - Hello256.bmp");
    EXPECT_TRUE(window->toolAction(PaintTool::Pencil)->isChecked());
    EXPECT_FALSE(window->action("mSave")->isEnabled());
    EXPECT_FALSE(window->action("mUndo")->isEnabled());

    // Looking changes nothing: closing asks nothing and writes nothing.
    const std::string bytes = ReadFile(dir / "Hello256.bmp");
    // Changes of depth and zoom concern the view alone and must not count as changes to the
    // picture.
    window->depths()->setCurrentIndex(0);
    window->setZoom(3);
    window->reject();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.silent());
    EXPECT_EQ(ReadFile(dir / "Hello256.bmp"), bytes);
    EXPECT_FALSE(fs::exists(dir / "Hello256.~bm"));
}

// The pixels under the mouse take the drawing colour; undo gives every pixel back exactly,
// redo the stroke again.
TEST_F(TfPaintTest, AStrokeWithTheMouseChangesThePixelsUnderItUntilUndone) {
    open();
    // Copied, because the stroke changes the picture the reference leads to.
    const PaintPicture before = picture();
    stroke({2, 20}, {6, 20});
    // Every pixel is compared, not just the five from x = 2 to x = 6, so that a stray one
    // elsewhere is found too.
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) {
            const bool drawn = y == 20 && x >= 2 && x <= 6;
            EXPECT_EQ(picture().at(x, y), drawn ? BlackIndex(PaintDepth::Color) : before.at(x, y))
                << x << "," << y;
        }
    const PaintPicture drawn = picture();
    EXPECT_TRUE(window->action("mSave")->isEnabled());
    EXPECT_EQ(window->windowTitle(), "Pixel Editor - Hello256.bmp *");

    // The keys of the Edit menu, where the picture has the focus.
    window->activateWindow();
    // Menu shortcuts need an active window; without the wait the keys could be sent too early and
    // do nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->area()->setFocus();
    QTest::keyClick(window->area(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(picture(), before);
    // Undoing back to the state that was loaded also takes back the mark of a change.
    EXPECT_FALSE(window->action("mSave")->isEnabled());
    QTest::keyClick(window->area(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(picture(), drawn);

    // The right button draws in the background colour.
    stroke({10, 10}, {10, 10}, Qt::RightButton);
    EXPECT_EQ(picture().at(10, 10), editor().background());
}

// Saving writes the picture back into its own file at its own bit count: only the drawn
// pixel's byte changes, and undoing the stroke gives back the very bytes of the file.
TEST_F(TfPaintTest, SavingRoundTripsEveryDepthsFileByteForByte) {
    const char* files[] = {"Hello.bmp", "Hello4.bmp", "Hello16.bmp", "Hello256.bmp"};
    // Each round opens a new window on one slot and uses that depth's own file.
    for (std::size_t slot = 0; slot < PaintDepthCount; ++slot) {
        const std::string original = ReadFile(dir / files[slot]);
        open(slot);
        // A pixel the sample leaves white.
        ASSERT_EQ(picture().at(1, 1), WhiteIndex) << files[slot];
        stroke({1, 1}, {1, 1});
        ASSERT_TRUE(window->save());
        const std::string saved = ReadFile(dir / files[slot]);
        // Exactly one offset may differ, even at 1 and 4 bits, where the neighbours in the same
        // byte must keep their values.
        EXPECT_EQ(Differences(original, saved), std::vector<std::size_t>{PixelByte(original, 1, 1)})
            << files[slot];

        // The undo history outlives the save, so the stroke can still be taken back and the
        // earlier picture saved again.
        trigger("mUndo");
        ASSERT_TRUE(window->save());
        EXPECT_EQ(ReadFile(dir / files[slot]), original) << files[slot];
        EXPECT_TRUE(messages.silent());
    }
}

// Each depth offers only its own colours: the swatches end where the depth's colours do.
TEST_F(TfPaintTest, SwitchingTheDepthLimitsThePalette) {
    open();
    for (std::size_t slot = 0; slot < PaintDepthCount; ++slot) {
        window->depths()->setCurrentIndex(static_cast<int>(slot));
        const PaintDepth depth = PaintDepthOfSlot(slot);
        ASSERT_EQ(window->session().depth(), depth);
        PaintSwatches* swatches = window->swatches();
        EXPECT_EQ(swatches->height(), PaletteHeight(depth));
        // Indices start at 0, so a depth of four grays ends at 3.
        const int last = ColourCount(depth) - 1;
        QTest::mouseClick(swatches, Qt::LeftButton, {}, swatches->pointOf(last));
        EXPECT_EQ(editor().foreground(), last);
        QTest::mouseClick(swatches, Qt::RightButton, {}, swatches->pointOf(0));
        EXPECT_EQ(editor().background(), 0);
        // Beside the last swatch of a short palette there is no colour to pick.
        if (depth != PaintDepth::Color) {
            // One swatch to the right of the last one. The click must be ignored, which leaves the
            // foreground as picked before.
            const QPoint beside = swatches->pointOf(last) + QPoint(SwatchSide(depth), 0);
            QTest::mouseClick(swatches, Qt::LeftButton, {}, beside);
            EXPECT_EQ(editor().foreground(), last);
        }
        // Draws with the last colour to show that the picked index arrives in the picture
        // unchanged and is looked up in this depth's colours.
        stroke({3, 3}, {3, 3});
        EXPECT_EQ(picture().at(3, 3), last);
        EXPECT_EQ(picture().colourAt(3, 3), DepthColour(depth, last));
    }
}

TEST_F(TfPaintTest, ADepthWithoutAFileOffersANewPictureThatASaveNames) {
    icons.paths[1] = "";
    // Removed as well, so that its presence at the end proves that the save wrote it.
    fs::remove(dir / "Hello4.bmp");
    open(1);
    std::vector<std::pair<std::size_t, std::string>> created;
    // Set before the picture is made, so that a call made too early, before the save, would also
    // end up in the list.
    window->setPictureCreated(
        [&](std::size_t slot, const std::string& path) { created.emplace_back(slot, path); });
    auto* pages = window->findChild<QStackedWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentWidget()->objectName(), "pNoPicture");
    EXPECT_EQ(window->findChild<QLabel*>("lNoPicture")->text(), "Gray 4 has no picture yet.");
    EXPECT_EQ(window->windowTitle(), "Pixel Editor - Hello4.bmp");
    EXPECT_FALSE(window->toolAction(PaintTool::Pencil)->isEnabled());
    // Slot 1 is the one being shown, and it cannot be its own source.
    EXPECT_FALSE(window->findChild<QPushButton*>("bMakeFrom1")->isVisible());

    window->findChild<QPushButton*>("bNewPicture")->click();
    EXPECT_EQ(pages->currentWidget()->objectName(), "sbPaint");
    EXPECT_EQ(picture(), PaintPicture(32, 32, PaintDepth::Gray4));
    EXPECT_EQ(window->area()->size(), QSize(256, 256));
    EXPECT_TRUE(window->action("mSave")->isEnabled()) << "a new picture has no file yet";
    // The new picture exists in memory only until it is saved.
    EXPECT_FALSE(fs::exists(dir / "Hello4.bmp"));

    trigger("mSave");
    EXPECT_TRUE(fs::exists(dir / "Hello4.bmp"));
    // One call in all, with the slot and the full path, although the icon fields hold bare file
    // names.
    EXPECT_EQ(created, (std::vector<std::pair<std::size_t, std::string>>{
                           {1, (dir / "Hello4.bmp").string()}}));
    // Bytes 28 and 29 hold the bit count, low byte first. The length 2 has to be given because the
    // text would otherwise end before its zero byte.
    EXPECT_EQ(ReadFile(dir / "Hello4.bmp").substr(28, 2), std::string("\x04\x00", 2))
        << "four grays are written as four-bit files, as the project's own are";
}

TEST_F(TfPaintTest, ADepthWithoutAFileCanBeMadeFromAnother) {
    // Only the path is emptied. The file stays in the folder, yet the slot counts as having no
    // picture.
    icons.paths[2] = "";
    open(2);
    QPushButton* fromColour = window->findChild<QPushButton*>("bMakeFrom3");
    ASSERT_TRUE(fromColour->isVisible());
    EXPECT_EQ(fromColour->text(), "Make from Color");
    fromColour->click();
    // The picture can be read only for the slot being shown, so the test visits the source and
    // then returns.
    window->session().showSlot(ColorSlot);
    const PaintPicture colour = picture();
    window->session().showSlot(2);
    EXPECT_EQ(picture(), ConvertPicture(colour, PaintDepth::Gray16));
    // Making the picture does not write it, so the slot stays new until a save.
    EXPECT_TRUE(window->session().isNew(2));
}

// From the colour picture the menu makes the others, with the dithering chosen.
TEST_F(TfPaintTest, TheOtherDepthsAreMadeFromTheShownOne) {
    open();
    // The dithering has to be chosen first, since the commands that follow use the one set at that
    // moment.
    window->action("mDither4")->trigger();
    EXPECT_EQ(window->dither(), PaintDither::Bayer4);
    EXPECT_FALSE(window->action("mDerive3")->isEnabled()) << "not from itself";
    const PaintPicture colour = picture();
    trigger("mDeriveAll");
    // Slots 0 to 2 are the targets; slot 3 is the source. The star on each tab marks a picture not
    // yet saved.
    for (std::size_t slot = 0; slot < 3; ++slot) {
        window->depths()->setCurrentIndex(static_cast<int>(slot));
        EXPECT_EQ(picture(), ConvertPicture(colour, PaintDepthOfSlot(slot), PaintDither::Bayer4));
        EXPECT_TRUE(window->depths()->tabText(static_cast<int>(slot)).endsWith(" *"));
    }
    // And back, from one gray into the colour picture only.
    window->action("mNearest")->trigger();
    window->depths()->setCurrentIndex(1);
    // Copied before the tab changes, because picture() then gives the colour picture.
    const PaintPicture gray = picture();
    trigger("mDerive3");
    window->depths()->setCurrentIndex(3);
    EXPECT_EQ(picture(), ConvertPicture(gray, PaintDepth::Color));
}

// Copied pixels keep their indices into another depth and reach the desktop as colours; a
// picture another program put there pastes in the depth's nearest colours.
TEST_F(TfPaintTest, CopyAndPasteBetweenDepthsAndWithTheDesktop) {
    // The fixture's clipboard has no desktop behind it, so this test builds its window itself,
    // around one that has.
    QtPictureClipboard desktop;
    PaintClipboard shared(&desktop);
    window =
        std::make_unique<TfPaint>(IconPaintTarget(project, icons, LargeIcon), ColorSlot, shared);
    window->show();
    trigger("mSelectAll");
    EXPECT_TRUE(window->toolAction(PaintTool::Select)->isChecked());
    ASSERT_TRUE(window->action("mCopy")->isEnabled());
    trigger("mCopy");
    const QImage onDesktop = QGuiApplication::clipboard()->image();
    ASSERT_EQ(onDesktop.size(), QSize(32, 32));
    // Sets the alpha byte, so that only the colours decide the comparison with the palette's
    // opaque value.
    EXPECT_EQ(onDesktop.pixel(10, 10) | 0xFF000000u, picture().colourAt(10, 10));
    const PaintPicture colour = picture();

    window->depths()->setCurrentIndex(2);
    trigger("mPaste");
    // Pasted pixels arrive as a lifted selection that floats over the picture, while picture()
    // already shows them in place.
    ASSERT_TRUE(editor().selection());
    EXPECT_TRUE(editor().selection()->lifted);
    EXPECT_EQ(picture(), ConvertPicture(colour, PaintDepth::Gray16));

    // Not square and not a pure red, so that swapped sides and a missing search for the nearest
    // colour would both show.
    QImage red(3, 2, QImage::Format_RGB32);
    red.fill(QColor(250, 10, 10));
    QGuiApplication::clipboard()->setImage(red);
    window->depths()->setCurrentIndex(3);
    // Leaves the selection tool first; otherwise the check after the paste would pass without the
    // paste choosing it.
    window->toolAction(PaintTool::Pencil)->trigger();
    trigger("mPaste");
    EXPECT_TRUE(window->toolAction(PaintTool::Select)->isChecked()) << "pasted pixels are moved";
    ASSERT_TRUE(editor().selection());
    // The right and bottom edges lie outside the area: three columns and two rows make {0, 0, 3,
    // 2}. Pixel (2, 1) is the last one covered, and (3, 2) is just beyond the corner.
    EXPECT_EQ(editor().selection()->area, (Rect{0, 0, 3, 2}));
    EXPECT_EQ(picture().at(2, 1), PaletteRed);
    EXPECT_EQ(picture().at(3, 2), colour.at(3, 2));

    // The arrows move the pasted pixels a pixel at a time.
    QTest::keyClick(window->area(), Qt::Key_Right);
    QTest::keyClick(window->area(), Qt::Key_Down);
    // One step right and one down, so (3, 2) is now covered and (0, 0) shows the picture from
    // beneath again.
    EXPECT_EQ(editor().selection()->area, (Rect{1, 1, 4, 3}));
    EXPECT_EQ(picture().at(3, 2), PaletteRed);
    EXPECT_EQ(picture().at(0, 0), colour.at(0, 0));

    trigger("mCut");
    EXPECT_EQ(picture().at(3, 2), colour.at(3, 2)) << "the pasted pixels go, the picture stays";
}

// The commands on the whole picture; a quarter turn of a small icon changes its shape.
TEST_F(TfPaintTest, FlipsAndTurnsReshapeTheView) {
    // The fixture names the large icons, so the small ones have to be set before the window opens.
    icons.paths = {"HelloSmall.bmp", "HelloSmall4.bmp", "HelloSmall16.bmp", "HelloSmall256.bmp"};
    open(ColorSlot, SmallIcon);
    EXPECT_EQ(window->area()->size(), QSize(15 * 8, 9 * 8));
    const PaintPicture before = picture();
    trigger("mRotateRight");
    EXPECT_EQ(window->area()->size(), QSize(9 * 8, 15 * 8));
    // The top left pixel moves to the top right. The turned picture is 9 wide, so that is x = 8.
    EXPECT_EQ(picture().at(8, 0), before.at(0, 0));
    trigger("mRotateLeft");
    EXPECT_EQ(picture(), before);
    trigger("mFlipHorizontal");
    // Mirrored across a width of 15, x = 0 becomes 14; the second flip adds y = 9 - 1 = 8, since
    // it works on the picture already flipped.
    EXPECT_EQ(picture().at(14, 0), before.at(0, 0));
    trigger("mFlipVertical");
    EXPECT_EQ(picture().at(14, 8), before.at(0, 0));
}

TEST_F(TfPaintTest, TheToolBarChoosesTheTool) {
    open();
    window->toolAction(PaintTool::FilledRectangle)->trigger();
    EXPECT_EQ(editor().tool(), PaintTool::FilledRectangle);
    // The filled rectangle spans (20, 20) to (22, 21), so (21, 21) is inside it and gives the
    // picker below a known black pixel.
    stroke({20, 20}, {22, 21});
    EXPECT_EQ(picture().at(21, 21), BlackIndex(PaintDepth::Color));

    window->toolAction(PaintTool::ColourPicker)->trigger();
    QTest::mouseClick(window->area(), Qt::RightButton, {}, window->area()->pointOf(21, 21));
    EXPECT_EQ(editor().background(), BlackIndex(PaintDepth::Color));

    // The tool stays when the depth changes.
    window->depths()->setCurrentIndex(0);
    EXPECT_EQ(editor().tool(), PaintTool::ColourPicker);
    EXPECT_TRUE(window->toolAction(PaintTool::ColourPicker)->isChecked());
}

TEST_F(TfPaintTest, ZoomKeepsWithinOneToSixteen) {
    open();
    window->setZoom(16);
    EXPECT_EQ(window->area()->size(), QSize(512, 512));
    EXPECT_FALSE(window->action("mZoomIn")->isEnabled());
    // Values out of range are brought to the nearest limit, not refused: 40 becomes 16 and 0
    // becomes 1.
    window->setZoom(40);
    EXPECT_EQ(window->zoom(), 16);
    window->setZoom(0);
    EXPECT_EQ(window->zoom(), 1);
    EXPECT_FALSE(window->action("mZoomOut")->isEnabled());
    trigger("mZoomIn");
    EXPECT_EQ(window->zoom(), 2);
    // The mouse finds its pixel at any zoom.
    stroke({7, 9}, {7, 9});
    EXPECT_EQ(picture().at(7, 9), BlackIndex(PaintDepth::Color));
}

// Escape takes back the shape being dragged and leaves the window open; closing with changes
// asks, and only "No" or a save lets the window go.
TEST_F(TfPaintTest, EscapeEndsAGestureAndClosingAsksAboutChanges) {
    const std::string original = ReadFile(dir / "Hello256.bmp");
    open();
    const PaintPicture before = picture();
    window->toolAction(PaintTool::Rectangle)->trigger();
    PaintArea* area = window->area();
    QTest::mousePress(area, Qt::LeftButton, {}, area->pointOf(2, 2));
    QTest::mouseMove(area, area->pointOf(12, 12));
    // The shape is visible while it is still being dragged; without this the check after Escape
    // would prove nothing.
    ASSERT_NE(picture(), before);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(picture(), before);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(messages.silent());
    // The release comes after the gesture has ended and must not draw the shape after all.
    QTest::mouseRelease(area, Qt::LeftButton, {}, area->pointOf(12, 12));
    EXPECT_EQ(picture(), before);

    stroke({4, 4}, {8, 8});
    // The reply is set before close(), which asks at once. Cancel keeps the window open.
    messages.answers = {ResultCancel};
    window->close();
    EXPECT_TRUE(window->isVisible());
    // Just one message so far, so neither Escape nor the strokes asked anything.
    EXPECT_EQ(messages.kinds(), std::vector<int>{MessageYesNoCancel});
    messages.answers = {ResultNo};
    trigger("mClose");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ReadFile(dir / "Hello256.bmp"), original);
}

TEST_F(TfPaintTest, AFileThatCannotBeReadIsNamedAndKept) {
    // Nine letters are no BMP, so the path is set and the file exists, yet no picture comes of it.
    test::WriteFile(dir / "Hello16.bmp", "scribbles");
    open(2);
    ASSERT_EQ(messages.kinds(), std::vector<int>{MessageError});
    EXPECT_NE(window->findChild<QLabel*>("lNoPicture")->text().indexOf("cannot be read"), -1);
    // A new picture would be saved over the unreadable file, so it is offered neither here nor in
    // the menu.
    EXPECT_FALSE(window->findChild<QPushButton*>("bNewPicture")->isVisible());
    EXPECT_FALSE(window->action("mNewPicture")->isEnabled());
    window->depths()->setCurrentIndex(3);
    // The number names the target slot: making slot 2 from the colour picture would also replace
    // the file.
    EXPECT_FALSE(window->action("mDerive2")->isEnabled());
}

} // namespace
} // namespace quillane::ui
