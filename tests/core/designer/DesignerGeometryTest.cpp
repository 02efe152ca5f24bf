/*
 * Checks the arithmetic behind selecting, dragging and resizing controls in the designer, and the
 * painting of the selection frame. A drag runs through several functions: GrabZoneAt finds the
 * handle under the pointer, DragAnchor fixes a reference point when the drag starts, and DragBand
 * combines that point with the current pointer and the snap step into a new frame. ViewInside then
 * gives the view within the frame, whose left and top edges lie 5 pixels further in. Snapping is
 * measured from an origin that the caller passes in, not from zero.
 */
#include "core/designer/DesignerGeometry.h"

#include "support/TestNames.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// L 100, T 50, R 140, B 80: the middles are at x 120 and y 65.
constexpr Rect Frame{100, 50, 140, 80};

struct ZoneCase {
    int x;
    int y;
    GrabZone zone;
};

class GrabZones : public ::testing::TestWithParam<ZoneCase> {};

// Corner zones reach 5 pixels inwards, so (105, 55) is still a corner and (106, 56) is a move.
// Edge handles reach 3 pixels to both sides of the middle, here x 117 to 123. R and B themselves
// still belong to the frame; one pixel further there is nothing to grab.
TEST_P(GrabZones, FollowTheHandleTableInItsOrder) {
    const ZoneCase& c = GetParam();
    EXPECT_EQ(GrabZoneAt(Frame, c.x, c.y), c.zone) << c.x << "," << c.y;
}

INSTANTIATE_TEST_SUITE_P(
    Frame, GrabZones,
    ::testing::Values(ZoneCase{100, 50, GrabTopLeft}, ZoneCase{105, 55, GrabTopLeft},
                      ZoneCase{117, 50, GrabTop}, ZoneCase{123, 55, GrabTop},
                      ZoneCase{135, 50, GrabTopRight}, ZoneCase{139, 55, GrabTopRight},
                      // The right corner handles stop short of R; the right edge handle does not.
                      ZoneCase{140, 50, GrabMove}, ZoneCase{140, 65, GrabRight},
                      ZoneCase{100, 80, GrabBottomLeft}, ZoneCase{120, 75, GrabBottom},
                      ZoneCase{139, 80, GrabBottomRight}, ZoneCase{100, 62, GrabLeft},
                      ZoneCase{106, 56, GrabMove}, ZoneCase{99, 60, GrabNone},
                      ZoneCase{141, 65, GrabNone}, ZoneCase{120, 81, GrabNone}),
    test::NameEach([](const ZoneCase& c) {
        return "x" + std::to_string(c.x) + " y" + std::to_string(c.y);
    }));

TEST(PointerShapes, ShowTheDirectionOfEachZone) {
    EXPECT_EQ(PointerShapeOf(GrabTopLeft), PointerShape::SizeNorthWestSouthEast);
    EXPECT_EQ(PointerShapeOf(GrabBottomRight), PointerShape::SizeNorthWestSouthEast);
    EXPECT_EQ(PointerShapeOf(GrabTopRight), PointerShape::SizeNorthEastSouthWest);
    EXPECT_EQ(PointerShapeOf(GrabBottomLeft), PointerShape::SizeNorthEastSouthWest);
    EXPECT_EQ(PointerShapeOf(GrabTop), PointerShape::SizeVertical);
    EXPECT_EQ(PointerShapeOf(GrabRight), PointerShape::SizeHorizontal);
    EXPECT_EQ(PointerShapeOf(GrabMove), PointerShape::Move);
    EXPECT_EQ(PointerShapeOf(GrabNone), PointerShape::Normal);
}

// With the grid on, the step is grid size times zoom, 4 * 2 = 8. A grid size of 0 counts as 4, so
// zoom 3 gives 12. With the grid off, the step is the zoom alone.
TEST(SnapSteps, GridTimesZoomOrOnePalmPixel) {
    EXPECT_EQ(SnapStep(true, 4, 2), 8);
    EXPECT_EQ(SnapStep(true, 0, 3), 12);
    EXPECT_EQ(SnapStep(false, 4, 3), 3);
}

// For a move, the anchor is the pointer's offset in the frame, 110 - 100 and 60 - 50. For a handle
// it is a corner on the side that stays put, and the pointer is ignored, which is why (0, 0) will
// do. Dragging the top, for example, holds the bottom right corner (140, 80).
TEST(DragAnchors, OppositeCornerOrPointerOffset) {
    EXPECT_EQ(DragAnchor(GrabMove, Frame, 110, 60), (Point{10, 10}));
    EXPECT_EQ(DragAnchor(GrabTop, Frame, 0, 0), (Point{140, 80}));
    EXPECT_EQ(DragAnchor(GrabRight, Frame, 0, 0), (Point{100, 80}));
    EXPECT_EQ(DragAnchor(GrabBottom, Frame, 0, 0), (Point{100, 50}));
    EXPECT_EQ(DragAnchor(GrabLeft, Frame, 0, 0), (Point{140, 50}));
}

// Zoom 2, grid 4: origin 10, step 8. A view that would start 13 pixels right of the
// origin lands one Palm pixel after grid point 4, at o + 8 + 2.
TEST(MoveBand, SnapsOnePalmPixelAfterAGridPoint) {
    const int z = 2;
    const int o = 10;
    const Rect s{25, 25, 75, 59};
    const Point anchor = DragAnchor(GrabMove, s, 40, 40);
    // The anchor is 15 pixels into the frame, so the frame would start at 33 - 15 = 18 and the
    // view at 23, which is 13 past the origin. Snapping brings the view to 20.
    const Rect band = DragBand(GrabMove, s, anchor, o + 8 + anchor.x, 40, 8, o, z);
    EXPECT_EQ(ViewInside(band).left, o + 8 + 2);
    EXPECT_EQ(band.width(), s.width());
    EXPECT_EQ(band.height(), s.height());
}

TEST(MoveBand, WithoutGridEveryPositionIsAWholePalmPixel) {
    const int z = 3;
    const int o = 14;
    const Rect s{40, 40, 70, 70};
    const Point anchor = DragAnchor(GrabMove, s, 50, 50);
    // The pointer moves one screen pixel at a time, three to each Palm pixel at this zoom, so
    // every remainder comes up many times.
    for (int px = 30; px < 90; ++px) {
        const Rect view = ViewInside(DragBand(GrabMove, s, anchor, px, px, z, o, z));
        EXPECT_EQ((view.left - o) % z, 0) << px;
        EXPECT_EQ((view.top - o) % z, 0) << px;
    }
}

struct ResizeCase {
    int pointerPastGridPoint; // Palm pixels past the origin, grid 4 at zoom 1
    int rightEdge;            // where the view's right edge lands, past the origin
};

class BottomRightResize : public ::testing::TestWithParam<ResizeCase> {};

// Zoom 1, grid 4: origin 6. Grid points 40 and 44 have their middle at 42.
TEST_P(BottomRightResize, SnapsToTheNearerGridPoint) {
    // The edge snaps to the nearer of two grid points, and an exact middle goes to the lower one:
    // 42 gives 40 and 43 gives 44. The top left corner is the anchor and must not move, so the
    // view still starts 5 pixels inside the old frame.
    const int o = 6;
    const Rect s{21, 21, 47, 47};
    const Point anchor = DragAnchor(GrabBottomRight, s, 46, 46);
    const int p = o + GetParam().pointerPastGridPoint;
    const Rect view = ViewInside(DragBand(GrabBottomRight, s, anchor, p, p, 4, o, 1));
    EXPECT_EQ(view.right, o + GetParam().rightEdge);
    EXPECT_EQ(view.bottom, o + GetParam().rightEdge);
    EXPECT_EQ(view.left, s.left + 5);
    EXPECT_EQ(view.top, s.top + 5);
}

INSTANTIATE_TEST_SUITE_P(Middle, BottomRightResize,
                         ::testing::Values(ResizeCase{41, 40}, ResizeCase{42, 40},
                                           ResizeCase{43, 44}, ResizeCase{45, 44}),
                         test::Numbered("PointerAt", &ResizeCase::pointerPastGridPoint));

TEST(ResizeBand, LeftHandleKeepsTheRightEdgeAndTheHeight) {
    const int o = 6;
    const Rect s{21, 21, 47, 47};
    const Point anchor = DragAnchor(GrabLeft, s, 21, 34);
    // 7 past the origin is past the middle of 4 and 8: the edge goes to 8, plus one pixel.
    const Rect band = DragBand(GrabLeft, s, anchor, o + 7, 0, 4, o, 1);
    EXPECT_EQ(ViewInside(band).left, o + 8 + 1);
    EXPECT_EQ(band.right, s.right);
    EXPECT_EQ(band.top, s.top);
    EXPECT_EQ(band.bottom, s.bottom);
}

TEST(ResizeBand, TopHandleKeepsTheWidthAndTheBottom) {
    const int o = 6;
    const Rect s{21, 21, 47, 47};
    const Point anchor = DragAnchor(GrabTop, s, 34, 21);
    // The pointer's x of 200 must have no effect. Its y is 10 past the origin, the exact middle of
    // 8 and 12, so the edge takes the lower point, 8, plus one pixel.
    const Rect band = DragBand(GrabTop, s, anchor, 200, o + 10, 4, o, 1);
    EXPECT_EQ(band.left, s.left);
    EXPECT_EQ(band.right, s.right);
    EXPECT_EQ(band.bottom, s.bottom);
    EXPECT_EQ(ViewInside(band).top, o + 8 + 1);
}

struct FocusCase {
    const char* name;
    std::vector<Rect> candidates;
    ArrowKey key;
    int chosen;
};

class Focus : public ::testing::TestWithParam<FocusCase> {};

// The selection spans x 50..70, y 50..60, centre (60, 55).
TEST_P(Focus, StrictPassThenNearestOnThatSide) {
    const FocusCase& c = GetParam();
    EXPECT_EQ(FocusTarget(c.candidates, {50, 50, 70, 60}, c.key), c.chosen) << c.name;
}

// In the left case, the view at x 45 is the closest but shares no y with the selection, so the one
// at x 30 wins. In the last upward case, the second candidate is nearer vertically but 55 away
// horizontally against 45, so the first one stays.
INSTANTIATE_TEST_SUITE_P(
    Passes, Focus,
    ::testing::Values(FocusCase{"left takes the overlapping one with the largest left edge",
                                {{10, 52, 20, 58}, {30, 40, 40, 55}, {45, 0, 48, 10}},
                                ArrowKey::Left,
                                1},
                      FocusCase{"down takes the overlapping one with the smallest top",
                                {{55, 90, 60, 95}, {65, 70, 80, 75}, {0, 61, 10, 70}},
                                ArrowKey::Down,
                                1},
                      FocusCase{"a tie keeps the one met first",
                                {{80, 50, 90, 60}, {80, 55, 90, 58}},
                                ArrowKey::Right,
                                0},
                      FocusCase{"up with nothing overlapping above falls back to the second pass",
                                {{0, 0, 10, 10}, {100, 20, 110, 30}},
                                ArrowKey::Up,
                                1},
                      FocusCase{"the second pass replaces only when nearer on both axes",
                                {{100, 20, 110, 30}, {0, 30, 10, 35}},
                                ArrowKey::Up,
                                0},
                      FocusCase{"nothing on that side", {{0, 0, 10, 10}}, ArrowKey::Right, -1}),
    test::CaseName);

constexpr Colour Under = Rgb(1, 2, 3);
constexpr Colour BorderInk = Rgb(10, 10, 10);
constexpr Colour Normal = Rgb(20, 20, 20);
constexpr Colour Locked = Rgb(30, 30, 30);

// Paints a frame over the whole of a 40 by 30 canvas. The canvas starts in Under, a colour the
// look does not use, so a pixel that still has it was not painted.
Canvas PaintedFrame(bool filled, bool locked, int z) {
    Canvas canvas(40, 30, Under);
    SelectionLook look{filled, locked, BorderInk, Normal, Locked};
    PaintSelectionFrame(canvas, canvas.bounds(), z, look);
    return canvas;
}

TEST(SelectionFrame, EightHandlesAtCornersAndEdgeMiddles) {
    const Canvas frame = PaintedFrame(false, false, 1);
    // Width 40: the top middle handle covers x = 21 - 3 ... 21 + 2 (exclusive).
    for (const Point p : {Point{0, 0}, Point{4, 4}, Point{39, 0}, Point{0, 29}, Point{39, 29},
                          Point{18, 0}, Point{22, 4}, Point{18, 29}, Point{0, 13}, Point{39, 17}})
        EXPECT_EQ(frame.pixel(p.x, p.y), Normal) << p.x << "," << p.y;
    // These points lie just beside a handle or in the middle of the frame. Some may carry the
    // border, so the check only rules out the handle colour.
    for (const Point p : {Point{17, 0}, Point{23, 0}, Point{0, 12}, Point{20, 15}, Point{5, 5}})
        EXPECT_NE(frame.pixel(p.x, p.y), Normal) << p.x << "," << p.y;
    EXPECT_EQ(PaintedFrame(false, true, 1).pixel(0, 0), Locked);
}

TEST(SelectionFrame, DottedFocusRectangleOrFilledBorderJustOutsideTheView) {
    const Canvas dotted = PaintedFrame(false, false, 1);
    // Row 4 is the last one outside the view, which starts at 5. The dots leave every second pixel
    // bare here, so x 8 is inked and x 9 is not.
    EXPECT_EQ(dotted.pixel(8, 4), BorderInk);
    EXPECT_EQ(dotted.pixel(9, 4), Under);
    EXPECT_EQ(dotted.pixel(8, 5), Under);

    const Canvas filled = PaintedFrame(true, false, 2);
    // At zoom 2 the filled border is 2 pixels thick: columns 3 and 4 at the left, and from 35 up
    // to but not including 37 at the right. Row 8 lies between the corner and middle handles, so
    // they do not cover the border.
    EXPECT_EQ(filled.pixel(3, 8), BorderInk);
    EXPECT_EQ(filled.pixel(4, 8), BorderInk);
    EXPECT_EQ(filled.pixel(2, 8), Under);
    EXPECT_EQ(filled.pixel(5, 8), Under);
    EXPECT_EQ(filled.pixel(35, 8), BorderInk);
    EXPECT_EQ(filled.pixel(37, 8), Under);
}

} // namespace
} // namespace quillane
