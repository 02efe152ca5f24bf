/*
 * Checks which edited values TakeAtOnceValues copies into the running settings: the edit changes
 * more than may take effect, and comparing whole structs catches a value copied wrongly as well as
 * one missed.
 */
#include "core/shell/SetupAtOnce.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

TEST(SetupAtOnce, EditorParametersAndColourDisplayTakeEffectTheRestWaits) {
    Settings edited;
    edited.editor.fontName = "DejaVu Sans Mono";
    edited.editor.fontSize = 13;
    edited.editor.insertMode = false;
    edited.editor.autoIndent = false;
    edited.editor.unindents = false;
    edited.editor.unixStyle = false;
    edited.editor.tabSize = 8;
    edited.editor.elements[2] = {0x008000, true, true, 0x101010};
    edited.editor.colorDisable = true;
    edited.editor.findText = false;
    edited.display.isColor = false;
    edited.display.grid = false;
    edited.compiler.pilrc = "-allowEditID";

    Settings running;
    TakeAtOnceValues(running, edited);

    Settings expected;
    expected.editor = edited.editor;
    // These two belong to the editor group but keep the running values, unlike the rest of it.
    expected.editor.colorDisable = false;
    expected.editor.findText = true;
    expected.display.isColor = false;
    EXPECT_EQ(running, expected);
}

} // namespace
} // namespace quillane
