#pragma once

#include <algorithm>

namespace quillane {

// The designers' display values the View menu switches for the run; the settings file keeps
// what the settings dialog saved.
struct DesignerDisplay {
    static constexpr int MinZoom = 1;
    static constexpr int MaxZoom = 3;

    bool grid = true;
    bool redFrame = true;
    int zoom = MinZoom;

    void setZoom(int value) { zoom = std::clamp(value, MinZoom, MaxZoom); }
};

} // namespace quillane
