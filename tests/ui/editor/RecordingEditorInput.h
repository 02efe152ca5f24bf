#pragma once

#include "core/editor/TextModel.h"
#include "ui/editor/EditorInput.h"

#include <functional>
#include <string>
#include <vector>

namespace quillane::ui::test {

// The names are indexed by the enum value, so they must stay in the order of EditorInputKey and
// cover it fully; a key beyond the list would read past its end.
inline const char* KeyName(EditorInputKey key) {
    static const char* const names[] = {"Left",      "Right",  "Up",       "Down",   "Home",
                                        "End",       "PageUp", "PageDown", "Insert", "Delete",
                                        "BackSpace", "Tab",    "Enter",    "Escape", "Letter"};
    return names[static_cast<int>(key)];
}

// Each name brings its own leading space, and the order is fixed: Ctrl and Shift together give "
// shift ctrl", no modifiers an empty text.
inline std::string ModifierText(EditorInputModifiers modifiers) {
    return std::string(modifiers.shift ? " shift" : "") + (modifiers.ctrl ? " ctrl" : "") +
           (modifiers.alt ? " alt" : "");
}

// Writes down every call as a line of text; letters are handled only when `lettersHandled`.
struct RecordingEditorInput : EditorInput {
    std::vector<std::string> calls;
    bool lettersHandled = false;
    bool escapeHandled = true;
    // May be empty; otherwise it runs after the scroll was written down.
    std::function<void(TextModel&)> onScroll;

    bool keyDown(TextModel&, EditorInputKey key, EditorInputModifiers modifiers,
                 char letter) override {
        std::string call = std::string("key ") + KeyName(key) + ModifierText(modifiers);
        if (key == EditorInputKey::Letter) {
            call += std::string(" ") + letter;
        }
        calls.push_back(call);
        if (key == EditorInputKey::Letter) {
            return lettersHandled;
        }
        // Keys other than letters count as handled, except Escape when escapeHandled is off.
        return key != EditorInputKey::Escape || escapeHandled;
    }
    void charTyped(TextModel&, unsigned char character) override {
        // The character is written as its number, so 'a' becomes "char 97" and bytes above 127
        // stay readable.
        calls.push_back("char " + std::to_string(character));
    }
    void mouseDown(TextModel&, int column, int row, EditorInputModifiers modifiers,
                   bool doubleClick) override {
        calls.push_back("down " + std::to_string(column) + " " + std::to_string(row) +
                        ModifierText(modifiers) + (doubleClick ? " double" : ""));
    }
    void mouseMove(TextModel&, int column, int row, bool leftButtonDown) override {
        calls.push_back("move " + std::to_string(column) + " " + std::to_string(row) +
                        (leftButtonDown ? " left" : ""));
    }
    void mouseUp(TextModel&) override { calls.push_back("up"); }
    void wheel(TextModel&, int delta) override {
        calls.push_back("wheel " + std::to_string(delta));
    }
    void scroll(TextModel& model, bool vertical, EditorScrollAction action, int position) override {
        // Indexed by the action's enum value, with the same need to keep the order of
        // EditorScrollAction.
        static const char* const names[] = {"LineUp", "LineDown", "PageUp", "PageDown",
                                            "Track",  "Top",      "Bottom"};
        calls.push_back(std::string("scroll ") + (vertical ? "v " : "h ") +
                        names[static_cast<int>(action)] + " " + std::to_string(position));
        if (onScroll) {
            onScroll(model);
        }
    }
};

} // namespace quillane::ui::test
