/*
 * The tests run one editor command at a time on a TextModel and check which parts of the window it
 * reports for redrawing. TakeDirty returns the flags and clears them, so a case discards what
 * setup left, runs its command and then reads twice. The last test edits the text directly and
 * checks that no selection outlives the characters it covered.
 */
#include "EditorTestText.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

TEST(Dirty, EachCommandNamesWhatItChanged) {
    struct Case {
        const char* name;
        std::function<void(TextModel&)> command;
        EditorDirty dirty;
    };
    // {allLines, caretLine, horzBar, vertBar, gutter}
    const Case cases[] = {
        {"type", [](TextModel& m) { m.TypeChar('q'); }, {false, true, false, false, false}},
        {"move within the window",
         [](TextModel& m) { m.MoveCaret(3, 5); },
         {false, true, false, false, false}},
        {"move right off the window",
         [](TextModel& m) { m.MoveCaret(0, 200); },
         {true, true, true, false, false}},
        {"move below the window",
         [](TextModel& m) { m.MoveCaret(45, 0); },
         {true, true, false, true, false}},
        {"bookmark", [](TextModel& m) { m.ToggleBookmark(2); }, {false, false, false, false, true}},
        {"enter", [](TextModel& m) { m.Enter(); }, {true, true, false, true, true}},
        {"set top line", [](TextModel& m) { m.SetTopLine(9); }, {true, false, false, true, true}},
        {"select all", [](TextModel& m) { m.SelectAll(); }, {true, false, false, false, false}},
        {"clear no selection",
         [](TextModel& m) { m.ClearSelection(); },
         {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        std::string text;
        for (int i = 0; i < 50; ++i) {
            text += "some line\n";
        }
        TextModel model = ModelWith(text);
        // Flags still set from building the model would otherwise be counted as the command's own.
        model.TakeDirty();
        c.command(model);
        EXPECT_EQ(model.TakeDirty(), c.dirty) << c.name;
        EXPECT_EQ(model.TakeDirty(), EditorDirty{}) << c.name;
    }
}

TEST(Dirty, EditsAfterASelectionKeepItInsideTheText) {
    TextModel model = ModelWith("abcdef");
    model.SelectAll();
    // DeleteText takes a range and not the selection, yet the selection end at 6 must not remain,
    // as the text now has size 0.
    model.DeleteText(0, 6);
    EXPECT_LE(model.selectionEnd(), model.storage().size());
    EXPECT_FALSE(model.hasSelection());
    EXPECT_FALSE(model.DeleteSelection());
}

} // namespace
} // namespace quillane
