#pragma once

// The shapes every painter is built from. Coordinates are screen pixels of the view; every
// offset is a multiple of the zoom z, so one Palm pixel is always a z x z square.

#include "core/designer/Canvas.h"

namespace quillane {

// Fills (x, y, x + w, y + h); a negative size names the box with its edges exchanged.
void FillBox(Canvas& canvas, int x, int y, int w, int h, Colour colour);
// The box in the background with a one-Palm-pixel outline in ink along its inside.
void PaintOutlineBox(Canvas& canvas, int x, int y, int w, int h, Colour background, Colour ink,
                     int z);
// The box in the background; frame kind 1 (plain) or 2 (bold) adds the rounded Palm frame.
// The canvas fill colour is left at the background.
void PaintRoundFrame(Canvas& canvas, int x, int y, int w, int h, Colour background, Colour ink,
                     int z, int kind);
// A form's frame along the inside of the box: rounded and two Palm pixels thick for a modal
// form, else square and `width` Palm pixels thick (width 0 draws nothing).
void PaintFormFrame(Canvas& canvas, int x, int y, int w, int h, bool rounded, int z, int width,
                    Colour frameInk);
// Dots of `dot` pixels one dot apart, along a horizontal or vertical line, short of its end.
void PaintDottedLine(Canvas& canvas, int x1, int y1, int x2, int y2, int dot, Colour ink);
// The box in the background with dotted edges; the bottom-right corner dot is not drawn.
void PaintDottedFrame(Canvas& canvas, int x, int y, int w, int h, int z, Colour background,
                      Colour ink);

} // namespace quillane
