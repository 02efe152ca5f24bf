/*
 * Runs a bitmap editor on nodes of a temporary project and compares what it shows, what it stores
 * and what it reports. Edits go in through the inspector, which finds a row by its caption and
 * answers Stored, Unchanged or Rejected, while viewing goes through refreshes, thumbnail clicks
 * and preview presses. Names in the nodes are relative to the project's directory, so a picture
 * file has to be written before the opening, edit or refresh that is expected to find it. The
 * project text taken beforehand is the measure for tests in which nothing may be written. The
 * layout functions are checked last, without an editor.
 */
#include "core/resedit/BitmapEditor.h"

#include "core/designer/PainterTestSupport.h"
#include "core/project/ProjectLines.h"
#include "core/resedit/BitmapLayout.h"
#include "core/resedit/BitmapTestSupport.h"
#include "core/resedit/CategoryTestSupport.h"
#include "support/Fifo.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "support/TestNames.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quillane::painter_test {
namespace {

namespace fs = std::filesystem;
using test::AddBitmap;
using test::BitmapShape;
using test::NodeLines;
using test::RecordingBitmapHost;
using test::SheetInspector;
using test::WriteBmp;

constexpr Colour Red = Rgb(255, 0, 0);
constexpr Colour Blue = Rgb(0, 0, 255);

class BitmapEditorTest : public ::testing::Test {
protected:
    BitmapEditorTest() {
        test::OpenEmptyProject(project);
        project.directory = dir.path().string();
        // Set before an editor opens, so it already holds when the sheet gets its element.
        // OtherEditsReachTheirChildren types the plain number 1300 in the ID row and expects
        // exactly that in the node.
        OptionsSettings typedIds;
        typedIds.resourceId = false;
        inspector.sheet.setOptions(typedIds);
    }

    // The member already points to the new editor when its open runs, so a message raised while
    // opening can call back into it. The assignment destroys the editor of an earlier call, which
    // leaves references returned by that call dangling. The inspector is attached first so that
    // opening can fill its sheet.
    BitmapEditor& open(ProjectNode& bitmap, int zoom = 2) {
        editor = std::make_unique<BitmapEditor>(project, bitmap, loader, host);
        editor->setInspector(&inspector);
        editor->open(zoom);
        return *editor;
    }
    ProjectNode& add(const BitmapShape& shape) {
        return AddBitmap(project.tree.section(SectionBitmaps), shape);
    }
    // Covers the whole tree and not just the bitmap, so comparing two of these texts also catches
    // a stray write to another node or section.
    std::string treeText() const { return WriteProjectText(project.tree); }

    test::TempDir dir;
    // The editor is not handed this reporter, yet its messages are expected here, so the reporter
    // has to exist before an editor opens.
    RecordingReporter messages;
    Project project;
    SheetInspector inspector{project};
    BmpLoader loader;
    RecordingBitmapHost host;
    // Declared last and so destroyed first, while the project, inspector, loader and host it was
    // given still exist.
    std::unique_ptr<BitmapEditor> editor;
};

// Opening, refreshing as every repaint does, choosing depths, zooming and closing write
// nothing and leave the project unmodified.
TEST_F(BitmapEditorTest, ViewingChangesNothing) {
    WriteBmp(dir / "bw.bmp", 20, 10, Red);
    fs::create_directories(dir / "art");
    WriteBmp(dir / "art" / "c.bmp", 40, 30, Blue);
    // Written back from the editor's values, the ID would lose its leading zero and the first name
    // its leading blank. The text comparison at the end therefore also catches a write of values
    // that merely seem equal.
    ProjectNode& bitmap = add({.id = "01025",
                               .pictures = {" bw.bmp", "", "", "art/c.bmp"},
                               .colorTable = "2",
                               .type = "4"});
    const std::string before = treeText();
    BitmapEditor& e = open(bitmap);
    EXPECT_EQ(inspector.sheet.elementKind(), ElementBitmap);
    // The cells show values and not the stored texts: ID 01025 reads as 1025, type 4 as Family and
    // colour table flag 2 as True. The first picture name keeps its blank here, although its file
    // is found without it.
    const std::vector<std::string> cells = {
        "Bitmap1025", "1025", "No Compress", "Family", " bw.bmp",
        "",           "",     "art/c.bmp",   "True",   "(None)"};
    ASSERT_EQ(inspector.sheet.rowCount(), cells.size());
    for (std::size_t row = 0; row < cells.size(); ++row)
        EXPECT_EQ(inspector.sheet.cellText(row), cells[row]) << inspector.sheet.caption(row);
    for (int i = 0; i < 5; ++i)
        e.refresh();
    for (int depth : {3, 1, 0})
        e.clickThumbnail(depth);
    // One step up and one down take the zoom from 2 to 3 and back, which is a matter of the view
    // and must not reach the node.
    e.pressPreview(true);
    e.pressPreview(false);
    e.close();
    EXPECT_FALSE(inspector.sheet.hasElement());
    // The editor is destroyed before the comparison so that a write made by its destructor would
    // show up too.
    editor.reset();
    EXPECT_EQ(treeText(), before);
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_FALSE(project.idsChanged);
    EXPECT_EQ(host.nodeChanges, 0);
    EXPECT_TRUE(messages.silent());
    // Two of the four pictures are named, so opening asks for two files, and the five refreshes
    // and three clicks after it add no further request.
    EXPECT_EQ(loader.requested.size(), 2u) << "unchanged files are read once";
}

// The sample project's bitmap, read from its file with its pictures beside it, views
// without a change and shows its four pictures.
TEST_F(BitmapEditorTest, SampleBitmapViewsWithoutAChange) {
    const fs::path hello = fs::path(QUILLANE_DATA_DIR).parent_path() / "examples" / "Hello";
    std::ifstream in(hello / "Hello.ppp", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The fixture has already filled the tree with an empty project, which has to go before the
    // sample's own lines are read in. The reader's result is false when it succeeds.
    project.tree.clear();
    ASSERT_FALSE(ReadProjectLines(SplitProjectLines(text.str()), project.tree));
    project.directory = hello.string();
    ProjectNode& bitmaps = project.tree.section(SectionBitmaps);
    ASSERT_GT(bitmaps.childCount(), 0u);
    const std::string before = treeText();
    BitmapEditor& e = open(bitmaps.child(0));
    for (int depth = 0; depth < 4; ++depth) {
        // This has to be an ASSERT, since the next line dereferences the picture and a missing one
        // would end the whole test program.
        ASSERT_NE(e.picture(depth), nullptr) << depth;
        EXPECT_EQ(e.picture(depth)->width(), 24);
        EXPECT_FALSE(e.stretched(depth));
        e.clickThumbnail(depth);
    }
    editor.reset();
    EXPECT_EQ(treeText(), before);
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_TRUE(messages.silent());
}

// A bitmap whose four names are empty is a normal state and not an error: the preview measures 0
// by 0, the loader is not asked at all and no message appears.
TEST_F(BitmapEditorTest, EmptyNamesShowNothingAndWriteNothing) {
    ProjectNode& bitmap = add({});
    const std::vector<std::string> before = NodeLines(bitmap);
    BitmapEditor& e = open(bitmap);
    for (int depth = 0; depth < 4; ++depth)
        EXPECT_EQ(e.picture(depth), nullptr);
    EXPECT_EQ(e.previewWidth(), 0);
    EXPECT_EQ(e.previewHeight(), 0);
    EXPECT_TRUE(loader.requested.empty());
    EXPECT_EQ(NodeLines(bitmap), before);
    EXPECT_TRUE(messages.silent());
}

// The preview is the selected picture times the zoom; buttons step the zoom within 1 to 10
// and the designers' zoom it starts from is kept within 1 to 3.
TEST_F(BitmapEditorTest, PreviewFollowsDepthAndZoom) {
    WriteBmp(dir / "c.bmp", 160, 160, Blue);
    WriteBmp(dir / "bw.bmp", 16, 8, Red);
    BitmapEditor& e = open(add({.pictures = {"bw.bmp", "", "", "c.bmp"}}), 3);
    // Depth 0 is selected at opening, so its 16 by 8 picture at zoom 3 gives 48 by 24. Depth 3
    // then gives 160 * 3 = 480, and one step up gives 160 * 4 = 640.
    EXPECT_EQ(e.selectedDepth(), 0);
    EXPECT_EQ(e.previewWidth(), 48);
    EXPECT_EQ(e.previewHeight(), 24);
    e.clickThumbnail(3);
    EXPECT_EQ(e.previewWidth(), 480);
    EXPECT_EQ(e.previewHeight(), 480);
    e.pressPreview(true);
    EXPECT_EQ(e.zoom(), 4);
    EXPECT_EQ(e.previewWidth(), 640);
    // Ten steps down from 4 and then twelve up from 1 both overshoot, so the zoom has to stop at
    // its limits and not wrap or go on.
    for (int i = 0; i < 10; ++i)
        e.pressPreview(false);
    EXPECT_EQ(e.zoom(), 1);
    for (int i = 0; i < 12; ++i)
        e.pressPreview(true);
    EXPECT_EQ(e.zoom(), 10);
    e.clickThumbnail(1);
    EXPECT_EQ(e.selectedDepth(), 1);
    EXPECT_EQ(e.previewWidth(), 0) << "no gray picture";
    // Depths run from 0 to 3, so 7 is ignored and the selection stays where the last valid click
    // put it.
    e.clickThumbnail(7);
    EXPECT_EQ(e.selectedDepth(), 1);

    // Each pass replaces the editor, so the reference e from above is dead here and the zoom is
    // read through the member. A designer zoom of 5 becomes 3, although the buttons could go up to
    // 10.
    for (const auto& [designer, zoom] : {std::pair{0, 1}, {2, 2}, {5, 3}}) {
        open(add({}), designer);
        EXPECT_EQ(editor->zoom(), zoom) << designer;
    }
}

// A picture larger than a thumbnail makes it stretch, and it stays stretched for a smaller
// picture given later; a small one shows at its size from the top left corner.
TEST_F(BitmapEditorTest, LargePicturesStretchTheirThumbnailForGood) {
    // At 33 pixels this picture is one wider than the 32 a thumbnail can show unscaled, so its
    // width alone makes it stretch.
    WriteBmp(dir / "wide.bmp", 33, 8, Red);
    WriteBmp(dir / "small.bmp", 20, 10, Blue);
    BitmapEditor& e = open(add({.pictures = {"small.bmp", "wide.bmp", "", ""}}));
    EXPECT_FALSE(e.stretched(0));
    EXPECT_TRUE(e.stretched(1));
    ASSERT_EQ(inspector.type("Picture Gray", "small.bmp"), CommitResult::Stored);
    EXPECT_EQ(e.picture(1)->width(), 20);
    EXPECT_TRUE(e.stretched(1));

    // Stretched, the whole 20 by 10 source fills the whole box. Unstretched, the target is as
    // large as the source, and a source of 40 by 50 is cut to its top left 32 by 32.
    const ThumbnailPlacement fill = PlaceThumbnail(1, 20, 10, true);
    EXPECT_EQ(fill.source, (Rect{0, 0, 20, 10}));
    EXPECT_EQ(fill.target, ThumbnailBox(1));
    const ThumbnailPlacement own = PlaceThumbnail(2, 20, 10, false);
    EXPECT_EQ(own.target, (Rect{ThumbnailBox(2).left, ThumbnailBox(2).top,
                                ThumbnailBox(2).left + 20, ThumbnailBox(2).top + 10}));
    EXPECT_EQ(PlaceThumbnail(0, 40, 50, false).source, (Rect{0, 0, 32, 32}));
}

// A picture given in the inspector shows in its thumbnail and reaches the node without
// its blanks; an emptied name empties the thumbnail, so it never shows a picture the
// resource no longer names.
TEST_F(BitmapEditorTest, PictureEditsShowAndAreStoredTrimmed) {
    WriteBmp(dir / "g.bmp", 12, 12, Red);
    ProjectNode& bitmap = add({});
    BitmapEditor& e = open(bitmap);
    // Opening may already have told the host about pictures, so the edit is judged by a rise from
    // this count and not by a fixed number.
    const int pictures = host.pictures;
    ASSERT_EQ(inspector.type("Picture Gray", "  g.bmp  "), CommitResult::Stored);
    EXPECT_EQ(bitmap.child(BitmapPicturesChild).child(1).text(), "g.bmp");
    EXPECT_EQ(inspector.cell("Picture Gray"), "g.bmp");
    ASSERT_NE(e.picture(1), nullptr);
    EXPECT_EQ(e.picture(1)->pixel(5, 5), Red);
    EXPECT_GT(host.pictures, pictures);
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_FALSE(project.idsChanged);
    EXPECT_EQ(host.nodeChanges, 1);

    // Selecting the edited depth ties the preview to it: 12 pixels at zoom 2 give 24, and emptying
    // the name has to bring that back to 0 without another click.
    e.clickThumbnail(1);
    EXPECT_EQ(e.previewWidth(), 24);
    ASSERT_EQ(inspector.type("Picture Gray", ""), CommitResult::Stored);
    EXPECT_EQ(e.picture(1), nullptr);
    EXPECT_EQ(e.previewWidth(), 0);
    EXPECT_EQ(bitmap.child(BitmapPicturesChild).child(1).text(), "");
    EXPECT_TRUE(messages.silent());
}

// Goes through the rows other than the pictures and checks the node as a whole, so a value landing
// in the wrong child fails. Force Compress is stored as 2, Color as 3 and True as 1. The
// transparency sits below the third picture and the colour table flag below the fourth. Six edits
// give six notices to the host.
TEST_F(BitmapEditorTest, OtherEditsReachTheirChildren) {
    ProjectNode& bitmap = add({});
    open(bitmap);
    ASSERT_EQ(inspector.type("Object Identifier", "Logo  "), CommitResult::Stored);
    EXPECT_EQ(bitmap.text(), "Logo");
    EXPECT_EQ(inspector.cell("Object Identifier"), "Logo");
    // Checked before the ID is typed, so it proves that a new name alone marks the identifiers as
    // changed.
    EXPECT_TRUE(project.idsChanged);
    ASSERT_EQ(inspector.type("ID", "1300"), CommitResult::Stored);
    ASSERT_EQ(inspector.type("Compress", "Force Compress"), CommitResult::Stored);
    ASSERT_EQ(inspector.type("Picture Type", "Color"), CommitResult::Stored);
    ASSERT_EQ(inspector.type("ColorTable", "True"), CommitResult::Stored);
    ASSERT_EQ(inspector.type("Transparent", " 255 0 0 "), CommitResult::Stored);
    EXPECT_EQ(NodeLines(bitmap),
              (std::vector<std::string>{"Logo", "\t1300", "\t2", "\t>>>", "\t\t", "\t\t", "\t\t",
                                        "\t\t\t255 0 0", "\t\t", "\t\t\t1", "\t3"}));
    EXPECT_EQ(host.nodeChanges, 6);
}

// One kind of unusable file: make puts it at the path it is given, and reason is a part of the
// text the message must contain.
struct RefusedCase {
    std::string name;
    std::function<void(const fs::path&)> make;
    std::string reason;
};

class RefusedPicture : public BitmapEditorTest,
                       public ::testing::WithParamInterface<RefusedCase> {};

// A file that is not a picture is refused with a message naming the row; nothing is stored
// or marked, and the cell keeps the text for correction.
TEST_P(RefusedPicture, IsNotStoredAndTheCellKeepsIt) {
    const RefusedCase& c = GetParam();
    c.make(dir / "bad.bmp");
    WriteBmp(dir / "good.bmp", 8, 8, Blue);
    // The row starts with a readable picture, so the test can tell a kept value from one that was
    // cleared by the refusal.
    ProjectNode& bitmap = add({.pictures = {"", "good.bmp", "", ""}});
    const std::string before = treeText();
    BitmapEditor& e = open(bitmap);
    EXPECT_EQ(inspector.type("Picture Gray", "bad.bmp"), CommitResult::Rejected);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].kind, MessageError);
    const std::string& text = messages.messages[0].text;
    EXPECT_NE(text.find("Picture Gray"), std::string::npos) << text;
    EXPECT_NE(text.find("bad.bmp"), std::string::npos) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    EXPECT_EQ(inspector.cell("Picture Gray"), "bad.bmp");
    // After a refusal the cell and the holder differ: the cell shows bad.bmp while the holder, the
    // thumbnail and the node stay with good.bmp.
    EXPECT_EQ(e.holder().pictures[1], "good.bmp");
    ASSERT_NE(e.picture(1), nullptr);
    EXPECT_EQ(e.picture(1)->pixel(0, 0), Blue);
    EXPECT_EQ(treeText(), before);
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_EQ(host.nodeChanges, 0);
    // Typed text is compared with the stored value and not with the refused text in the cell, so
    // going back to good.bmp counts as no change.
    EXPECT_EQ(inspector.type("Picture Gray", "good.bmp"), CommitResult::Unchanged);
}

// The first case creates nothing, so its path stays empty. The last file starts with the letters
// BM like a real bitmap, so a check of those two bytes alone would let it through.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedPicture,
    ::testing::Values(RefusedCase{"missing", [](const fs::path&) {}, "does not exist"},
                      RefusedCase{"folder", [](const fs::path& p) { fs::create_directories(p); },
                                  "a folder"},
                      RefusedCase{"text", [](const fs::path& p) { test::WriteFile(p, "BM no"); },
                                  "not in a picture format"}),
    test::CaseName);

// A named pipe is never opened, neither as a stored picture nor as a typed one: no loader
// could tell it is no picture without waiting for a writer.
TEST_F(BitmapEditorTest, NamedPipesAreNeverOpened) {
    test::WatchedFifo fifo(dir / "pipe.bmp");
    // Without a pipe the names would just be missing files, and the checks below would say nothing
    // about pipes.
    ASSERT_TRUE(fifo.created());
    BitmapEditor& e = open(add({.pictures = {"pipe.bmp", "", "", ""}}));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].text.find("Picture BW: pipe.bmp"), std::string::npos);
    EXPECT_EQ(inspector.type("Picture Color", "pipe.bmp"), CommitResult::Rejected);
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_NE(messages.messages[1].text.find("not a regular file"), std::string::npos);
    e.refresh();
    EXPECT_FALSE(fifo.wasOpened());
    // The loader was not even asked, so the kind of file is tested before a path is handed to it.
    // Leaving that to the loader would risk a wait without end.
    EXPECT_TRUE(loader.requested.empty());
}

// A picture that cannot be read is reported once for its set of files, however often the
// window repaints, also while the message itself is up; another set is reported again.
TEST_F(BitmapEditorTest, UnreadablePicturesAreReportedOncePerSetOfFiles) {
    WriteBmp(dir / "g.bmp", 8, 8, Red);
    WriteBmp(dir / "c.bmp", 8, 8, Blue);
    ProjectNode& bitmap = add({.pictures = {"gone.bmp", "g.bmp", "", "c.bmp"}});
    const std::string before = treeText();
    // Stands for a repaint while the message is up. The editor has to note the failed set before
    // it reports, or this nested refresh would report it again from within the message. The hook
    // does nothing as long as there is no editor.
    messages.whileAsking = [&] {
        if (editor)
            editor->refresh();
    };
    BitmapEditor& e = open(bitmap);
    for (int i = 0; i < 20; ++i)
        e.refresh();
    ASSERT_EQ(messages.messages.size(), 1u);
    const std::string& first = messages.messages[0].text;
    EXPECT_EQ(first.find("{Could not load or display bitmap}\n\n\t- Bitmap file does not exist or"
                         "\n\t- Bitmap file format is wrong or damaged\n\t- Bitmap must be in "
                         "current project directory"),
              0u)
        << first;
    EXPECT_NE(first.find("Picture BW: gone.bmp"), std::string::npos) << first;
    EXPECT_EQ(e.picture(0), nullptr);
    EXPECT_NE(e.picture(1), nullptr) << "the pictures after a failed one are read all the same";
    EXPECT_NE(e.picture(3), nullptr);

    // This edit changes the names but not the set of unreadable files, which is still gone.bmp
    // alone, so it gives no new message.
    ASSERT_EQ(inspector.type("Picture Color", ""), CommitResult::Stored);
    EXPECT_EQ(messages.messages.size(), 1u) << "the same unreadable files";

    // Now two files are unreadable, which is a different set. The first refresh reports it and the
    // second stays quiet.
    fs::remove(dir / "g.bmp");
    e.refresh();
    e.refresh();
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_NE(messages.messages[1].text.find("Picture Gray: g.bmp"), std::string::npos);
    EXPECT_EQ(e.picture(1), nullptr);

    // With both files readable the remembered set is empty again, so losing gone.bmp once more
    // counts as new and brings the third message.
    WriteBmp(dir / "gone.bmp", 4, 4, Red);
    WriteBmp(dir / "g.bmp", 6, 6, Red);
    e.refresh();
    EXPECT_NE(e.picture(0), nullptr);
    EXPECT_EQ(e.picture(1)->width(), 6);
    fs::remove(dir / "gone.bmp");
    e.refresh();
    EXPECT_EQ(messages.messages.size(), 3u) << "reported again after it was readable";
    messages.whileAsking = nullptr;
    // The emptied colour picture was the one edit. Loading, failing and reporting do not count as
    // changes of the node.
    EXPECT_EQ(host.nodeChanges, 1);
    EXPECT_NE(treeText(), before);
}

// A file replaced on disk shows its new content at the next refresh.
TEST_F(BitmapEditorTest, ChangedFilesAreReadAgain) {
    WriteBmp(dir / "bw.bmp", 8, 8, Red);
    BitmapEditor& e = open(add({.pictures = {"bw.bmp", "", "", ""}}));
    const int pictures = host.pictures;
    e.refresh();
    EXPECT_EQ(host.pictures, pictures);
    // The new file is wider as well as blue, and pixel 9, 0 exists only in the wider one, so old
    // content cannot pass the check below.
    WriteBmp(dir / "bw.bmp", 10, 8, Blue);
    e.refresh();
    EXPECT_EQ(host.pictures, pictures + 1);
    EXPECT_EQ(e.picture(0)->pixel(9, 0), Blue);
}

// A node shape with the parts of the message it must lead to. The texts are searched for, so the
// message may say more than they do.
struct BrokenCase {
    std::string name;
    BitmapShape shape;
    std::vector<std::string> named;
};

class BrokenBitmap : public BitmapEditorTest, public ::testing::WithParamInterface<BrokenCase> {};

// A broken node opens with defaults, names every unreadable part in one message and stays
// as it was until the user edits.
TEST_P(BrokenBitmap, OpensWithDefaultsAndOneMessage) {
    const BrokenCase& c = GetParam();
    ProjectNode& bitmap = add(c.shape);
    const std::string before = treeText();
    BitmapEditor& e = open(bitmap);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].kind, MessageWarning);
    const std::string& text = messages.messages[0].text;
    EXPECT_NE(text.find("Bitmap " + c.shape.name), std::string::npos) << text;
    for (const std::string& part : c.named)
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    // The sheet has its ten rows even for a node without children, so the user can fill in what is
    // missing.
    EXPECT_EQ(inspector.sheet.rowCount(), 10u);
    e.refresh();
    e.clickThumbnail(2);
    editor.reset();
    EXPECT_EQ(treeText(), before);
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_FALSE(project.idsChanged);
}

// An absent ID leaves the node without children at all, while an absent transparency or colour
// table flag only takes the child below its picture. Several faults in one node, such as the three
// of the second case, still have to share one message.
INSTANTIATE_TEST_SUITE_P(
    Nodes, BrokenBitmap,
    ::testing::Values(
        BrokenCase{"no children", {.id = std::nullopt}, {"the ID is missing", "pictures"}},
        BrokenCase{"numbers",
                   {.id = "a", .compression = "9", .type = "x"},
                   {"the ID \"a\"", "compression 9", "picture type \"x\""}},
        BrokenCase{"pictures",
                   {.marker = "", .pictures = {"", ""}},
                   {"marked \"\"", "gray 16 picture is missing", "colour picture is missing"}},
        BrokenCase{"picture children",
                   {.transparency = std::nullopt, .colorTable = "?"},
                   {"transparency", "colour table flag"}}),
    test::CaseName);

// An older node of three children opens without a message and keeps its form until its
// type is edited.
TEST_F(BitmapEditorTest, OlderNodeOpensQuietlyAndGainsItsTypeWhenEdited) {
    // Without a type the node ends after ID, compression and pictures. The sheet shows the default
    // type meanwhile, and only storing Gray adds the fourth child with the text 1.
    ProjectNode& bitmap = add({.type = std::nullopt});
    open(bitmap);
    EXPECT_TRUE(messages.silent());
    EXPECT_EQ(inspector.cell("Picture Type"), "Black & White");
    EXPECT_EQ(bitmap.childCount(), 3u);
    ASSERT_EQ(inspector.type("Picture Type", "Gray"), CommitResult::Stored);
    ASSERT_EQ(bitmap.childCount(), 4u);
    EXPECT_EQ(bitmap.child(BitmapTypeChild).text(), "1");
}

// Ties hit testing to drawing. The right and bottom edges are exclusive, so the last hit is one
// pixel inside them. The point just above a box belongs to no thumbnail, which keeps a click there
// from selecting a picture.
TEST(BitmapLayoutTest, ThumbnailsAreFoundWhereTheyAreDrawn) {
    for (int depth = 0; depth < 4; ++depth) {
        const Rect box = ThumbnailBox(depth);
        EXPECT_EQ(box.width(), ThumbnailSide);
        EXPECT_EQ(box.height(), ThumbnailSide);
        EXPECT_LE(DepthCaptionBox(depth).bottom, box.top);
        EXPECT_LE(box.right, BitmapStripWidth);
        EXPECT_LE(box.bottom, BitmapMinimumHeight);
        EXPECT_EQ(ThumbnailAt(box.left, box.top), depth);
        EXPECT_EQ(ThumbnailAt(box.right - 1, box.bottom - 1), depth);
        EXPECT_EQ(ThumbnailAt(box.right, box.top), std::nullopt);
        EXPECT_EQ(ThumbnailAt(box.left, box.top - 1), std::nullopt);
    }
    EXPECT_EQ(DepthLabel(0), "B&W");
    EXPECT_EQ(DepthLabel(3), "Color");
    // A requested height of 100 is raised to 260, while 400 is large enough and stays.
    EXPECT_EQ(BitmapWindowHeight(100), 260);
    EXPECT_EQ(BitmapWindowHeight(400), 400);
}

} // namespace
} // namespace quillane::painter_test
