#pragma once

namespace quillane::ui {

// Whether a window can be shown: an X or Wayland display, or a platform chosen by hand.
bool HasDisplay();

} // namespace quillane::ui
