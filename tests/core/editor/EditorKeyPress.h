#pragma once

#include "EditorTestText.h"
#include "core/editor/EditorCommands.h"

#include <gtest/gtest.h>

namespace quillane {

inline constexpr EditorModifiers Plain{};
inline constexpr EditorModifiers Shift{true, false, false};
inline constexpr EditorModifiers Ctrl{false, true, false};
inline constexpr EditorModifiers ShiftCtrl{true, true, false};
inline constexpr EditorModifiers Alt{false, false, true};

// A key press with a clipboard of its own; true when the key was a command.
inline bool Press(TextModel& model, EditorKey key, EditorModifiers modifiers = Plain,
                  char letter = 0) {
    FakeClipboard clipboard;
    return EditorKeyDown(model, clipboard, key, modifiers, letter);
}

// The caret on row `row` of a window whose top line is `top`.
inline void Place(TextModel& model, int top, int row, int column) {
    model.SetTopLine(top);
    model.MoveCaret(top + row, column);
    ASSERT_EQ(model.topLine(), top);
    ASSERT_EQ(model.caretRow(), row);
}

} // namespace quillane
