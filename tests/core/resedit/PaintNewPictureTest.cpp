/*
 * Follows a new picture from its size and file names to its place in the project. NewPicture makes
 * the pixels, the name functions propose one file per depth, NewPicturePath puts a name in the
 * project folder and CreatePictureFile writes it. Then the path is entered through the editor that
 * is open on the node: the bitmap editor changes the node at once, the header editor waits for its
 * OK.
 */
#include "core/resedit/PaintNewPicture.h"

#include "core/designer/PainterTestSupport.h"
#include "core/resedit/BitmapEditor.h"
#include "core/resedit/BitmapTestSupport.h"
#include "core/resedit/CategoryTestSupport.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

namespace fs = std::filesystem;

TEST(PaintNewPictureTest, NewPicturesHaveTheSizesTheLauncherAndTheScreenTake) {
    struct Case {
        NewPictureKind kind;
        int width;
        int height;
        int expectedWidth;
        int expectedHeight;
    };
    // The icon kinds ignore the size passed in. A form bitmap keeps its size within 1 to 160 on
    // both sides, so 0 x 500 becomes 1 x 160.
    const Case cases[] = {
        {NewPictureKind::LargeIcon, 5, 5, 32, 32},
        {NewPictureKind::SmallIcon, 0, 0, 15, 9},
        {NewPictureKind::FormBitmap, 40, 12, 40, 12},
        {NewPictureKind::FormBitmap, 0, 500, 1, 160},
    };
    for (const Case& c : cases) {
        const PaintPicture picture = NewPicture(c.kind, PaintDepth::Gray4, c.width, c.height);
        EXPECT_EQ(picture.width(), c.expectedWidth);
        EXPECT_EQ(picture.height(), c.expectedHeight);
        EXPECT_EQ(picture.depth(), PaintDepth::Gray4);
        // Comparing whole pictures also covers the pixels: a new picture holds nothing but what
        // the constructor puts there.
        EXPECT_EQ(picture, PaintPicture(c.expectedWidth, c.expectedHeight, PaintDepth::Gray4));
    }
}

TEST(PaintNewPictureTest, NewFilesAreNamedAsTheStarterIcons) {
    EXPECT_EQ(NewIconFileNames("Hello", LargeIcon),
              (IconFiles{"Hello.bmp", "Hello4.bmp", "Hello16.bmp", "Hello256.bmp"}));
    EXPECT_EQ(
        NewIconFileNames("Hello", SmallIcon),
        (IconFiles{"HelloSmall.bmp", "HelloSmall4.bmp", "HelloSmall16.bmp", "HelloSmall256.bmp"}));
    EXPECT_EQ(NewBitmapFileNames("Logo"),
              (IconFiles{"Logo.bmp", "Logo4.bmp", "Logo16.bmp", "Logo256.bmp"}));
    // A name that ends in a digit gets an underscore before the depth. Without it, Bitmap1005 in
    // four grays and Bitmap10054 in black and white would both be called Bitmap10054.bmp.
    EXPECT_EQ(NewBitmapFileNames("Bitmap1005"),
              (IconFiles{"Bitmap1005_.bmp", "Bitmap1005_4.bmp", "Bitmap1005_16.bmp",
                         "Bitmap1005_256.bmp"}));
    // A name that would leave the project folder or hold blanks stays one plain file name.
    EXPECT_EQ(NewBitmapFileNames("../My Logo")[3], "___My_Logo256.bmp");
    // An empty name falls back to a fixed stem, since the bare suffix would leave a file called
    // ".bmp".
    EXPECT_EQ(NewBitmapFileNames("")[0], "Bitmap.bmp");
}

// A project in a temporary folder of its own, so the files of one test cannot meet those of
// another. The members are built before the constructor's body runs, so `dir` already exists when
// the project takes its paths from it.
class NewPictureFileTest : public ::testing::Test {
protected:
    NewPictureFileTest() {
        test::OpenEmptyProject(project);
        project.name = "Hello";
        project.directory = dir.path().string();
        project.path = (dir / "Hello.ppp").string();
    }

    test::TempDir dir;
    test::RecordingReporter messages;
    Project project;
};

TEST_F(NewPictureFileTest, ANewFileGoesBesideTheProjectAndNeverReplacesOne) {
    const std::string path = NewPicturePath(project, "Hello256.bmp");
    EXPECT_EQ(fs::path(path), dir / "Hello256.bmp");
    const PaintPicture picture = NewPicture(NewPictureKind::LargeIcon, PaintDepth::Color);
    PictureFile file;
    ASSERT_TRUE(CreatePictureFile(file, path, picture).written);
    EXPECT_EQ(file.path, path);
    EXPECT_EQ(test::ReadFile(path), WriteBmp(picture));
    // Creating the file must also note its state in `file`; otherwise the next save would take our
    // own writing for a change made by another program.
    EXPECT_FALSE(ChangedOnDisk(file));

    PictureFile other;
    // The second picture is 1 x 1, so an overwrite would show in the bytes. After the refusal
    // `other` has no path and does not pass for the owner of the file.
    const PictureSaving again =
        CreatePictureFile(other, path, PaintPicture(1, 1, PaintDepth::Color));
    EXPECT_FALSE(again.written);
    EXPECT_FALSE(again.error.empty());
    EXPECT_EQ(test::ReadFile(path), WriteBmp(picture));
    EXPECT_TRUE(other.path.empty());
}

TEST_F(NewPictureFileTest, ANewBitmapPictureIsEnteredInTheNodeAsItsWindowStoresNames) {
    ProjectNode& bitmap =
        test::AddBitmap(project.tree.section(SectionBitmaps), test::BitmapShape{});
    painter_test::BmpLoader loader;
    test::RecordingBitmapHost host;
    BitmapEditor editor(project, bitmap, loader, host);
    editor.open(1);
    const IconFiles names = NewBitmapFileNames(bitmap.text());
    const std::string path = NewPicturePath(project, names[2]);
    PictureFile file;
    ASSERT_TRUE(CreatePictureFile(file, path,
                                  NewPicture(NewPictureKind::FormBitmap, PaintDepth::Gray16, 8, 8))
                    .written);
    // The 2 must be the same slot as in `names[2]`: the name carries the 16 of that depth, and the
    // node's child and the holder's entry are found by the same index. The path passed in is a
    // full one, but the node gets the name relative to the project.
    EnterBitmapPicture(editor, 2, project, path);
    EXPECT_EQ(bitmap.child(BitmapPicturesChild).child(2).text(), "Bitmap1025_16.bmp");
    EXPECT_EQ(bitmap.child(BitmapPicturesChild).child(2).child(0).text(), "(None)")
        << "the transparency stays";
    EXPECT_EQ(editor.holder().pictures[2], "Bitmap1025_16.bmp");
    EXPECT_TRUE(project.resourcesChanged);
    // The whole entry counts as one change, so the host hears of it once.
    EXPECT_EQ(host.nodeChanges, 1);
}

TEST_F(NewPictureFileTest, ANewIconIsEnteredInTheHeaderWindowAndStoredAtOk) {
    ProjectNode& program = AddProgramNode(project, "Hello", IconFiles{}, IconFiles{});
    HeadEditor head(project, program, nullptr, PaintDisplay{});
    const std::string path = NewPicturePath(project, NewIconFileNames("Hello", SmallIcon)[3]);
    PictureFile file;
    ASSERT_TRUE(
        CreatePictureFile(file, path, NewPicture(NewPictureKind::SmallIcon, PaintDepth::Color))
            .written);
    EnterIconPicture(head, SmallIcon, 3, project, path);
    EXPECT_EQ(head.fields().icon(SmallIcon).paths[3], "HelloSmall256.bmp");
    // Up to here the new name stands in the editor's fields alone; the node follows when accept
    // runs.
    EXPECT_EQ(program.child(ProgramSmallIcons).child(3).text(), "") << "not before OK";
    HeadWriteOptions options;
    options.projectDirectory = project.directory;
    // With full paths off and the project folder given, the node stores the bare file name.
    options.fullPicturePath = false;
    EXPECT_TRUE(head.accept(options));
    EXPECT_EQ(program.child(ProgramSmallIcons).child(3).text(), "HelloSmall256.bmp");
    EXPECT_TRUE(messages.messages.empty()) << "a small icon of 15 x 9 is not warned about";
}

} // namespace
} // namespace quillane
