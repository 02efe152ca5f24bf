/*
 * Drives a paint session, which holds up to four pictures of one icon or bitmap, one per depth,
 * and shows one slot at a time. A target names the files to open and the paths for new ones; the
 * session reads them, the tests draw through the editor of the shown slot, and save writes the
 * changed pictures back. The host records what the session reports, the reporter records messages
 * and supplies the answers to questions. Most checks then read the files on disk again.
 */
#include "core/resedit/PaintSession.h"

#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

namespace quillane {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::RecordingReporter;
using test::WriteFile;

// The slots run from the fewest colours to the most and index `paths` and `newPaths` alike, so the
// four names of a set must be listed in this order.
constexpr std::size_t BlackWhiteSlot = 0;
constexpr std::size_t Gray4Slot = 1;
constexpr std::size_t Gray16Slot = 2;
constexpr std::size_t ColorSlot = 3;

// Stands in for the window and records what the session tells it. Nothing is reset when a test
// opens another session, so a test that needs a fresh list clears it first.
class RecordingSessionHost : public PaintSessionHost {
public:
    void pictureChanged(const Rect& area) override { changed.push_back(area); }
    void pictureReplaced() override { ++replaced; }
    void stateChanged() override { ++states; }
    void pictureCreated(std::size_t slot, const std::string& path) override {
        created.emplace_back(slot, path);
    }

    std::vector<Rect> changed;
    int replaced = 0;
    int states = 0;
    std::vector<std::pair<std::size_t, std::string>> created;
};

// A picture of one depth with a mark at the top left, in the colour `mark`.
PaintPicture Marked(int width, int height, PaintDepth depth, int mark) {
    PaintPicture picture(width, height, depth);
    picture.set(0, 0, mark);
    return picture;
}

// The sample's icon set: a colour and a black and white picture on disk, no grays.
class PaintSessionTest : public ::testing::Test {
protected:
    // The black and white picture is marked at the bottom right and the colour one at the top
    // left. A picture derived from the colour one therefore differs from what Hello.bmp held, and
    // a test can tell the two apart.
    PaintSessionTest() {
        project.name = "Hello";
        project.directory = dir.path().string();
        PaintPicture blackWhite(32, 32, PaintDepth::BlackWhite);
        blackWhite.set(31, 31, BlackIndex(PaintDepth::BlackWhite));
        WriteFile(dir / "Hello.bmp", WriteBmp(blackWhite));
        // Palm red at the top left.
        WriteFile(dir / "Hello256.bmp", WriteBmp(Marked(32, 32, PaintDepth::Color, 125)));
        icons.paths = {"Hello.bmp", "", "", "Hello256.bmp"};
    }

    // The target is built here from `icons`, and the files are read here too, so a test sets both
    // up before the call. Opening again drops the earlier session with its unsaved edits.
    PaintSession& open(std::size_t slot = ColorSlot) {
        session =
            std::make_unique<PaintSession>(IconPaintTarget(project, icons, LargeIcon), slot, host);
        return *session;
    }
    // Another program writes the file: a new size and a new time.
    void touchFromOutside(const std::string& name, const std::string& bytes) {
        WriteFile(dir / name, bytes);
        // A write right after the last one may get the same time stamp on a file system with a
        // coarse clock. An hour forward makes the change show even when the size stays the same.
        fs::last_write_time(dir / name, fs::last_write_time(dir / name) + std::chrono::hours(1));
    }

    test::TempDir dir;
    RecordingReporter messages;
    Project project;
    IconFields icons;
    RecordingSessionHost host;
    // Declared last and so destroyed first, while the host it reports to still exists.
    std::unique_ptr<PaintSession> session;
};

TEST_F(PaintSessionTest, TargetsNameTheFilesAndTheNewPicturesAsTheStarterIconsAre) {
    const PaintTarget large = IconPaintTarget(project, icons, LargeIcon);
    EXPECT_EQ(large.paths[BlackWhiteSlot], (dir / "Hello.bmp").string());
    // A slot without a name stays empty and does not turn into the path of the project folder; the
    // file it could get stands in `newPaths`.
    EXPECT_EQ(large.paths[Gray4Slot], "");
    EXPECT_EQ(large.newPaths[Gray4Slot], (dir / "Hello4.bmp").string());
    EXPECT_EQ(large.kind, NewPictureKind::LargeIcon);
    const PaintTarget small = IconPaintTarget(project, icons, SmallIcon);
    EXPECT_EQ(small.newPaths[Gray16Slot], (dir / "HelloSmall16.bmp").string());
    EXPECT_EQ(small.kind, NewPictureKind::SmallIcon);

    BitmapValues bitmap;
    bitmap.name = "Bitmap1025";
    // Blanks around the name are dropped, and an absolute path is kept as it is, not joined to the
    // project folder.
    bitmap.pictures = {"  /elsewhere/art.bmp ", "", "", ""};
    bitmap.transparency = "5";
    const PaintTarget form = BitmapPaintTarget(project, bitmap);
    EXPECT_EQ(form.paths[BlackWhiteSlot], "/elsewhere/art.bmp");
    EXPECT_EQ(form.newPaths[ColorSlot], (dir / "Bitmap1025_256.bmp").string());
    EXPECT_EQ(form.kind, NewPictureKind::FormBitmap);
    EXPECT_EQ(form.transparency, "5");
}

TEST_F(PaintSessionTest, OpensEverySlotThatNamesAPictureAndShowsTheOneAskedFor) {
    open();
    EXPECT_TRUE(messages.silent());
    EXPECT_EQ(session->slot(), ColorSlot);
    EXPECT_EQ(session->depth(), PaintDepth::Color);
    ASSERT_NE(session->editor(), nullptr);
    EXPECT_EQ(session->editor()->picture().at(0, 0), 125);
    EXPECT_TRUE(session->holdsPicture(BlackWhiteSlot));
    EXPECT_FALSE(session->holdsPicture(Gray4Slot));
    EXPECT_FALSE(session->modified());

    session->showSlot(Gray4Slot);
    // An empty slot has a depth but no editor, so callers must check editor() before they use it.
    EXPECT_EQ(session->editor(), nullptr);
    EXPECT_EQ(session->depth(), PaintDepth::Gray4);
    // One notice in all for the opening and the switch.
    EXPECT_EQ(host.replaced, 1);
}

// A file it cannot read is named once, and neither a new nor a derived picture may take its
// place: saving would overwrite what the user may still want.
TEST_F(PaintSessionTest, AFileThatCannotBeReadStaysClosed) {
    WriteFile(dir / "Hello4.bmp", "not a bitmap");
    icons.paths[Gray4Slot] = "Hello4.bmp";
    open();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].text.find((dir / "Hello4.bmp").string()), std::string::npos);
    EXPECT_FALSE(session->unreadable(Gray4Slot).empty());
    EXPECT_FALSE(session->canDerive(ColorSlot, Gray4Slot));
    // Of the three slots other than the source, the unreadable one is passed over, which leaves
    // black and white and sixteen grays.
    EXPECT_EQ(session->deriveAll(PaintDither::Nearest), 2);
    session->showSlot(Gray4Slot);
    EXPECT_FALSE(session->newPicture(session->newPictureSize()));
    // The unreadable slot does not make the save fail; the derived pictures are still written.
    EXPECT_TRUE(session->save());
    EXPECT_EQ(ReadFile(dir / "Hello4.bmp"), "not a bitmap");
}

TEST_F(PaintSessionTest, NewPicturesTakeTheSizeOfTheirKind) {
    struct Case {
        NewPictureKind kind;
        std::array<std::string, PaintDepthCount> paths;
        PaintSession::Size chosen;
        PaintSession::Size expected;
    };
    WriteFile(dir / "wide.bmp", WriteBmp(PaintPicture(40, 12, PaintDepth::BlackWhite)));
    // Icons take their fixed size whatever was chosen. A form bitmap takes the chosen one up to
    // 160, so 20 x 300 becomes 20 x 160.
    const Case cases[] = {
        {NewPictureKind::LargeIcon, {}, {5, 5}, {32, 32}},
        {NewPictureKind::SmallIcon, {}, {5, 5}, {15, 9}},
        {NewPictureKind::FormBitmap, {}, {20, 300}, {20, 160}},
        {NewPictureKind::FormBitmap, {(dir / "wide.bmp").string(), "", "", ""}, {40, 12}, {40, 12}},
    };
    for (const Case& c : cases) {
        PaintTarget target;
        target.kind = c.kind;
        target.paths = c.paths;
        target.newPaths = {"", (dir / "new4.bmp").string(), "", ""};
        PaintSession s(target, Gray4Slot, host);
        if (c.kind == NewPictureKind::FormBitmap) {
            // The size suggested for a form bitmap is that of a picture the set already has, here
            // 40 x 12 from wide.bmp, and 32 x 32 when there is none.
            const PaintSession::Size suggested =
                c.paths[0].empty() ? PaintSession::Size{32, 32} : PaintSession::Size{40, 12};
            EXPECT_EQ(s.newPictureSize(), suggested);
        }
        ASSERT_TRUE(s.newPicture(c.chosen));
        const PaintPicture& picture = s.editor()->picture();
        EXPECT_EQ((PaintSession::Size{picture.width(), picture.height()}), c.expected);
        EXPECT_EQ(picture.depth(), PaintDepth::Gray4);
        EXPECT_TRUE(s.isNew(Gray4Slot));
        EXPECT_TRUE(s.modified());
        // A second picture in the same slot would throw away the first, which has not been saved
        // yet.
        EXPECT_FALSE(s.newPicture(c.chosen)) << "a slot holds one picture";
    }
}

// The grays and black and white come from the colour picture; the slots without a file get
// new pictures, the one with a file an edit that undo takes back.
TEST_F(PaintSessionTest, DerivingFillsTheOtherSlots) {
    open();
    // The comma shows the slot before the picture is read. It must be a copy, since deriving
    // changes the picture in the editor.
    const PaintPicture blackWhite =
        (session->showSlot(BlackWhiteSlot), session->editor()->picture());
    session->showSlot(ColorSlot);
    EXPECT_EQ(session->deriveAll(PaintDither::Nearest), 3);
    for (std::size_t slot : {BlackWhiteSlot, Gray4Slot, Gray16Slot}) {
        session->showSlot(slot);
        ASSERT_NE(session->editor(), nullptr) << slot;
        // The expected picture is converted afresh from the same marked picture the fixture wrote,
        // to the depth of the slot now shown.
        EXPECT_EQ(session->editor()->picture(),
                  ConvertPicture(Marked(32, 32, PaintDepth::Color, 125), session->depth()))
            << slot;
        EXPECT_TRUE(session->modified(slot));
        EXPECT_EQ(session->isNew(slot), slot != BlackWhiteSlot);
    }
    session->showSlot(BlackWhiteSlot);
    // The derived picture went in as a single undo step. Taking it back also clears the modified
    // mark, because the slot again holds what its file holds.
    session->editor()->undo();
    EXPECT_EQ(session->editor()->picture(), blackWhite);
    EXPECT_FALSE(session->modified(BlackWhiteSlot));
    EXPECT_FALSE(session->modified(ColorSlot));

    // And back: a gray picture becomes the colour one with its grays kept exactly.
    session->showSlot(Gray16Slot);
    // Gray 7 of sixteen is 255 - 7 * 17 = 136 in each part. The check compares colours and not
    // indexes, since the same gray has another index in the colour palette.
    session->editor()->setForeground(7);
    session->editor()->press(3, 3);
    session->editor()->release(3, 3);
    ASSERT_TRUE(session->derive(Gray16Slot, ColorSlot, PaintDither::Nearest));
    session->showSlot(ColorSlot);
    EXPECT_EQ(session->editor()->picture().colourAt(3, 3), DepthColour(PaintDepth::Gray16, 7));
    EXPECT_FALSE(session->derive(ColorSlot, ColorSlot, PaintDither::Nearest)) << "not into itself";
}

TEST_F(PaintSessionTest, SavingWritesChangedPicturesAndCreatesNewFilesBesideTheProject) {
    open();
    const std::string blackWhiteBytes = ReadFile(dir / "Hello.bmp");
    // A press and a release make one finished stroke; with the tool and colour a session starts
    // with, it sets the pixel to black.
    session->editor()->press(5, 6);
    session->editor()->release(5, 6);
    session->showSlot(Gray16Slot);
    ASSERT_TRUE(session->newPicture(session->newPictureSize()));
    // Until the save a new picture exists in memory alone.
    EXPECT_FALSE(fs::exists(dir / "Hello16.bmp"));

    // The gray slot is the one shown now, yet the colour picture edited before must be written
    // too: a save covers the changed pictures of all slots.
    EXPECT_TRUE(session->save());
    EXPECT_TRUE(messages.silent());
    EXPECT_FALSE(session->modified());
    EXPECT_EQ(ReadFile(dir / "Hello.bmp"), blackWhiteBytes)
        << "an unchanged picture is not written";
    const std::optional<BmpReading> colour =
        ReadBmp(ReadFile(dir / "Hello256.bmp"), PaintDepth::Color);
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->picture.at(5, 6), BlackIndex(PaintDepth::Color));
    EXPECT_EQ(colour->picture.at(0, 0), 125);
    const std::optional<BmpReading> gray =
        ReadBmp(ReadFile(dir / "Hello16.bmp"), PaintDepth::Gray16);
    ASSERT_TRUE(gray);
    EXPECT_EQ(gray->picture, PaintPicture(32, 32, PaintDepth::Gray16));
    // The host hears of the created file alone, not of Hello256.bmp, which was overwritten under a
    // name the set already had.
    EXPECT_EQ(host.created, (std::vector<std::pair<std::size_t, std::string>>{
                                {Gray16Slot, (dir / "Hello16.bmp").string()}}));
    EXPECT_FALSE(session->isNew(Gray16Slot));
    EXPECT_EQ(session->path(Gray16Slot), (dir / "Hello16.bmp").string());

    // Saved once, the new file is an ordinary one: the next save overwrites it.
    session->editor()->press(1, 1);
    session->editor()->release(1, 1);
    EXPECT_TRUE(session->save());
    EXPECT_EQ(host.created.size(), 1u);
    EXPECT_EQ(ReadBmp(ReadFile(dir / "Hello16.bmp"), PaintDepth::Gray16)->picture.at(1, 1),
              BlackIndex(PaintDepth::Gray16));
}

// A file of the new picture's name that the set does not name is somebody's: it is kept and
// the picture stays unsaved.
TEST_F(PaintSessionTest, ANewPictureNeverReplacesAFileOfItsName) {
    WriteFile(dir / "Hello4.bmp", "someone's notes");
    // The set names no file for this slot, so the one on disk is not opened and the clash comes up
    // at the save.
    open(Gray4Slot);
    ASSERT_TRUE(session->newPicture(session->newPictureSize()));
    EXPECT_FALSE(session->save());
    EXPECT_EQ(messages.kinds(), std::vector<int>{MessageError});
    EXPECT_EQ(ReadFile(dir / "Hello4.bmp"), "someone's notes");
    // The picture still counts as modified after the failed save, so closing would ask about it.
    EXPECT_TRUE(session->modified(Gray4Slot));
    EXPECT_TRUE(host.created.empty());
}

TEST_F(PaintSessionTest, AFileAnotherProgramChangedIsOverwrittenOnlyWhenTheUserSaysSo) {
    const std::string theirs = WriteBmp(Marked(32, 32, PaintDepth::Color, 200));
    // Yes must come last: the checks after the loop go on with the session of that round, whose
    // save went through.
    for (int answer : {ResultNo, ResultYes}) {
        WriteFile(dir / "Hello256.bmp", WriteBmp(Marked(32, 32, PaintDepth::Color, 125)));
        open();
        // The change has to come after open(), because the session compares the file with the
        // state it found when it read it.
        touchFromOutside("Hello256.bmp", theirs);
        session->editor()->press(9, 9);
        session->editor()->release(9, 9);
        messages.messages.clear();
        messages.answers = {answer};

        EXPECT_EQ(session->save(), answer == ResultYes);
        ASSERT_EQ(messages.kinds(), std::vector<int>{MessageYesNo});
        EXPECT_NE(messages.messages[0].text.find("Hello256.bmp"), std::string::npos);
        const PaintPicture onDisk =
            ReadBmp(ReadFile(dir / "Hello256.bmp"), PaintDepth::Color)->picture;
        // Our picture has 125 in this corner and theirs has 200, so one pixel tells whose file is
        // on disk.
        EXPECT_EQ(onDisk.at(0, 0), answer == ResultYes ? 125 : 200);
        EXPECT_EQ(session->modified(), answer == ResultNo);
    }
    // Saved by us, the file is ours again: the next save asks nothing.
    messages.messages.clear();
    session->editor()->press(2, 2);
    session->editor()->release(2, 2);
    EXPECT_TRUE(session->save());
    EXPECT_TRUE(messages.silent());
}

TEST_F(PaintSessionTest, ClosingAsksOnlyAboutChanges) {
    struct Case {
        int answer;
        bool closes;
        bool written;
    };
    const Case cases[] = {
        {ResultYes, true, true}, {ResultNo, true, false}, {ResultCancel, false, false}};
    for (const Case& c : cases) {
        const std::string original = WriteBmp(Marked(32, 32, PaintDepth::Color, 125));
        // The Yes round changes the file, so each round writes the original back before it opens.
        WriteFile(dir / "Hello256.bmp", original);
        open();
        messages.messages.clear();
        EXPECT_TRUE(session->closeQuery());
        EXPECT_TRUE(messages.silent()) << "nothing changed, nothing asked";

        session->editor()->press(4, 4);
        session->editor()->release(4, 4);
        messages.answers = {c.answer};
        // Yes saves and closes, No closes and leaves the file alone, Cancel keeps the session open
        // and writes nothing.
        EXPECT_EQ(session->closeQuery(), c.closes) << c.answer;
        EXPECT_EQ(messages.kinds(), std::vector<int>{MessageYesNoCancel});
        EXPECT_EQ(ReadFile(dir / "Hello256.bmp") != original, c.written) << c.answer;
    }
}

TEST_F(PaintSessionTest, TheToolIsTheSameInEverySlotAndASelectionStaysBehind) {
    open();
    session->setTool(PaintTool::Select);
    session->editor()->selectAll();
    session->showSlot(BlackWhiteSlot);
    EXPECT_EQ(session->editor()->tool(), PaintTool::Select);
    session->showSlot(ColorSlot);
    // The selection was made in this slot; switching away ended it, so coming back does not bring
    // it back.
    EXPECT_FALSE(session->editor()->selection());
    session->showSlot(Gray4Slot);
    ASSERT_TRUE(session->newPicture(session->newPictureSize()));
    // The editor made for a new picture starts with the session's tool, not with a default of its
    // own.
    EXPECT_EQ(session->editor()->tool(), PaintTool::Select);

    // A paste chooses Select in its own editor; the others follow when shown.
    session->setTool(PaintTool::Pencil);
    PaintClipboard clipboard;
    clipboard.put(PaintPicture(2, 2, PaintDepth::Gray4));
    ASSERT_TRUE(session->editor()->paste(clipboard));
    // The paste changed the tool inside the editor, without setTool, and the session must take
    // that over or the next slot shown would get the Pencil.
    EXPECT_EQ(session->tool(), PaintTool::Select);
    session->showSlot(ColorSlot);
    EXPECT_EQ(session->editor()->tool(), PaintTool::Select);
}

TEST_F(PaintSessionTest, OnlyTheShownSlotsPixelsReachTheWindow) {
    open();
    session->showSlot(BlackWhiteSlot);
    host.changed.clear();
    // Black and white is shown while the colour slot changes. Passing that area on would make the
    // window redraw pixels of a picture it does not show.
    session->derive(BlackWhiteSlot, ColorSlot, PaintDither::Nearest);
    EXPECT_TRUE(host.changed.empty());
    session->editor()->press(1, 2);
    // The press alone reports the pixel, before the release. Right and bottom are exclusive, so 1,
    // 2, 2, 3 is the single pixel at 1, 2.
    EXPECT_EQ(host.changed, (std::vector<Rect>{{1, 2, 2, 3}}));
}

TEST_F(PaintSessionTest, TheTransparencyMarksTheShownDepthsColour) {
    struct Case {
        const char* transparency;
        std::size_t slot;
        std::optional<int> expected;
    };
    // A lone 5 and the colour 255 0 255 name the same entry of the colour palette. In black and
    // white a 5 is past the two colours, so nothing is marked there.
    const Case cases[] = {
        {"(None)", ColorSlot, std::nullopt},
        {"5", ColorSlot, 5},
        {"255 0 255", ColorSlot, 5},
        {"5", BlackWhiteSlot, TransparentIndex(ReadTransparency("5"), PaintDepth::BlackWhite)},
    };
    for (const Case& c : cases) {
        // The text reaches the session through the target, so it has to be set before open()
        // builds one.
        icons.transparency = c.transparency;
        open(c.slot);
        EXPECT_EQ(session->transparentIndex(), c.expected) << c.transparency;
    }
}

} // namespace
} // namespace quillane
