#pragma once

#include "core/designer/Canvas.h"
#include "core/project/TransparencyText.h"

#include <cstddef>
#include <optional>
#include <span>

namespace quillane {

// The Palm colour depths a picture is drawn in, by bits per pixel: black and white, four
// grays, sixteen grays, and colour in the Palm OS system palette.
enum class PaintDepth : int { BlackWhite = 1, Gray4 = 2, Gray16 = 4, Color = 8 };

inline constexpr int PaintDepthCount = 4;

// The depth of a bitmap's or icon list's picture slot (0 black and white to 3 colour) and back.
PaintDepth PaintDepthOfSlot(std::size_t slot);
std::size_t SlotOfPaintDepth(PaintDepth depth);

int BitsPerPixel(PaintDepth depth);
// 2, 4, 16 or 256.
int ColourCount(PaintDepth depth);

// The colours a depth allows, by index: the grays run from white (0) to black (the last);
// colour is the Palm OS system palette, white at 0.
std::span<const Colour> DepthColours(PaintDepth depth);
Colour DepthColour(PaintDepth depth, int index);

// Index 0 is white at every depth; black is the last gray, and 255 in the system palette
// (the index Palm OS itself draws black with).
inline constexpr int WhiteIndex = 0;
int BlackIndex(PaintDepth depth);

// Brightness from 0 to 255 with the weights of ITU-R BT.601 (0.299 red, 0.587 green,
// 0.114 blue), rounded: how bright the eye takes a colour, and so which gray it becomes.
int Luminance(Colour colour);

// The index of the depth's colour nearest to `colour`: by brightness for the grays, by the
// sum of squared differences for the palette (lowest index among equals, but black is 255).
int NearestDepthIndex(Colour colour, PaintDepth depth);

// The index a bitmap's transparency text makes see-through at a depth, or nothing. An index
// names itself where the depth has it; a red, green, blue colour names the depth's nearest
// colour in the palette and, at the gray depths, only a gray the depth holds exactly.
std::optional<int> TransparentIndex(const Transparency& transparency, PaintDepth depth);

} // namespace quillane
