#pragma once

// One painter per control kind. Each draws on the element's view surface, whose size is
// the view's: W and H below. z is the zoom; the background is the display's "Color".

#include "core/designer/Canvas.h"
#include "core/designer/DisplayColors.h"

#include <string_view>

namespace quillane {

inline constexpr int MaxViewSize = 500;

// Re-creates the surface at the size forced into 1 to 500 pixels each way.
void SizeView(Canvas& view, int width, int height, Colour fill);

void PaintButton(Canvas& view, const PaintDisplay& display, std::string_view text, int z,
                 int frameKind, int font, bool usable);
void PaintPushButton(Canvas& view, const PaintDisplay& display, std::string_view text, int z,
                     int font, bool usable);
void PaintSelectorTrigger(Canvas& view, const PaintDisplay& display, std::string_view text, int z,
                          int font, bool usable);
void PaintPopupTrigger(Canvas& view, const PaintDisplay& display, std::string_view text, int z,
                       int font, bool usable);
// Resizes the view to the text: one line, or the comma text's lines.
void PaintLabel(Canvas& view, const PaintDisplay& display, std::string_view text, int z, int font,
                bool usable);
void PaintField(Canvas& view, const PaintDisplay& display, int z, int font, bool usable,
                bool singleLine, bool underlined);
// The text is drawn as stored.
void PaintCheckBox(Canvas& view, const PaintDisplay& display, std::string_view text, bool checked,
                   int z, int font, bool usable);
void PaintGadget(Canvas& view, const PaintDisplay& display, int z, bool usable);
// Resizes the view to the indicator's glyph.
void PaintGraffitiShift(Canvas& view, const PaintDisplay& display, int z);
// Sets the view's height to the visible lines inside the frame.
void PaintList(Canvas& view, const PaintDisplay& display, int z, int font, bool usable,
               int visibleItems, std::string_view items);
void PaintTable(Canvas& view, const PaintDisplay& display, int z, int rows, int columns,
                std::string_view columnWidths);
// (palmX, palmY): the view's position on the Palm screen, which fixes the track's pattern.
void PaintScrollBar(Canvas& view, const PaintDisplay& display, int z, bool usable, int palmX,
                    int palmY);
// A plain-framed button at zoom 1 for the alert and category previews.
void PaintSmallButton(Canvas& canvas, const PaintDisplay& display, int x, int y, int w, int h,
                      std::string_view text, int font);

} // namespace quillane
