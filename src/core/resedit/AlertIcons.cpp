/*
 * Holds the four alert icons as rows of text and draws them. The alert type is the index into the
 * table, so the order of the pictures is part of the meaning. Painting asks for one pixel at a
 * time through the same bounds-checked lookup that other callers use, which keeps types and
 * positions outside the table from being read.
 */
#include "core/resedit/AlertIcons.h"

#include <array>
#include <string_view>

namespace quillane {

namespace {

using IconRows = std::array<std::string_view, AlertIconSize>;

// One bit per Palm pixel, as the device's alert icons are: "#" set, "." clear.
constexpr std::array<IconRows, 4> Icons = {{
    // Information: an "i" in a ring.
    {".......######.......", ".....##########.....", "....####....####....",
     "...###........###...", "..###....##....###..", ".###.....##.....###.",
     ".##..............##.", "##......###.......##", "##.......##.......##",
     "##.......##.......##", "##.......##.......##", "##.......##.......##",
     "##.......##.......##", ".##.....####.....##.", ".###............###.",
     "..###..........###..", "...###........###...", "....####....####....",
     ".....##########.....", ".......######......."},
    // Confirmation: a question mark in a ring.
    {".......######.......", ".....##########.....", "....####....####....",
     "...###........###...", "..###...####...###..", ".###...##..##...###.",
     ".##........##....##.", "##........##......##", "##.......##.......##",
     "##.......##.......##", "##................##", "##.......##.......##",
     "##.......##.......##", ".##..............##.", ".###............###.",
     "..###..........###..", "...###........###...", "....####....####....",
     ".....##########.....", ".......######......."},
    // Warning: an exclamation mark in a triangle.
    {"....................", ".........##.........", "........####........",
     "........####........", ".......##..##.......", ".......##..##.......",
     "......##.##.##......", "......##.##.##......", ".....##..##..##.....",
     ".....##..##..##.....", "....##...##...##....", "....##...##...##....",
     "...##..........##...", "...##....##....##...", "..##.....##.....##..",
     "..##............##..", ".##..............##.", "####################",
     "####################", "...................."},
    // Error: a cross cut out of a stop sign.
    {".....##########.....", "....############....", "...##############...",
     "..################..", ".##################.", "####################",
     "#####..######..#####", "######..####..######", "#######..##..#######",
     "########....########", "########....########", "#######..##..#######",
     "######..####..######", "#####..######..#####", "####################",
     ".##################.", "..################..", "...##############...",
     "....############....", ".....##########....."},
}};

// The array type fixes the number of rows, and this checks their width. A row left out of an icon
// would be an empty view of size 0, so it fails here as well.
constexpr bool EveryRowIsSquare() {
    for (const IconRows& icon : Icons)
        for (std::string_view row : icon)
            if (row.size() != AlertIconSize)
                return false;
    return true;
}
// Stops the build when a row is mistyped; AlertIconPixel relies on this, as it indexes a row
// without looking at its length.
static_assert(EveryRowIsSquare());

} // namespace

// With four pictures, types 0 to 3 pass, while -1 and 4 do not.
bool HasAlertIcon(int type) {
    return type >= 0 && type < static_cast<int>(Icons.size());
}

bool AlertIconPixel(int type, int column, int row) {
    // Checked before the casts below, which would turn a negative number into a huge index.
    if (!HasAlertIcon(type) || column < 0 || row < 0 || column >= AlertIconSize ||
        row >= AlertIconSize)
        return false;
    // Row before column, as the table is a list of rows. For type 2, row 1 has its marks in
    // columns 9 and 10, so (9, 1) is set and (8, 1) is clear.
    return Icons[static_cast<std::size_t>(type)][static_cast<std::size_t>(row)]
                [static_cast<std::size_t>(column)] == '#';
}

// The right and bottom edges of a square are the left and top of the next one. At x 10, y 30 and z
// 2, pixel (9, 1) becomes the rectangle 28, 32, 30, 34.
void PaintAlertIcon(Canvas& canvas, int x, int y, int type, int z, Colour ink) {
    for (int row = 0; row < AlertIconSize; ++row)
        for (int column = 0; column < AlertIconSize; ++column)
            if (AlertIconPixel(type, column, row))
                canvas.fillRect(
                    {x + column * z, y + row * z, x + (column + 1) * z, y + (row + 1) * z}, ink);
}

} // namespace quillane
