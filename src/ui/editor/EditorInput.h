#pragma once

namespace quillane {
class TextModel;
}

namespace quillane::ui {

struct EditorInputModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    bool operator==(const EditorInputModifiers&) const = default;
};

// The keys the editor handles itself; Letter is A to Z, given as the upper-case letter.
enum class EditorInputKey {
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

enum class EditorScrollAction { LineUp, LineDown, PageUp, PageDown, Track, Top, Bottom };

// What the editor widget makes of the keyboard, the mouse, the wheel and its scroll bars,
// carried out on its text model. Points are view cells: column and row from the top-left
// cell of the text area, column -1 for the gutter.
class EditorInput {
public:
    virtual ~EditorInput() = default;
    // True when the key was handled; an unhandled key goes on to the window.
    virtual bool keyDown(TextModel& model, EditorInputKey key, EditorInputModifiers modifiers,
                         char letter) = 0;
    // One character in the Palm character set.
    virtual void charTyped(TextModel& model, unsigned char character) = 0;
    virtual void mouseDown(TextModel& model, int column, int row, EditorInputModifiers modifiers,
                           bool doubleClick) = 0;
    virtual void mouseMove(TextModel& model, int column, int row, bool leftButtonDown) = 0;
    virtual void mouseUp(TextModel& model) = 0;
    // 120 per notch, positive away from the user.
    virtual void wheel(TextModel& model, int delta) = 0;
    virtual void scroll(TextModel& model, bool vertical, EditorScrollAction action,
                        int position) = 0;
};

} // namespace quillane::ui
