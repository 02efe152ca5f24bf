/*
 * Holds the arithmetic for selecting, dragging and moving the focus between views, and paints the
 * selection frame. In a drag, GrabZoneAt finds the zone under the pointer, DragAnchor derives the
 * fixed point from it, and DragBand computes the rectangle for each pointer position. Bands and
 * selections lie SelectionMargin outside the view, so the snapping allows for that margin to align
 * the view itself. Nothing is stored here between calls, so the caller has to keep the zone and
 * anchor during a drag.
 */
#include "core/designer/DesignerGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace quillane {

namespace {

constexpr int Handle = 5;
constexpr int HandleHalf = 3;

bool Between(int value, int low, int high) {
    return value >= low && value <= high;
}

// The snapped band edge for a pointer coordinate on one axis of a resize.
int SnapResizeEdge(int p, int anchor, int g, int o, int z) {
    if ((p - o) % g > g / 2)
        p += g;
    const int gridPoint = (p - o) / g * g + o;
    return p < anchor ? gridPoint + z - SelectionMargin : gridPoint + SelectionMargin;
}

// The pointer's side of the anchor decides which edge follows it, so a drag can cross over to the
// other side. The anchor's edge is used unsnapped, and a pointer exactly on the anchor moves the
// high edge.
void BandAxis(int p, int anchor, int g, int o, int z, int& low, int& high) {
    const int edge = SnapResizeEdge(p, anchor, g, o, z);
    if (p < anchor) {
        low = edge;
        high = anchor;
    } else {
        low = anchor;
        high = edge;
    }
}

int CentreX(const Rect& r) {
    return r.left + r.width() / 2;
}

int CentreY(const Rect& r) {
    return r.top + r.height() / 2;
}

// The comparison is strict, so views that merely touch, such as rows 0 to 10 and 10 to 20, do not
// overlap.
bool OverlapsVertically(const Rect& a, const Rect& b) {
    return a.top < b.bottom && b.top < a.bottom;
}

bool OverlapsHorizontally(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right;
}

// Left or top edges are compared, not centres, and strictly, so a view with the same edge as the
// selected one lies on neither side. This also rules out the selected view itself if it is among
// the candidates.
bool OnSide(const Rect& c, const Rect& s, ArrowKey key) {
    switch (key) {
    case ArrowKey::Left:
        return c.left < s.left;
    case ArrowKey::Right:
        return c.left > s.left;
    case ArrowKey::Up:
        return c.top < s.top;
    case ArrowKey::Down:
        return c.top > s.top;
    }
    return false;
}

bool Horizontal(ArrowKey key) {
    return key == ArrowKey::Left || key == ArrowKey::Right;
}

// Considers views that share a row (or a column for up and down) with the selected one and picks
// the one whose left or top edge is nearest. From a view at left 50, the left key prefers 30 over
// 10. On a tie the earlier candidate stays.
int StrictPass(const std::vector<Rect>& candidates, const Rect& s, ArrowKey key) {
    int best = -1;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        const Rect& c = candidates[k];
        const bool overlaps =
            Horizontal(key) ? OverlapsVertically(c, s) : OverlapsHorizontally(c, s);
        if (!overlaps || !OnSide(c, s, key))
            continue;
        if (best < 0) {
            best = static_cast<int>(k);
            continue;
        }
        const Rect& b = candidates[static_cast<std::size_t>(best)];
        const bool better = key == ArrowKey::Left    ? c.left > b.left
                            : key == ArrowKey::Right ? c.left < b.left
                            : key == ArrowKey::Up    ? c.top > b.top
                                                     : c.top < b.top;
        if (better)
            best = static_cast<int>(k);
    }
    return best;
}

// Drops the overlap condition and compares centre distances instead.
int WidePass(const std::vector<Rect>& candidates, const Rect& s, ArrowKey key) {
    const auto along = [&](const Rect& r) {
        return Horizontal(key) ? std::abs(CentreX(r) - CentreX(s))
                               : std::abs(CentreY(r) - CentreY(s));
    };
    const auto across = [&](const Rect& r) {
        return Horizontal(key) ? std::abs(CentreY(r) - CentreY(s))
                               : std::abs(CentreX(r) - CentreX(s));
    };
    int best = -1;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        const Rect& c = candidates[k];
        if (!OnSide(c, s, key))
            continue;
        if (best < 0) {
            best = static_cast<int>(k);
            continue;
        }
        const Rect& b = candidates[static_cast<std::size_t>(best)];
        // A later candidate must be closer in both directions to win. If the first is 10 along and
        // 30 across, one at 20 along and 5 across does not replace it, so the order of the
        // candidates matters.
        if (along(c) < along(b) && across(c) < across(b))
            best = static_cast<int>(k);
    }
    return best;
}

} // namespace

Rect SelectionAround(const Rect& view) {
    return {view.left - SelectionMargin, view.top - SelectionMargin, view.right + SelectionMargin,
            view.bottom + SelectionMargin};
}

// Undoes SelectionAround: a view from 10 to 30 has a frame from 5 to 35, which leads back to 10 to
// 30.
Rect ViewInside(const Rect& selection) {
    return {selection.left + SelectionMargin, selection.top + SelectionMargin,
            selection.right - SelectionMargin, selection.bottom - SelectionMargin};
}

// The order of the tests settles overlaps on small frames. In a frame from 0 to 12, the left zone
// is 0 to 5, the middle 3 to 9 and the right corner 7 to 11, so along the top px 4 gives the
// top-left handle and px 8 the top one.
GrabZone GrabZoneAt(const Rect& s, int px, int py) {
    const int l = s.left;
    const int t = s.top;
    const int r = s.right;
    const int b = s.bottom;
    const int mx = l + s.width() / 2;
    const int my = t + s.height() / 2;
    const bool top = Between(py, t, t + Handle);
    const bool bottom = Between(py, b - Handle, b);
    const bool left = Between(px, l, l + Handle);
    const bool rightCorner = px >= r - Handle && px < r;
    const bool middleX = Between(px, mx - HandleHalf, mx + HandleHalf);
    const bool middleY = Between(py, my - HandleHalf, my + HandleHalf);
    if (left && top)
        return GrabTopLeft;
    if (middleX && top)
        return GrabTop;
    if (rightCorner && top)
        return GrabTopRight;
    if (left && bottom)
        return GrabBottomLeft;
    if (middleX && bottom)
        return GrabBottom;
    if (rightCorner && bottom)
        return GrabBottomRight;
    if (left && middleY)
        return GrabLeft;
    if (Between(px, r - Handle, r) && middleY)
        return GrabRight;
    // The body comes last because the handles lie within the same rectangle and would otherwise be
    // reported as a move.
    if (Between(px, l, r) && Between(py, t, b))
        return GrabMove;
    return GrabNone;
}

PointerShape PointerShapeOf(GrabZone zone) {
    switch (zone) {
    case GrabTopLeft:
    case GrabBottomRight:
        return PointerShape::SizeNorthWestSouthEast;
    case GrabTopRight:
    case GrabBottomLeft:
        return PointerShape::SizeNorthEastSouthWest;
    case GrabTop:
    case GrabBottom:
        return PointerShape::SizeVertical;
    case GrabLeft:
    case GrabRight:
        return PointerShape::SizeHorizontal;
    case GrabMove:
        return PointerShape::Move;
    case GrabNone:
        break;
    }
    return PointerShape::Normal;
}

int SnapStep(bool grid, int gridSize, int z) {
    if (!grid)
        return z;
    // A grid size of 0 or less counts as 4, so at zoom 2 the step is 8. DragBand divides by this
    // step, so it must not become 0.
    return (gridSize > 0 ? gridSize : 4) * z;
}

// An edge handle also gets a full corner as its anchor. DragBand relies on which corner it is: for
// the top handle the anchor is at the right, so that the frame's left can stand in for the
// pointer.
Point DragAnchor(GrabZone zone, const Rect& s, int px, int py) {
    switch (zone) {
    case GrabMove:
        return {px - s.left, py - s.top};
    case GrabTopLeft:
    case GrabTop:
        return {s.right, s.bottom};
    case GrabTopRight:
    case GrabRight:
        return {s.left, s.bottom};
    case GrabBottomRight:
    case GrabBottom:
        return {s.left, s.top};
    case GrabBottomLeft:
    case GrabLeft:
        return {s.right, s.top};
    case GrabNone:
        break;
    }
    return {};
}

Rect DragBand(GrabZone zone, const Rect& s, Point anchor, int px, int py, int g, int o, int z) {
    if (zone == GrabMove) {
        // Finds the view's new left or top, rounds it down to a grid point and converts back to a
        // frame edge. With o 0, g 8, z 2, pointer 40 and offset 6, moved is 34 + 5 - 2 = 37, which
        // snaps to 32 and gives 32 + 2 - 5 = 29. The view then starts at 34, aligned like the low
        // edge of a resize.
        const auto snap = [&](int pointer, int anchorOffset) {
            const int moved = pointer - anchorOffset + SelectionMargin - z;
            return (moved - o) / g * g + o + z - SelectionMargin;
        };
        const int left = snap(px, anchor.x);
        const int top = snap(py, anchor.y);
        return {left, top, left + s.width(), top + s.height()};
    }
    // An edge handle moves along one axis. On the other, the pointer is replaced by the side
    // opposite the anchor, so that anchor and pointer together span the frame's old extent.
    if (zone == GrabTop)
        px = s.left;
    else if (zone == GrabRight)
        py = s.top;
    else if (zone == GrabBottom)
        px = s.right;
    else if (zone == GrabLeft)
        py = s.bottom;
    Rect band;
    // The unchanged axis bypasses BandAxis, since snapping would alter a width that is off the
    // grid during a purely vertical drag.
    if (zone == GrabTop || zone == GrabBottom) {
        band.left = std::min(px, anchor.x);
        band.right = std::max(px, anchor.x);
    } else {
        BandAxis(px, anchor.x, g, o, z, band.left, band.right);
    }
    if (zone == GrabRight || zone == GrabLeft) {
        band.top = std::min(py, anchor.y);
        band.bottom = std::max(py, anchor.y);
    } else {
        BandAxis(py, anchor.y, g, o, z, band.top, band.bottom);
    }
    return band;
}

// A view in the same row or column wins over any other; the wide search runs when there is none,
// and its -1 is passed on when that side is empty.
int FocusTarget(const std::vector<Rect>& candidates, const Rect& from, ArrowKey key) {
    const int strict = StrictPass(candidates, from, key);
    return strict >= 0 ? strict : WidePass(candidates, from, key);
}

void PaintSelectionFrame(Canvas& target, const Rect& s, int z, const SelectionLook& look) {
    const Rect view = ViewInside(s);
    if (look.filled) {
        const Rect outer{view.left - z, view.top - z, view.right + z, view.bottom + z};
        // The top and bottom strips include the corners and the side strips stop at the view's
        // edges, so the four do not overlap and the view stays unpainted.
        target.fillRect({outer.left, outer.top, outer.right, view.top}, look.border);
        target.fillRect({outer.left, view.bottom, outer.right, outer.bottom}, look.border);
        target.fillRect({outer.left, view.top, view.left, view.bottom}, look.border);
        target.fillRect({view.right, view.top, outer.right, view.bottom}, look.border);
    } else {
        // A focus rectangle: every other pixel of the outline just outside the view.
        const Rect dots{s.left + 4, s.top + 4, s.right - 4, s.bottom - 4};
        // The outline's right and bottom are exclusive, hence the - 1 for the far row and column.
        for (int x = dots.left; x < dots.right; x += 2) {
            target.setPixel(x, dots.top, look.border);
            target.setPixel(x, dots.bottom - 1, look.border);
        }
        for (int y = dots.top; y < dots.bottom; y += 2) {
            target.setPixel(dots.left, y, look.border);
            target.setPixel(dots.right - 1, y, look.border);
        }
    }
    const Colour fill = look.locked ? look.lock : look.normal;
    const int w = s.width();
    const int h = s.height();
    // The extra 1 centres the middle handle: for w 40, mx is 21 and the square starts at 21 - 3 =
    // 18, covering 18 to 22 around 20.
    const int mx = w / 2 + 1;
    const int my = h / 2 + 1;
    const int columns[] = {0, mx - HandleHalf, w - Handle};
    const int rows[] = {0, my - HandleHalf, h - Handle};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // The centre cell would cover the view; skipping it leaves the eight handles.
            if (row == 1 && column == 1)
                continue;
            const int x = s.left + columns[column];
            const int y = s.top + rows[row];
            // Handles are filled after the border so that they lie on top of it. Their size equals
            // the margin, so the corner ones end exactly where the view begins.
            target.fillRect({x, y, x + Handle, y + Handle}, fill);
        }
}

} // namespace quillane
