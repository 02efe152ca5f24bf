#pragma once

#include <array>
#include <string>

namespace quillane {

struct StatusPanelLayout {
    int width;
    bool centred;
};

// The main window's status bar, left to right: three editor panels, the progress bar, an
// empty panel and the product.
inline constexpr std::array<StatusPanelLayout, 6> StatusPanelTable = {
    {{70, true}, {70, true}, {70, true}, {360, false}, {100, true}, {50, false}}};
inline constexpr int ProgressPanel = 3;
inline constexpr int ProductPanel = 5;

std::string ProductPanelText();

struct BarRect {
    int left;
    int top;
    int width;
    int height;
};

// The busy bar of the status bar: it grows by 10 pixels a tick and starts again near the
// left once it would pass the panel's right edge.
class BusyIndicator {
public:
    void start() { width_ = StartWidth; }
    void stop() { width_ = 0; }
    bool busy() const { return width_ > 0; }
    int width() const { return width_; }
    // The bar inside a panel of that size; zero width when idle.
    BarRect bar(int panelHeight) const;
    // Called after each drawing.
    void advance(int panelWidth);

private:
    static constexpr int StartWidth = 10;
    static constexpr int RestartWidth = 12;
    static constexpr int Step = 10;
    static constexpr int Inset = 2;
    int width_ = 0;
};

} // namespace quillane
