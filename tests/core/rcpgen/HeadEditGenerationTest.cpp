/*
 * Checks the path from the application header editor through the project tree to the generated
 * Program block. Each test edits through a HeadEditor, accepts the changes and then generates from
 * the same TestProject. Script and header are both compared, because a setting can appear in one,
 * in both or in neither.
 */
#include "core/rcpgen/GeneratedLines.h"
#include "core/resedit/HeadEditor.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

namespace quillane::test {
namespace {

// What the application header window writes is what the Program block is generated from.
TEST(HeadEditGenerationTest, EditsInTheHeaderWindowReachTheScriptAndTheHeader) {
    RecordingReporter reporter;
    TestProject test;
    {
        HeadEditor editor(test.project, test.program(), nullptr, {});
        // The surrounding spaces must be gone in the generated name.
        editor.setText(HeadText::IconName, " Hello ");
        editor.setText(HeadText::VersionName, "1.2");
        editor.setText(HeadText::CreatorId, "HeLo");
        // With this text as the ID, the script line carries the name alone and the header gets no
        // LauncherCategoryID define; the next test shows that define with 1000.
        editor.setText(HeadText::LauncherId, "Games");
        editor.setText(HeadText::LauncherName, "Games");
        editor.setTrapEnabled(true);
        editor.setText(HeadText::Trap, "367");
        editor.choosePicture(LargeIcon, 0, "/projects/Demo/Hello.bmp");
        // Pictures 1 and 2 stay unset and appear as empty strings in ICONFAMILY, which keeps this
        // one in fourth place.
        editor.choosePicture(LargeIcon, 3, "/art/Hello256.bmp");
        editor.setTransparency(LargeIcon, "255 0 255");
        editor.setColourTable(LargeIcon, true);
        editor.choosePicture(SmallIcon, 0, "/art/HelloSmall.bmp");
        // The small icon has only picture 0, and its expected line shows no transparency although
        // one is set here.
        editor.setTransparency(SmallIcon, "5");
        ASSERT_TRUE(editor.accept({test.project.directory, false}));
    }
    EXPECT_TRUE(reporter.silent());
    const GeneratedLines generated = Generate(test);
    EXPECT_EQ(
        Block(generated.script, "Program"),
        (Lines{
            "APPLICATIONICONNAME ID IconID \"Hello\"",
            "VERSION ID VersionID \"1.2\"",
            "APPLICATION ID ApplicationID \"HeLo\"",
            "LAUNCHERCATEGORY \"Games\"",
            "",
            "ICONFAMILY \"Hello.bmp\" \"\" \"\" \"Hello256.bmp\" COLORTABLE TRANSPARENT 255 0 255",
            "",
            "SMALLICON \"HelloSmall.bmp\"",
            "TRAP ID TrapID 367",
            "",
        }));
    EXPECT_EQ(Block(generated.header, "Program"),
              (Lines{"#define IconID 1001", "#define VersionID 1", "#define ApplicationID 1002",
                     "#define TrapID 1003", ""}));
}

TEST(HeadEditGenerationTest, TurningTheTrapOffDropsItsStatementAndDefine) {
    RecordingReporter reporter;
    TestProject test;
    // Switches the trap on directly in the tree, so the editor has something to turn off.
    test.program(11).setText("1");
    {
        HeadEditor editor(test.project, test.program(), nullptr, {});
        editor.setTrapEnabled(false);
        ASSERT_TRUE(editor.accept({test.project.directory, true}));
    }
    const GeneratedLines generated = Generate(test);
    const Lines script = Block(generated.script, "Program");
    EXPECT_EQ(std::count(script.begin(), script.end(), "TRAP ID TrapID 365"), 0);
    // The whole block is compared, so a leftover TrapID define would fail here.
    EXPECT_EQ(Block(generated.header, "Program"),
              (Lines{"#define IconID 1001", "#define VersionID 1", "#define ApplicationID 1002",
                     "#define LauncherCategoryID 1000", ""}));
}

} // namespace
} // namespace quillane::test
