#pragma once

#include "core/editor/EditorClipboard.h"
#include "core/editor/TextStorage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillane {

struct EditorSettings;

// What a command left to repaint.
struct EditorDirty {
    bool allLines = false;
    bool caretLine = false;
    bool horzBar = false;
    bool vertBar = false;
    bool gutter = false;

    bool operator==(const EditorDirty&) const = default;
};

enum class UndoKind { None, Inserted, Deleted };

// The caret moves of the keys.
enum class CaretMove { Left, Right, Up, Down, PageUp, PageDown, Home, End };

struct UndoRecord {
    UndoKind kind = UndoKind::None;
    std::size_t position = 0;
    std::string text;
    int caretColumn = 0;
    int caretRow = 0;
    int horzOffset = 0;
    int topLine = 0;
};

struct ScrollRange {
    int maximum = 0;
    int page = 0;
    int position = 0;
};

struct WordRange {
    std::string word;
    std::size_t start = 0;
    std::size_t end = 0;
};

// The text of one source editor with its caret, view, selection, undo record and marks.
// Offsets count the characters of the text, whose lines end in a single LF; columns are
// display columns, a tab reaching the next tab stop. The view is `visibleColumns` by
// `visibleLines` cells; the caret is on line topLine() + caretRow() at column
// horzOffset() + caretColumn().
class TextModel {
public:
    static constexpr int MarkSlots = 100;
    static constexpr std::size_t SelectedTextLimit = 1998;

    TextModel();

    void SetViewSize(int visibleColumns, int visibleLines);
    void ApplySettings(const EditorSettings& settings);

    bool LoadFromFile(const std::string& path);
    bool SaveToFile(const std::string& path) const;
    void ClearText();
    // Replaces the text as loading does, without a file.
    void SetText(std::string_view fileBytes);

    void CopyToClipboard(EditorClipboard& clipboard) const;
    void PasteFromClipboard(EditorClipboard& clipboard);
    bool DeleteSelection();
    bool ReplaceSelection(std::string_view text);
    void SelectAll();
    void ClearSelection();
    std::string SelectedText() const;
    void Undo();

    // Types one character at the caret, in insert or overwrite mode; codes below 32 type
    // nothing (Tab and Enter are commands of their own).
    void TypeChar(char c);
    // Splits the line at the caret; with auto indent the new line takes the indentation of
    // the line split. In overwrite mode only moves to the start of the next line.
    void Enter();
    // Deletes before the caret: the selection, a line break (joining the line to the one
    // above) or, with unindent, back to the indentation of the line above. In virtual space
    // only the caret moves.
    void BackSpace();
    // Moves the caret to a line and column, scrolling as little as shows it.
    void MoveCaret(int line, int column);
    void SetSelection(std::size_t anchor, std::size_t end);

    // A caret move of the keys; `ctrl` asks for its Ctrl form (a word move, scrolling under
    // the caret, the ends of the window or of the text). The selection is left as it is.
    void Move(CaretMove move, bool ctrl);
    // The Tab key: spaces up to the next tab stop in insert mode, in overwrite mode only the
    // caret moves.
    void Tab();
    // The Delete key without a selection: the character at the caret, or at the line end the
    // next line joined.
    void DeleteForward();
    // Ctrl+T: the rest of the word and its spaces, a run of spaces or one character; at the
    // line end the next line joined.
    void DeleteWord();
    // Ctrl+N: an empty line at the caret's row, the caret line moving down.
    void InsertLine();
    // Ctrl+Y: the caret line goes; the last line only loses its characters.
    void DeleteLine();
    void ToggleInsertMode();
    // The horizontal scroll position, kept within the columns the text reaches; the caret
    // keeps its place in the window.
    void ScrollHorizontally(int offset);

    // Mouse buttons in view cells: column and row in the window, column -1 in the gutter, a
    // row below the window (row >= visibleLines) or above it (row < 0) while dragging.
    void MouseDown(int column, int row, bool shift, bool ctrl, bool doubleClick);
    void MouseMove(int column, int row, bool leftButtonDown);
    void MouseUp(int column, int row, bool shift, bool ctrl);
    // The release where the pointer was last seen, with the keys held at the press.
    void MouseUp();

    bool FindText(std::string_view text, bool matchCase, bool wholeWord);
    WordRange WordAtCaret() const;
    std::string FileNameAtCaret() const;

    void GotoLine(int line);
    void ShowLineAtTop(int line);
    void SetTopLine(int line);

    void ToggleBookmark(int line);
    void ToggleBookmark() { ToggleBookmark(caretLine()); }
    void NextBookmark();
    void PreviousBookmark();
    void ClearBookmarks();
    void ToggleBreakpoint(int line);
    bool HasBookmark(int line) const { return FindMark(0, line) >= 0; }
    bool HasBreakpoint(int line) const { return FindMark(MarkSlots, line) >= 0; }

    // The columns of the spaces and tabs before a line's first other character.
    int Indentation(int line) const;

    ScrollRange HorizontalRange() const;
    ScrollRange VerticalRange() const;
    // The greatest column the caret and the horizontal scroll reach: 1024, or the width of
    // the longest line the text had when it was loaded or since.
    int ColumnLimit() const;

    EditorDirty TakeDirty();

    const TextStorage& storage() const { return text_; }
    // The colouring's state of each line, kept with the lines (see TextStorage).
    void setLineState(int line, std::uint8_t state) {
        text_.setLineState(static_cast<std::size_t>(line), state);
    }
    void markStatesFresh(int upToLine) {
        text_.markStatesFresh(static_cast<std::size_t>(upToLine));
    }
    int lineCount() const { return static_cast<int>(text_.lineCount()); }
    std::string lineText(int line) const { return text_.line(static_cast<std::size_t>(line)); }
    int lineColumns(int line) const;
    int topLine() const { return topLine_; }
    int horzOffset() const { return horzOffset_; }
    int caretRow() const { return caretRow_; }
    int caretColumn() const { return caretColumn_; }
    int caretLine() const { return topLine_ + caretRow_; }
    int caretTextColumn() const { return horzOffset_ + caretColumn_; }
    // The caret's offset, clamped to the end of its line.
    std::size_t caretOffset() const;
    int visibleColumns() const { return visibleColumns_; }
    int visibleLines() const { return visibleLines_; }
    bool hasSelection() const { return hasSelection_; }
    std::size_t selectionAnchor() const { return anchor_; }
    std::size_t selectionEnd() const { return selectionEnd_; }
    const UndoRecord& undoRecord() const { return undo_; }
    bool modified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }
    bool insertMode() const { return insertMode_; }
    void setInsertMode(bool insert) { insertMode_ = insert; }
    bool autoIndent() const { return autoIndent_; }
    bool unindents() const { return unindents_; }
    bool unixStyle() const { return unixStyle_; }
    int tabSize() const { return tabSize_; }
    bool debugGutter() const { return debugGutter_; }
    void setDebugGutter(bool on);
    int errorLine() const { return errorLine_; }
    void setErrorLine(int lineplusOne);
    int traceLine() const { return traceLine_; }
    void setTraceLine(int lineplusOne);
    const std::string& fileName() const { return fileName_; }
    const std::string& filePath() const { return filePath_; }
    bool isNewText() const { return newText_; }

    // Primitives every change of the text goes through; each keeps the undo record first.
    void InsertText(std::size_t offset, std::string_view text);
    void DeleteText(std::size_t offset, std::size_t count);
    // Marks follow lines: every bookmark on a line after `line` moves by `delta` lines.
    void ShiftBookmarks(int line, int delta);

private:
    void ResetView();
    void ApplyViewRule();
    void SetHorzOffset(int offset);
    void KeepCaretOnText();
    void NoteLineWidth(int line);
    std::size_t OffsetAt(int line, int column) const;
    int ColumnOf(std::size_t offset) const;
    int FindMark(int base, int line) const;
    void ToggleMark(int base, int line);
    void ClearBookmarksIn(int first, int count);
    void ShowBookmark(bool next);
    void Changed(std::string_view text);
    void ScrollTo(int top);
    void SetCaretTextColumn(int column);
    void MoveByCharacter(bool right);
    void MoveEnd();
    void MoveWordLeft();
    void MoveWordRight();
    void MoveLineUp(bool ctrl);
    void MoveLineDown(bool ctrl);
    void MovePage(bool down, bool ctrl);
    void JoinNextLine();
    void CaretToPoint(int column, int row);

    TextStorage text_;
    int visibleColumns_ = 80;
    int visibleLines_ = 25;
    int topLine_ = 0;
    int horzOffset_ = 0;
    int caretColumn_ = 0;
    int caretRow_ = 0;
    std::size_t anchor_ = 0;
    std::size_t selectionEnd_ = 0;
    bool hasSelection_ = false;
    std::array<int, 2 * MarkSlots> marks_{};
    UndoRecord undo_;
    bool insertMode_ = true;
    bool autoIndent_ = true;
    bool unindents_ = true;
    bool unixStyle_ = true;
    int tabSize_ = 4;
    bool modified_ = false;
    int errorLine_ = 0;
    int traceLine_ = 0;
    int longestLine_ = 0;
    std::string fileName_ = "...";
    std::string filePath_ = "...";
    bool newText_ = true;
    bool debugGutter_ = false;
    // The pointer between a press and its release.
    bool pressed_ = false;
    bool doubleClickGuard_ = false;
    int pressedGutterLine_ = -1;
    bool pressShift_ = false;
    bool pressCtrl_ = false;
    int pointerColumn_ = 0;
    int pointerRow_ = 0;
    int dragRow_ = 0;
    EditorDirty dirty_;
};

} // namespace quillane
