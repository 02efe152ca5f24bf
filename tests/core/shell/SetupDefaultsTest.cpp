/*
 * Presses each default button on settings edited throughout and compares the complete result, so
 * each button is held to its own group of values. The Gcc button gets a test of its own because it
 * differs from a fresh start.
 */
#include "core/shell/SetupDefaults.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// Every value a button may touch set away from its default, so a button that restores
// too much or too little shows.
Settings EditedSettings() {
    Settings settings;
    settings.compiler.pilrc = "-allowEditID";
    settings.compiler.gcc1 = "-O3";
    settings.compiler.gcc2 = "-O3";
    settings.compiler.gcc2e = "-lm";
    settings.compiler.gcc3 = "-x";
    settings.compiler.gcc4 = "-y";
    // No button resets this one, so it must stay true in every case.
    settings.compiler.prcTools22 = true;
    settings.pipe = {1, 2, 3};
    return settings;
}

TEST(SetupDefaults, EachButtonRestoresOnlyItsOwnValues) {
    struct Case {
        DefaultButton button;
        // Changes the expected copy the way the button should; a lambda without captures converts
        // to this plain function pointer.
        void (*expect)(Settings&);
    };
    const Case cases[] = {
        {DefaultButton::Pilrc, [](Settings& s) { s.compiler.pilrc = "-q"; }},
        {DefaultButton::Gcc,
         [](Settings& s) {
             s.compiler.gcc1 = "-O1";
             // Empty, not the "-O1" of a new Settings, so the expected values cannot be taken from
             // the defaults.
             s.compiler.gcc2 = "";
             s.compiler.gcc2e = "";
         }},
        {DefaultButton::ObjRes, [](Settings& s) { s.compiler.gcc3 = ""; }},
        {DefaultButton::BuildPrc, [](Settings& s) { s.compiler.gcc4 = ""; }},
        {DefaultButton::Pipe,
         [](Settings& s) {
             s.pipe = {40, 100, 150};
         }},
    };
    for (const Case& c : cases) {
        Settings pressed = EditedSettings();
        ApplyDefaultButton(c.button, pressed);
        // Starts from the same edited values as the pressed copy, so only the listed changes may
        // differ.
        Settings expected = EditedSettings();
        c.expect(expected);
        EXPECT_EQ(pressed, expected) << static_cast<int>(c.button);
    }
}

TEST(SetupDefaults, GccButtonLeavesPassTwoEmptyUnlikeAFreshStart) {
    Settings pressed;
    ApplyDefaultButton(DefaultButton::Gcc, pressed);
    EXPECT_EQ(pressed.compiler.gcc2, "");
    EXPECT_EQ(Settings{}.compiler.gcc2, "-O1");
}

} // namespace
} // namespace quillane
