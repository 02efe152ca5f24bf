/*
 * Types values into the inspector of an open bitmap editor and regenerates the script after each
 * group of edits. The steps build on each other: pictures and options set for the family are still
 * there when the type changes to a single colour picture, so their order matters. ASSERT is used
 * for the edits because a refused one would make the later scripts meaningless.
 */
#include "core/designer/PainterTestSupport.h"
#include "core/rcpgen/GeneratedLines.h"
#include "core/resedit/BitmapEditor.h"
#include "core/resedit/BitmapTestSupport.h"
#include "core/resedit/CategoryTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quillane::test {
namespace {

// The script after edits in the bitmap editor: the keyword follows the type, the family
// names all four pictures, and compression, colour table and transparency are written in
// PilRC 2.x mode only.
TEST(BitmapEditScriptTest, EditedBitmapGeneratesItsStatement) {
    TempDir dir;
    // The pictures are real files in the project directory, which lets the test enter them by bare
    // file name.
    for (const char* name : {"bw.bmp", "g16.bmp", "c.bmp"})
        WriteBmp(dir / name, 8, 8, Black);
    TestProject test;
    test.project.directory = dir.path().string();
    // The four file slots start empty and come out in this order in the family statement; the
    // second is not filled in this test and stays "".
    ProjectNode& bitmap = test.addBitmap({.name = "Logo", .id = "1200", .files = {"", "", "", ""}});
    SheetInspector inspector(test.project);
    painter_test::BmpLoader loader;
    RecordingBitmapHost host;
    BitmapEditor editor(test.project, bitmap, loader, host);
    editor.setInspector(&inspector);
    editor.open(1);
    // Even without a file the statement is written, with an empty name.
    EXPECT_EQ(Block(Generate(test).script, "Bitmaps"), (Lines{"BITMAP ID Logo \"\"", ""}));

    // The blanks typed around the file name and the identifier do not reach the script.
    ASSERT_EQ(inspector.type("Picture BW", " bw.bmp"), CommitResult::Stored);
    ASSERT_EQ(inspector.type("Object Identifier", "Picture "), CommitResult::Stored);
    GeneratedLines generated = Generate(test);
    EXPECT_EQ(Block(generated.script, "Bitmaps"), (Lines{"BITMAP ID Picture \"bw.bmp\"", ""}));
    EXPECT_EQ(Block(generated.header, "Bitmaps"), (Lines{"#define Picture 1200", ""}));

    ASSERT_EQ(inspector.type("Picture Gray16", "g16.bmp"), CommitResult::Stored);
    ASSERT_EQ(inspector.type("Picture Color", "c.bmp"), CommitResult::Stored);
    ASSERT_EQ(inspector.type("Picture Type", "Family"), CommitResult::Stored);
    ASSERT_EQ(inspector.type("Compress", "Compress"), CommitResult::Stored);
    ASSERT_EQ(inspector.type("ColorTable", "True"), CommitResult::Stored);
    ASSERT_EQ(inspector.type("Transparent", "10 20 30"), CommitResult::Stored);
    EXPECT_EQ(Block(Generate(test).script, "Bitmaps"),
              (Lines{"BITMAPFAMILY ID Picture \"bw.bmp\" \"\" \"g16.bmp\" \"c.bmp\" COMPRESS "
                     "COLORTABLE TRANSPARENT 10 20 30",
                     ""}));
    // The same project in PilRC 1.5 mode. The options remain stored and are just not written, as
    // the 2.x script further down shows by bringing two of them back.
    EXPECT_EQ(Block(Generate(test, false).script, "Bitmaps"),
              (Lines{"BITMAPFAMILY ID Picture \"bw.bmp\" \"\" \"g16.bmp\" \"c.bmp\"", ""}));

    // The single type takes over the picture of its own slot, c.bmp, and the other files drop out
    // of the statement.
    ASSERT_EQ(inspector.type("Picture Type", "Color"), CommitResult::Stored);
    // One number selects a palette index and changes the keyword to TRANSPARENTINDEX; the three
    // numbers before gave TRANSPARENT.
    ASSERT_EQ(inspector.type("Transparent", "7"), CommitResult::Stored);
    EXPECT_EQ(
        Block(Generate(test).script, "Bitmaps"),
        (Lines{"BITMAPCOLOR ID Picture \"c.bmp\" COMPRESS COLORTABLE TRANSPARENTINDEX 7", ""}));
}

} // namespace
} // namespace quillane::test
