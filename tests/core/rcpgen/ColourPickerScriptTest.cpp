/*
 * Carries a colour from the picker through the header editor into the generated ICONFAMILY line.
 * The picker passes on only its text, the editor stores that text on accept, and the generator
 * turns it into one of two keywords: one number gives TRANSPARENTINDEX, three give TRANSPARENT.
 */
#include "core/rcpgen/GeneratedLines.h"
#include "core/resedit/ColourPicker.h"
#include "core/resedit/HeadEditor.h"
#include "support/RecordingReporter.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace quillane::test {
namespace {

// What the colour picker gives the header window is the transparency the script writes.
TEST(ColourPickerScriptTest, ThePickedColourIsTheIconFamilysTransparency) {
    struct Case {
        const char* opened;
        std::function<void(ColourPicker&)> choose;
        const char* written;
    };
    // Each row opens the picker with a stored text and acts on it as a user would. The last one
    // only changes the page: 200 100 50 turns into index 135 without a further choice.
    const Case cases[] = {
        {"(None)",
         [](ColourPicker& picker) {
             // The point is taken from the swatch's own rectangle, so the row does not depend on
             // where the palette places it.
             const Rect swatch = PaletteSwatch(226);
             picker.pickAt(swatch.left + 3, swatch.top + 3);
         },
         " TRANSPARENTINDEX 226"},
        {"5", [](ColourPicker& picker) { picker.typeValue("12"); }, " TRANSPARENTINDEX 12"},
        {"5",
         [](ColourPicker& picker) {
             picker.showPage(ColourPicker::Page::Rgb);
             picker.setComponents(255, 0, 128);
         },
         " TRANSPARENT 255 0 128"},
        {"200 100 50", [](ColourPicker& picker) { picker.showPage(ColourPicker::Page::Index); },
         " TRANSPARENTINDEX 135"},
    };
    for (const Case& c : cases) {
        RecordingReporter reporter;
        TestProject test;
        ColourPicker picker(c.opened);
        c.choose(picker);
        {
            HeadEditor editor(test.project, test.program(), nullptr, {});
            // Slots 0 and 3 are filled, so the family line has two empty names between them. Both
            // paths are written as bare file names.
            editor.choosePicture(LargeIcon, 0, "/projects/Demo/Hello.bmp");
            editor.choosePicture(LargeIcon, 3, "/art/Hello256.bmp");
            editor.setTransparency(LargeIcon, picker.valueText());
            // The script is generated from the project, so the editor has to accept first; if it
            // refuses, the comparison below has no meaning.
            ASSERT_TRUE(editor.accept({test.project.directory, false}));
        }
        const Lines script = Block(Generate(test).script, "Program");
        const std::string family =
            std::string("ICONFAMILY \"Hello.bmp\" \"\" \"\" \"Hello256.bmp\"") + c.written;
        // Compares the whole line, so a wrong keyword, number or file name gives a count of 0, and
        // a line written twice gives 2.
        EXPECT_EQ(std::count(script.begin(), script.end(), family), 1) << c.opened;
        EXPECT_TRUE(reporter.silent()) << c.opened;
    }
}

} // namespace
} // namespace quillane::test
