#pragma once

#include "core/editor/EditorClipboard.h"
#include "core/editor/TextModel.h"

namespace quillane {

struct EditorModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    bool operator==(const EditorModifiers&) const = default;
};

// The keys of the key table, independent of any toolkit.
enum class EditorKey {
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    Delete,
    BackSpace,
    Tab,
    Enter,
    Escape,
    Letter
};

// A key press; `letter` is the upper-case ASCII letter for EditorKey::Letter (Ctrl+T, Ctrl+Y,
// ...). True when the key was a command of the table. Every press clears the error line.
// Insert alone toggles insert mode when pressed.
bool EditorKeyDown(TextModel& model, EditorClipboard& clipboard, EditorKey key,
                   EditorModifiers modifiers, char letter = 0);
// A typed character in the Palm character set (codes below 32 are not typed): the selection
// goes and the error line is cleared first.
void EditorCharTyped(TextModel& model, unsigned char character);
// Mouse positions are view cells: column and row relative to the visible text (left of the
// text, in the gutter, is column -1). While dragging, a row above the window (below 0) or
// below it (visibleLines or more) scrolls one line per move.
void EditorMouseDown(TextModel& model, int column, int row, EditorModifiers modifiers,
                     bool doubleClick);
void EditorMouseMove(TextModel& model, int column, int row, bool leftButtonDown);
// The release where the pointer was last seen, with the keys held at the press.
void EditorMouseUp(TextModel& model);
void EditorMouseUp(TextModel& model, int column, int row, EditorModifiers modifiers);
// One wheel notch is +120 (away from the user) or -120. Each notch scrolls three lines, or
// with Ctrl alone a page.
void EditorWheel(TextModel& model, int delta);
void EditorWheel(TextModel& model, int delta, EditorModifiers modifiers);
// Scroll bar actions; for the horizontal bar LineUp and PageUp go left, Top is the left edge
// and Bottom the right one. `position` is the thumb's for Track.
enum class ScrollAction { LineUp, LineDown, PageUp, PageDown, Track, Top, Bottom };
void EditorScroll(TextModel& model, bool vertical, ScrollAction action, int position = 0);

} // namespace quillane
