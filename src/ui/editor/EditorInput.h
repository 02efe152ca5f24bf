#pragma once

#include "core/editor/EditorCommands.h"

namespace quillane::ui {

// The core's own key, modifier and scroll vocabulary, under the names the widget uses.
using EditorInputModifiers = EditorModifiers;
using EditorInputKey = EditorKey;
using EditorScrollAction = ScrollAction;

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

// The editor's own commands, with the desktop's clipboard.
class CommandEditorInput : public EditorInput {
public:
    explicit CommandEditorInput(EditorClipboard& clipboard) : clipboard_(clipboard) {}

    bool keyDown(TextModel& model, EditorInputKey key, EditorInputModifiers modifiers,
                 char letter) override {
        return EditorKeyDown(model, clipboard_, key, modifiers, letter);
    }
    void charTyped(TextModel& model, unsigned char character) override {
        EditorCharTyped(model, character);
    }
    void mouseDown(TextModel& model, int column, int row, EditorInputModifiers modifiers,
                   bool doubleClick) override {
        EditorMouseDown(model, column, row, modifiers, doubleClick);
    }
    void mouseMove(TextModel& model, int column, int row, bool leftButtonDown) override {
        EditorMouseMove(model, column, row, leftButtonDown);
    }
    void mouseUp(TextModel& model) override { EditorMouseUp(model); }
    void wheel(TextModel& model, int delta) override { EditorWheel(model, delta); }
    void scroll(TextModel& model, bool vertical, EditorScrollAction action, int position) override {
        EditorScroll(model, vertical, action, position);
    }

private:
    EditorClipboard& clipboard_;
};

} // namespace quillane::ui
