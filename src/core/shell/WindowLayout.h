#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillane {

enum class WindowState : int { Normal = 0, Minimised = 1, Maximised = 2 };

// A window's place as the position sections of the settings file keep it.
struct WindowPlacement {
    int left = 0;
    int top = 0;
    int width = 300;
    int height = 300;
    WindowState state = WindowState::Normal;

    bool operator==(const WindowPlacement&) const = default;
};

// Reads and writes the sections "MainPosition", "ProjectPosition"...; the settings store
// implements it.
class WindowPositionStore {
public:
    virtual ~WindowPositionStore() = default;
    virtual WindowPlacement load(const std::string& section) = 0;
    virtual void save(const std::string& section, const WindowPlacement& placement) = 0;
};

struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowRect&) const = default;
};

// The main window's client area as the default arrangement measures it.
struct MainClientArea {
    int width = 0;
    int height = 0;
    bool toolBarShown = true;
    int toolBarHeight = 0;
    bool statusBarShown = true;
    int statusBarHeight = 0;
};

struct DefaultWindowLayout {
    WindowRect project;
    WindowRect output;
    WindowRect editor;
    int designerLeft = 0;
    int designerTop = 0;
};

DefaultWindowLayout ComputeDefaultLayout(const MainClientArea& area);

// Tiles `count` windows over an area: one above the other (horizontal) or side by side,
// the last one taking what the integer division leaves over.
std::vector<WindowRect> TileWindows(int count, int width, int height, bool horizontal);

// Pixels around the 160-pixel Palm screen in a designer.
inline constexpr int DesignerMargin = 4;
inline constexpr int PalmScreenSize = 160;
inline constexpr int ChildKindStandard = -1;
inline constexpr int ChildKindFormDesigner = 1;
inline constexpr int ChildKindMenuDesigner = 2;
inline constexpr int ChildKindBitmapEditor = 5;

// The square client side a designer of `kind` takes at `zoom`, or nothing when the zoom
// leaves its size alone (the bitmap editor, and the windows that are not designers).
std::optional<int> DesignerClientSide(int kind, int zoom);

} // namespace quillane
