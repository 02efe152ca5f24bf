#pragma once

#include "core/resedit/PaintClipboard.h"
#include "core/resedit/PaintConvert.h"
#include "core/resedit/PaintPicture.h"
#include "core/resedit/PaintUndo.h"

#include <cstdint>
#include <optional>

namespace quillane {

enum class PaintTool {
    Pencil,
    Eraser,
    Line,
    Rectangle,
    FilledRectangle,
    Ellipse,
    FloodFill,
    ColourPicker,
    Select,
};

// What the pixel editor asks of its window.
class PaintEditorHost {
public:
    virtual ~PaintEditorHost() = default;
    // Picture pixels inside `area` changed (or the selection over them): repaint them.
    virtual void pictureChanged(const Rect& area) = 0;
    // The picture has a new size: lay the view out again and repaint it all.
    virtual void pictureResized() = 0;
    // The tool, a colour, the selection or what undo and redo can do changed.
    virtual void stateChanged() = 0;
};

// The pixel editor without its window: one picture at one depth, the tool and the two
// colours, the mouse gestures of the tools in picture pixels, the rectangular selection, the
// clipboard commands, flips and quarter turns, and undo and redo of every stroke.
//
// A gesture draws straight into the picture, so the picture always shows what the user sees;
// a shape being dragged is drawn over the pixels the gesture started from, and the whole
// gesture is one undo step when the button is released.
class PaintEditor {
public:
    PaintEditor(PaintPicture picture, PaintEditorHost& host);

    const PaintPicture& picture() const { return picture_; }
    PaintDepth depth() const { return picture_.depth(); }

    PaintTool tool() const { return tool_; }
    // Another tool puts down lifted pixels and ends the selection.
    void setTool(PaintTool tool);

    // The drawing colour (the left button) and the background colour (the right button, the
    // eraser, and what lifted and cut pixels leave). Kept within the depth's colours.
    int foreground() const { return foreground_; }
    int background() const { return background_; }
    void setForeground(int index);
    void setBackground(int index);

    // Mouse gestures, in picture pixels; points outside the picture are allowed (a stroke
    // may leave and re-enter it). The secondary button draws with the background colour,
    // and with the colour picker takes the background colour.
    void press(int x, int y, bool secondary = false);
    void drag(int x, int y);
    void release(int x, int y);
    // Esc during a gesture: the picture and selection go back to what they were before it.
    void cancelGesture();
    bool inGesture() const { return gesture_.has_value(); }

    // The selection: its rectangle (inside or partly outside the picture once moved) and
    // whether its pixels are lifted off the picture.
    // A selection is only made with Select chosen; choosing another tool ends it.
    const std::optional<PaintSelection>& selection() const { return selection_; }
    // Chooses Select.
    void selectAll();
    // Puts lifted pixels down and forgets the selection.
    void clearSelection();
    // Lifts the selection's pixels (when not yet lifted) and moves them, as one step.
    void moveSelection(int dx, int dy);
    // The selected pixels become the background colour.
    void deleteSelection();

    // Copy and cut take the selection; false without one. Paste puts the clipboard's picture,
    // in this depth, at (x, y) as a lifted selection over the picture, and chooses Select;
    // false when the clipboard holds none.
    bool copy(PaintClipboard& clipboard) const;
    bool cut(PaintClipboard& clipboard);
    bool paste(const PaintClipboard& clipboard, int x = 0, int y = 0,
               PaintDither dither = PaintDither::Nearest);

    // The selection's pixels when there is a selection, otherwise the whole picture. Turning a
    // picture that is not square exchanges its width and height; a turned selection keeps its
    // top left corner.
    void flipHorizontal();
    void flipVertical();
    void rotateClockwise();
    void rotateCounterClockwise();

    // The whole picture replaced in one step (a depth derived from another, a new size).
    void replacePicture(const PaintPicture& picture);

    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    void undo();
    void redo();

    // Whether the picture differs from what was last saved (or opened), undo followed.
    bool modified() const { return history_.state() != savedState_; }
    void markSaved() { savedState_ = history_.state(); }

private:
    struct Gesture {
        PaintTool tool;
        int index;
        int startX;
        int startY;
        int lastX;
        int lastY;
        // The picture and the selection as the gesture found them.
        PaintPicture before;
        std::optional<PaintSelection> selectionBefore;
        // What the gesture changed so far, and what the shape being dragged covers.
        Rect changed;
        Rect shape;
        // A selection gesture that drags the selection rather than marking a new one.
        bool moving = false;
    };

    void drawShape(Gesture& gesture, int x, int y);
    void dragSelection(Gesture& gesture, int x, int y);
    void lift();
    void moveLiftedTo(int left, int top);
    void placeLifted(const PaintPicture& pixels, const Rect& area);
    void transform(PaintPicture (*turn)(const PaintPicture&));
    void finishStep(const PaintPicture& before,
                    const std::optional<PaintSelection>& selectionBefore, const Rect& area);
    void applied(const std::optional<PaintHistory::Applied>& step);
    void changed(const Rect& area);

    PaintPicture picture_;
    PaintEditorHost& host_;
    PaintTool tool_ = PaintTool::Pencil;
    int foreground_;
    int background_ = WhiteIndex;
    std::optional<PaintSelection> selection_;
    std::optional<Gesture> gesture_;
    PaintHistory history_;
    std::uint64_t savedState_;
};

} // namespace quillane
