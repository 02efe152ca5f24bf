/*
 * Translates keys, typed characters, mouse, wheel and scroll bar events into calls on a TextModel,
 * which holds all the state; nothing is kept here between events. A key press goes to
 * EditorKeyDown, whose result tells the caller whether the key was used, while printable
 * characters arrive separately through EditorCharTyped. Caret keys share one path, MoveKey, which
 * also keeps the selection. Wheel and vertical scrolling mostly reuse the model's caret moves, so
 * they act like keys rather than on the view alone.
 */
#include "core/editor/EditorCommands.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace quillane {

namespace {

// An empty result means the key is no caret key, and EditorKeyDown goes on to its own switch.
std::optional<CaretMove> MoveOf(EditorKey key) {
    switch (key) {
    case EditorKey::Left:
        return CaretMove::Left;
    case EditorKey::Right:
        return CaretMove::Right;
    case EditorKey::Up:
        return CaretMove::Up;
    case EditorKey::Down:
        return CaretMove::Down;
    case EditorKey::Home:
        return CaretMove::Home;
    case EditorKey::End:
        return CaretMove::End;
    case EditorKey::PageUp:
        return CaretMove::PageUp;
    case EditorKey::PageDown:
        return CaretMove::PageDown;
    default:
        return std::nullopt;
    }
}

// With Shift the selection runs from its anchor, or from where the caret stood, to the caret.
void MoveKey(TextModel& model, CaretMove move, EditorModifiers modifiers) {
    // The anchor must be read before Move changes the caret. With the caret at 10 and no
    // selection, Shift+Right selects 10 to 11; a second press finds anchor 10 again and extends to
    // 12.
    const std::size_t anchor = model.hasSelection() ? model.selectionAnchor() : model.caretOffset();
    model.Move(move, modifiers.ctrl);
    if (modifiers.shift) {
        model.SetSelection(anchor, model.caretOffset());
    } else {
        model.ClearSelection();
    }
}

// The letters are compared in upper case only, so the caller must pass 'Y' for Ctrl+Y whatever the
// Shift state.
bool LetterKey(TextModel& model, char letter) {
    switch (letter) {
    case 'N':
        model.InsertLine();
        return true;
    case 'T':
        model.DeleteWord();
        return true;
    case 'Y':
        model.DeleteLine();
        return true;
    default:
        return false;
    }
}

} // namespace

// Returns true when the key was used and false when the caller may give it another meaning.
bool EditorKeyDown(TextModel& model, EditorClipboard& clipboard, EditorKey key,
                   EditorModifiers modifiers, char letter) {
    // This runs before the key is examined, so the error line is reset even by a key that then
    // returns false.
    model.setErrorLine(0);
    if (const auto move = MoveOf(key)) {
        if (modifiers.alt) {
            return false;
        }
        MoveKey(model, *move, modifiers);
        return true;
    }
    // Shift is left out on purpose of this test: Shift+Delete, Shift+Tab and Shift+Enter still
    // count as plain.
    const bool plain = !modifiers.ctrl && !modifiers.alt;
    switch (key) {
    case EditorKey::BackSpace:
        if (modifiers.alt) {
            model.Undo();
        } else {
            model.BackSpace();
        }
        return true;
    case EditorKey::Escape:
        model.ClearSelection();
        return true;
    case EditorKey::Insert:
        // The order of the tests settles combinations: Shift wins, so Ctrl+Shift+Insert pastes,
        // and Ctrl+Alt+Insert copies. Alt alone is not used.
        if (modifiers.shift) {
            model.PasteFromClipboard(clipboard);
        } else if (modifiers.ctrl) {
            model.CopyToClipboard(clipboard);
        } else if (!modifiers.alt) {
            model.ToggleInsertMode();
        } else {
            return false;
        }
        return true;
    case EditorKey::Delete:
        if (!plain) {
            return false;
        }
        // Shift+Delete is a cut, so the copy has to come before the selection is deleted.
        if (modifiers.shift) {
            model.CopyToClipboard(clipboard);
        }
        // DeleteSelection reports whether it removed something; one press thus deletes either the
        // selection or the text after the caret, never both.
        if (!model.DeleteSelection()) {
            model.DeleteForward();
        }
        return true;
    case EditorKey::Tab:
    case EditorKey::Enter:
        if (!plain) {
            return false;
        }
        // The selection goes first, so that Tab or Enter replaces it.
        model.DeleteSelection();
        if (key == EditorKey::Tab) {
            model.Tab();
        } else {
            model.Enter();
        }
        return true;
    case EditorKey::Letter:
        return modifiers.ctrl && !modifiers.alt && LetterKey(model, letter);
    default:
        return false;
    }
}

void EditorCharTyped(TextModel& model, unsigned char character) {
    // Control codes come with Ctrl+letter commands; they must not take the selection away.
    if (character < 32) {
        return;
    }
    // Removed before typing, so the character takes the selection's place.
    model.DeleteSelection();
    model.setErrorLine(0);
    model.TypeChar(static_cast<char>(character));
}

void EditorMouseDown(TextModel& model, int column, int row, EditorModifiers modifiers,
                     bool doubleClick) {
    model.MouseDown(column, row, modifiers.shift, modifiers.ctrl, doubleClick);
}

void EditorMouseMove(TextModel& model, int column, int row, bool leftButtonDown) {
    model.MouseMove(column, row, leftButtonDown);
}

void EditorMouseUp(TextModel& model) {
    model.MouseUp();
}

void EditorMouseUp(TextModel& model, int column, int row, EditorModifiers modifiers) {
    model.MouseUp(column, row, modifiers.shift, modifiers.ctrl);
}

void EditorWheel(TextModel& model, int delta) {
    EditorWheel(model, delta, {});
}

// One notch is 120 units and moves three lines, or one page with Ctrl alone. A delta of -240 gives
// 2 notches and 6 moves down; a delta of 30 divides to 0 and is raised to 1 notch.
void EditorWheel(TextModel& model, int delta, EditorModifiers modifiers) {
    // Without this test the minimum of one notch would turn a delta of 0 into a move up.
    if (delta == 0) {
        return;
    }
    const bool towardsUser = delta < 0;
    const bool pages = modifiers.ctrl && !modifiers.shift && !modifiers.alt;
    // A fine-grained wheel reports parts of a notch; each report still moves.
    const int notches = std::max(std::abs(delta) / 120, 1);
    for (int notch = 0; notch < notches; ++notch) {
        if (pages) {
            model.Move(towardsUser ? CaretMove::PageDown : CaretMove::PageUp, false);
            continue;
        }
        for (int line = 0; line < 3; ++line) {
            // The flag true is the one MoveKey passes for Ctrl, so each step equals Ctrl+Up or
            // Ctrl+Down, except that the selection is not touched here.
            model.Move(towardsUser ? CaretMove::Down : CaretMove::Up, true);
        }
    }
}

// The horizontal bar sets a column offset directly, while the vertical one goes through caret
// moves, apart from Track, which sets the top line. The targets are not limited here: LineUp at
// offset 0 asks for -1.
void EditorScroll(TextModel& model, bool vertical, ScrollAction action, int position) {
    if (!vertical) {
        const int offset = model.horzOffset();
        const int page = model.visibleColumns();
        switch (action) {
        case ScrollAction::LineUp:
            model.ScrollHorizontally(offset - 1);
            break;
        case ScrollAction::LineDown:
            model.ScrollHorizontally(offset + 1);
            break;
        case ScrollAction::PageUp:
            model.ScrollHorizontally(offset - page);
            break;
        case ScrollAction::PageDown:
            model.ScrollHorizontally(offset + page);
            break;
        case ScrollAction::Track:
            model.ScrollHorizontally(position);
            break;
        case ScrollAction::Top:
            model.ScrollHorizontally(0);
            break;
        case ScrollAction::Bottom:
            // Puts the last column at the right edge: with a limit of 127 and 80 visible columns
            // the offset is 127 + 1 - 80 = 48, showing columns 48 to 127.
            model.ScrollHorizontally(model.ColumnLimit() + 1 - page);
            break;
        }
        return;
    }
    switch (action) {
    case ScrollAction::LineUp:
        model.Move(CaretMove::Up, true);
        break;
    case ScrollAction::LineDown:
        model.Move(CaretMove::Down, true);
        break;
    case ScrollAction::PageUp:
        model.Move(CaretMove::PageUp, false);
        break;
    case ScrollAction::PageDown:
        model.Move(CaretMove::PageDown, false);
        break;
    case ScrollAction::Track:
        model.SetTopLine(position);
        break;
    case ScrollAction::Top:
        // With the flag set, these are the moves of Ctrl+Home and, below, Ctrl+End.
        model.Move(CaretMove::Home, true);
        break;
    case ScrollAction::Bottom:
        model.Move(CaretMove::End, true);
        break;
    }
}

} // namespace quillane
