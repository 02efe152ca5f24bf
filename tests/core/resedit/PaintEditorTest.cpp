/*
 * Drives PaintEditor as a window would, by press, drag and release, and compares the picture with
 * rows of characters. In those rows a dot is index 0, "#" the depth's black and other indices are
 * hexadecimal digits. The recurring rule is that one gesture or command makes one undo step, and
 * that undo restores pixels, size and selection. RecordingPaintHost notes the areas to repaint and
 * the changes of size. The last test mixes all of this at random.
 */
#include "core/resedit/PaintEditor.h"

#include "core/resedit/PaintTestSupport.h"

#include <gtest/gtest.h>
#include <random>

namespace quillane {
namespace {

using test::Art;
using test::ArtOf;
using Rows = std::vector<std::string>;

class PaintEditorTest : public ::testing::Test {
protected:
    // Starts a new editor with an empty history. The host stays the same, so its records carry on
    // from the editor before.
    PaintEditor& open(const Rows& rows, PaintDepth depth = PaintDepth::BlackWhite) {
        editor = std::make_unique<PaintEditor>(Art(depth, rows), host);
        return *editor;
    }
    // Press, moves through the points, release at the last.
    void stroke(std::initializer_list<std::pair<int, int>> points, bool secondary = false) {
        auto it = points.begin();
        editor->press(it->first, it->second, secondary);
        for (++it; it != points.end(); ++it)
            editor->drag(it->first, it->second);
        editor->release((points.end() - 1)->first, (points.end() - 1)->second);
    }
    Rows art() const { return ArtOf(editor->picture()); }

    // Declared before the editor, so that it outlives the editor that was given it.
    test::RecordingPaintHost host;
    std::unique_ptr<PaintEditor> editor;
};

// The points are the press, the drags and the release, with the last used for both drag and
// release.
struct ToolCase {
    const char* what;
    PaintTool tool;
    std::vector<std::pair<int, int>> points;
    bool secondary;
    Rows expected;
};

// Each case opens its own editor, so after one undo canUndo() must be false, however many drags
// the gesture had. The lone pixel at (1, 1) shows what a tool leaves alone: it stays within the
// rectangle's outline and joins the line, which itself passes through (2, 1) and (3, 1).
TEST_F(PaintEditorTest, EachToolDrawsItsGestureAsOneUndoableStep) {
    const Rows start = {
        ".....",
        ".#...",
        ".....",
        ".....",
    };
    const ToolCase cases[] = {
        {"pencil joins the mouse positions",
         PaintTool::Pencil,
         {{0, 3}, {4, 3}, {4, 0}},
         false,
         {"....#", ".#..#", "....#", "#####"}},
        {"pencil with the other button draws the background",
         PaintTool::Pencil,
         {{0, 1}, {3, 1}},
         true,
         {".....", ".....", ".....", "....."}},
        {"eraser",
         PaintTool::Eraser,
         {{1, 0}, {1, 2}},
         false,
         {".....", ".....", ".....", "....."}},
        {"line ends where the mouse is let go, without trails",
         PaintTool::Line,
         {{0, 3}, {4, 3}, {0, 0}, {4, 0}},
         false,
         {"....#", ".###.", ".#...", "#...."}},
        {"rectangle",
         PaintTool::Rectangle,
         {{0, 0}, {4, 3}, {3, 2}},
         false,
         {"####.", "##.#.", "####.", "....."}},
        {"filled rectangle",
         PaintTool::FilledRectangle,
         {{3, 0}, {4, 1}},
         false,
         {"...##", ".#.##", ".....", "....."}},
        {"ellipse",
         PaintTool::Ellipse,
         {{0, 0}, {4, 3}},
         false,
         {".###.", "##..#", "#...#", ".###."}},
        {"flood fill", PaintTool::FloodFill, {{0, 0}}, false, {"#####", "#####", "#####", "#####"}},
    };
    // The gesture is written out here because stroke() takes an initializer list, which cannot be
    // made from the case's vector.
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.what);
        open(start);
        editor->setTool(c.tool);
        auto it = c.points.begin();
        editor->press(it->first, it->second, c.secondary);
        for (++it; it != c.points.end(); ++it)
            editor->drag(it->first, it->second);
        editor->release(c.points.back().first, c.points.back().second);
        EXPECT_EQ(art(), c.expected);
        if (c.expected == start)
            continue;
        EXPECT_TRUE(editor->modified());
        editor->undo();
        EXPECT_EQ(art(), start);
        EXPECT_FALSE(editor->modified());
        EXPECT_FALSE(editor->canUndo());
        editor->redo();
        EXPECT_EQ(art(), c.expected);
    }
}

// The main button sets the foreground and the other one the background. Picking changes no pixel
// and so leaves no undo step.
TEST_F(PaintEditorTest, TheColourPickerTakesEitherColour) {
    open({"..3", "..."}, PaintDepth::Gray16);
    editor->setTool(PaintTool::ColourPicker);
    editor->press(2, 0);
    EXPECT_EQ(editor->foreground(), 3);
    editor->press(2, 0, true);
    EXPECT_EQ(editor->background(), 3);
    editor->press(7, 0);
    EXPECT_EQ(editor->foreground(), 3) << "outside the picture picks nothing";
    EXPECT_FALSE(editor->canUndo());
}

// A new editor draws with the last index of its depth, which is 3 for four grays and 255 for
// colour. An index beyond the depth never becomes the foreground.
TEST_F(PaintEditorTest, ColoursStayWithinTheDepth) {
    open({"."}, PaintDepth::Gray4);
    EXPECT_EQ(editor->foreground(), 3);
    editor->setForeground(200);
    EXPECT_EQ(editor->foreground(), 3);
    open({"."}, PaintDepth::Color);
    EXPECT_EQ(editor->foreground(), 255);
}

// The gesture is cancelled instead of released, so the pixels already drawn must go back and
// nothing may enter the history.
TEST_F(PaintEditorTest, EscapeDuringAGestureLeavesNoTrace) {
    open({"...", "..."});
    editor->setTool(PaintTool::Pencil);
    editor->press(0, 0);
    editor->drag(2, 1);
    editor->cancelGesture();
    EXPECT_EQ(art(), (Rows{"...", "..."}));
    EXPECT_FALSE(editor->canUndo());
    EXPECT_FALSE(editor->modified());
}

TEST_F(PaintEditorTest, RepaintsNameWhatAGestureChanged) {
    open(Rows(8, "........"));
    editor->setTool(PaintTool::Line);
    editor->press(0, 0);
    editor->drag(7, 7);
    // Forgets the areas of the press and the first drag, so that what follows belongs to a single
    // drag.
    host.areas.clear();
    editor->drag(1, 0);
    // The long line goes and the short one comes: both are repainted, nothing more.
    ASSERT_EQ(host.areas.size(), 1u);
    EXPECT_EQ(host.areas[0], (Rect{0, 0, 8, 8}));
    host.areas.clear();
    editor->drag(2, 0);
    ASSERT_EQ(host.areas.size(), 1u);
    // The line to (1, 0) and the one to (2, 0) together cover columns 0 to 2 of row 0, and the
    // right and bottom edges are exclusive.
    EXPECT_EQ(host.areas[0], (Rect{0, 0, 3, 1}));
}

// A press inside the selection drags it, by the distance from press to release: (0, 0) to (2, 1)
// moves the area from {0, 0, 2, 2} to {2, 1, 4, 3}. The lifted pixels leave background behind and
// float above the picture, so what they cover is kept.
TEST_F(PaintEditorTest, MovingASelectionLiftsItsPixelsAndPutsThemDownOverThePicture) {
    open({
        "##....",
        "##....",
        "...#..",
        "......",
    });
    editor->setTool(PaintTool::Select);
    stroke({{0, 0}, {1, 1}});
    ASSERT_TRUE(editor->selection());
    EXPECT_EQ(editor->selection()->area, (Rect{0, 0, 2, 2}));
    EXPECT_FALSE(editor->canUndo()) << "marking a selection changes no pixel";
    // Dragged over the lone pixel, which comes back when the selection moves on.
    stroke({{0, 0}, {2, 1}});
    EXPECT_EQ(art(), (Rows{"......", "..##..", "..##..", "......"}));
    stroke({{2, 1}, {4, 2}});
    EXPECT_EQ(art(), (Rows{"......", "......", "...###", "....##"}));
    EXPECT_EQ(editor->selection()->area, (Rect{4, 2, 6, 4}));
    // Moving by call works like a drag and is the third step, which is why three undos lead back
    // to the start.
    editor->moveSelection(-4, -2);
    EXPECT_EQ(art(), (Rows{"##....", "##....", "...#..", "......"}));
    // Each drag is a step; undo brings back the pixels and where the selection was.
    editor->undo();
    EXPECT_EQ(art(), (Rows{"......", "......", "...###", "....##"}));
    EXPECT_EQ(editor->selection()->area, (Rect{4, 2, 6, 4}));
    editor->undo();
    editor->undo();
    EXPECT_EQ(art(), (Rows{"##....", "##....", "...#..", "......"}));
    EXPECT_FALSE(editor->canUndo());
    EXPECT_FALSE(editor->modified());
}

// Moved by 2, the pixel at (1, 1) would stand in column 3, outside the picture. The selection
// keeps it, so moving back shows it again instead of a hole.
TEST_F(PaintEditorTest, ASelectionMovedPartlyOutsideKeepsAllItsPixels) {
    open({"#..", ".#.", "..."});
    editor->selectAll();
    editor->moveSelection(2, 0);
    EXPECT_EQ(art(), (Rows{"..#", "...", "..."}));
    editor->moveSelection(-2, 0);
    EXPECT_EQ(art(), (Rows{"#..", ".#.", "..."}));
}

TEST_F(PaintEditorTest, AClickOutsideTheSelectionEndsIt) {
    open({"#..", "...", "..."});
    editor->setTool(PaintTool::Select);
    // Press and release on the same pixel count as a click and mark nothing, not a selection of
    // one pixel.
    stroke({{0, 0}, {0, 0}});
    EXPECT_FALSE(editor->selection());
    editor->setTool(PaintTool::Pencil);
    editor->selectAll();
    // selectAll() switches to the selection tool even though the pencil was set before.
    EXPECT_EQ(editor->tool(), PaintTool::Select);
    editor->moveSelection(1, 1);
    // Choosing another tool ends the selection and leaves its pixels where they float, here at (1,
    // 1).
    editor->setTool(PaintTool::Pencil);
    EXPECT_FALSE(editor->selection());
    EXPECT_EQ(art(), (Rows{"...", ".#.", "..."}));
}

// Holds a single picture, and taking it hands out a copy and leaves it in place, so it can be
// pasted more than once. An empty held means the desktop has no picture.
class FakeDesktop : public DesktopPictureClipboard {
public:
    void putPicture(const Canvas& picture) override { held = picture; }
    std::optional<Canvas> takePicture() override { return held; }
    std::optional<Canvas> held;
};

// The cut goes to the clipboard and, as a canvas, to the desktop. Gray 7 is brightness 136 and
// turns white in black and white, gray 3 likewise, and only the f stays black; pasted at (1, 0) it
// lands in column 2.
TEST_F(PaintEditorTest, CutCopyAndPasteWorkBetweenDepthsAndWithOtherPrograms) {
    FakeDesktop desktop;
    PaintClipboard clipboard(&desktop);
    open({"7f.", "3.."}, PaintDepth::Gray16);
    editor->setTool(PaintTool::Select);
    stroke({{0, 0}, {1, 1}});
    ASSERT_TRUE(editor->cut(clipboard));
    EXPECT_EQ(art(), (Rows{"...", "..."}));
    ASSERT_TRUE(desktop.held);
    EXPECT_EQ(desktop.held->pixel(1, 0), Black);

    // Into black and white: the grays by their brightness.
    PaintEditor mono(Art(PaintDepth::BlackWhite, {"...", "..."}), host);
    ASSERT_TRUE(mono.paste(clipboard, 1, 0));
    EXPECT_EQ(mono.tool(), PaintTool::Select);
    EXPECT_EQ(ArtOf(mono.picture()), (Rows{"..#", "..."})) << "gray 7 is light, 15 black";
    // The pasted pixels float: moved away, they uncover the picture under them.
    mono.moveSelection(0, 1);
    EXPECT_EQ(ArtOf(mono.picture()), (Rows{"...", "..#"}));
    // The paste and the move after it are two steps.
    mono.undo();
    mono.undo();
    EXPECT_EQ(ArtOf(mono.picture()), (Rows{"...", "..."}));

    // A picture another program put there is taken instead, in this depth's colours.
    desktop.held = Canvas(1, 1, Rgb(255, 0, 0));
    ASSERT_TRUE(editor->paste(clipboard));
    EXPECT_EQ(editor->picture().at(0, 0), 11) << "red is as bright as 76, nearest to gray 68";
    // With nothing on the desktop the paste fails, although the editor's own cut went through this
    // clipboard earlier: the desktop's state decides.
    desktop.held.reset();
    EXPECT_FALSE(editor->paste(clipboard));
}

// Going through the desktop's colours would give both pixels one index, since only the colour
// would be left. The clipboard therefore has to keep the indices as well.
TEST_F(PaintEditorTest, CopiedColoursComeBackWithTheirOwnIndices) {
    // Two of the palette's blacks look the same on the desktop; pasting in the same depth
    // keeps the one that was drawn.
    FakeDesktop desktop;
    PaintClipboard clipboard(&desktop);
    PaintPicture picture(2, 1, PaintDepth::Color);
    picture.set(0, 0, 230);
    picture.set(1, 0, 240);
    PaintEditor colour(picture, host);
    colour.selectAll();
    ASSERT_TRUE(colour.copy(clipboard));
    colour.clearSelection();
    ASSERT_TRUE(colour.paste(clipboard, 0, 0));
    EXPECT_EQ(colour.picture().at(0, 0), 230);
    EXPECT_EQ(colour.picture().at(1, 0), 240);
}

TEST_F(PaintEditorTest, FlipsAndTurnsTakeTheSelectionOrTheWholePicture) {
    open({"#..", "#..", "..."}, PaintDepth::BlackWhite);
    editor->flipHorizontal();
    EXPECT_EQ(art(), (Rows{"..#", "..#", "..."}));
    editor->setTool(PaintTool::Select);
    stroke({{2, 0}, {2, 1}});
    // The area {2, 0, 3, 2} becomes {2, 0, 4, 1}, whose second pixel lies outside the picture. It
    // is kept, so the turn back restores both.
    editor->rotateClockwise();
    // The selection turns about its top left corner and becomes 2 x 1.
    EXPECT_EQ(editor->selection()->area, (Rect{2, 0, 4, 1}));
    EXPECT_EQ(art(), (Rows{"..#", "...", "..."}));
    editor->rotateCounterClockwise();
    EXPECT_EQ(art(), (Rows{"..#", "..#", "..."}));
    // Only the selection is mirrored. Flipping the whole picture would have moved the pixels to
    // the two lower rows.
    editor->flipVertical();
    EXPECT_EQ(art(), (Rows{"..#", "..#", "..."})) << "two equal pixels mirror onto themselves";
}

// A turn clockwise takes (0, 0) of a picture 3 wide and 2 high to (1, 0) of one 2 wide and 3 high.
// The host hears of the new size on the turn and again on undo, because undo exchanges the sides
// back.
TEST_F(PaintEditorTest, TurningAPictureThatIsNotSquareExchangesItsSides) {
    open({"#..", "..."});
    editor->rotateClockwise();
    EXPECT_EQ(host.resized, 1);
    EXPECT_EQ(art(), (Rows{".#", "..", ".."}));
    editor->undo();
    EXPECT_EQ(host.resized, 2);
    EXPECT_EQ(art(), (Rows{"#..", "..."}));
    editor->redo();
    EXPECT_EQ(art(), (Rows{".#", "..", ".."}));
}

// The new picture is converted to the editor's depth: f becomes black, 5 is gray 170 and so index
// 1, and a is gray 85 and so index 2.
TEST_F(PaintEditorTest, ReplacingThePictureIsOneStepInTheEditorsDepth) {
    open({"..", ".."}, PaintDepth::Gray4);
    editor->replacePicture(Art(PaintDepth::Gray16, {"f.", "5a"}));
    EXPECT_EQ(editor->picture().depth(), PaintDepth::Gray4);
    EXPECT_EQ(art(), (Rows{"#.", "12"}));
    editor->undo();
    EXPECT_EQ(art(), (Rows{"..", ".."}));
}

// The saved state is a place in the history, so undoing past it makes the picture modified again
// and redo brings it back to unmodified.
TEST_F(PaintEditorTest, SavedStateIsKnownAgainAfterUndoAndRedo) {
    open({"..."});
    editor->setTool(PaintTool::Pencil);
    stroke({{0, 0}});
    editor->markSaved();
    EXPECT_FALSE(editor->modified());
    stroke({{1, 0}});
    EXPECT_TRUE(editor->modified());
    editor->undo();
    EXPECT_FALSE(editor->modified());
    editor->undo();
    EXPECT_TRUE(editor->modified());
    editor->redo();
    EXPECT_FALSE(editor->modified());
    // A new stroke after undoing cannot reach the saved state by redo any more.
    editor->undo();
    // The history is now one step long, just as it was at saving, but the step is another one.
    // Comparing the number of steps alone would wrongly take this for the saved state.
    stroke({{2, 0}});
    EXPECT_TRUE(editor->modified());
    EXPECT_FALSE(editor->canRedo());
}

// Many steps of every kind, then all undone and all redone: each state comes back exactly.
TEST_F(PaintEditorTest, UndoAndRedoRestoreEveryStateExactly) {
    // The fixed seed makes the engine give the same numbers on each run. The distributions and the
    // order in which arguments are evaluated may still vary between compilers, so no particular
    // sequence may be relied on.
    std::mt19937 random(5);
    open(Rows(9, "..........."), PaintDepth::Gray16);
    PaintClipboard clipboard;
    std::vector<PaintPicture> states{editor->picture()};
    // The range goes past the picture's edges, so gestures also start, run and end outside it.
    std::uniform_int_distribution<int> coordinate(-2, 12);
    std::uniform_int_distribution<int> colour(0, 15);
    // Actions 0 to 8 pick a tool by index, with the selection tool listed twice so that moves,
    // turns and cuts more often find a selection; 9 to 13 are commands.
    std::uniform_int_distribution<int> action(0, 13);
    for (int n = 0; n < 150; ++n) {
        const PaintPicture before = editor->picture();
        editor->setForeground(colour(random));
        const int a = action(random);
        if (a <= 8) {
            const PaintTool tools[] = {
                PaintTool::Pencil,    PaintTool::Eraser,          PaintTool::Line,
                PaintTool::Rectangle, PaintTool::FilledRectangle, PaintTool::Ellipse,
                PaintTool::FloodFill, PaintTool::Select,          PaintTool::Select};
            editor->setTool(tools[a]);
            editor->press(coordinate(random), coordinate(random), a == 1);
            for (int m = 0; m < 3; ++m)
                editor->drag(coordinate(random), coordinate(random));
            editor->release(coordinate(random), coordinate(random));
        } else if (a == 9) {
            // Integer division cuts towards zero, so -2 to 12 gives shifts of 0 to 4, to the right
            // and down.
            editor->moveSelection(coordinate(random) / 3, coordinate(random) / 3);
        } else if (a == 10) {
            editor->rotateClockwise();
        } else if (a == 11) {
            editor->flipHorizontal();
        } else if (a == 12) {
            editor->cut(clipboard);
        } else {
            editor->paste(clipboard, coordinate(random), coordinate(random));
        }
        // Keeps a state only if the pixels changed, since an action may do nothing, such as a
        // drawing gesture wholly outside the picture. Neighbours in the list therefore always
        // differ.
        if (editor->picture() != before)
            states.push_back(editor->picture());
    }
    // Every change of pixels was a step (steps that only move a selection change no pixel),
    // so undo meets the states in reverse order.
    std::vector<PaintPicture> undone{editor->picture()};
    while (editor->canUndo()) {
        editor->undo();
        // Passes over steps that change only the selection, by the same rule that built the list
        // of states, so that the two can be compared one by one.
        if (editor->picture() != undone.back())
            undone.push_back(editor->picture());
    }
    EXPECT_EQ(editor->picture(), states.front());
    EXPECT_EQ(undone.size(), states.size());
    // The smaller size bounds the loop because the size check above does not stop the test when it
    // fails.
    for (std::size_t k = 0; k < std::min(undone.size(), states.size()); ++k)
        ASSERT_EQ(undone[k], states[states.size() - 1 - k]) << "state " << k;
    std::vector<PaintPicture> redone{editor->picture()};
    while (editor->canRedo()) {
        editor->redo();
        if (editor->picture() != redone.back())
            redone.push_back(editor->picture());
    }
    // Redo runs forward from the first picture, so the list must equal the recorded one without
    // being reversed.
    EXPECT_EQ(redone, states);
}

} // namespace
} // namespace quillane
