// The pixel editor on a 160 x 160 colour picture at zoom 16, the largest a Palm screen shows:
// a pencil stroke across it with each changed area repainted onto the zoomed view as the
// window does, and a flood fill of the whole picture.

#include "core/resedit/PaintEditor.h"
#include "core/resedit/PaintTools.h"
#include "core/resedit/PaintView.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillane;

constexpr int Side = 160;
constexpr int Zoom = 16;

// Repaints what the editor reports changed onto the whole zoomed picture.
class RepaintingHost : public PaintEditorHost {
public:
    RepaintingHost() : view(Side * Zoom, Side * Zoom), style(StyleForZoom(Zoom)) {}
    void pictureChanged(const Rect& area) override {
        PaintZoomed(editor->picture(), area, view, 0, 0, style);
    }
    void pictureResized() override {}
    void stateChanged() override {}

    PaintEditor* editor = nullptr;
    Canvas view;
    PaintViewStyle style;
};

// A stroke from the top left to the bottom right corner, the mouse reported every `step`
// picture pixels (a slow hand gives 1, a quick one 8 or more, one move is the whole line).
void PencilStrokeAcross(benchmark::State& state) {
    const int step = static_cast<int>(state.range(0));
    RepaintingHost host;
    PaintEditor editor(PaintPicture(Side, Side, PaintDepth::Color), host);
    host.editor = &editor;
    PaintZoomed(editor.picture(), editor.picture().bounds(), host.view, 0, 0, host.style);
    int colour = 1;
    for (auto _ : state) {
        editor.setForeground(colour);
        colour = colour % 200 + 1;
        editor.press(0, 0);
        for (int at = step; at < Side; at += step)
            editor.drag(at, at);
        editor.release(Side - 1, Side - 1);
        benchmark::DoNotOptimize(host.view.data());
    }
}

BENCHMARK(PencilStrokeAcross)->Arg(1)->Arg(8)->Arg(Side)->Unit(benchmark::kMillisecond);

// The fill alone, and through the editor with its undo step and the repaint of the whole
// zoomed view.
void FloodFillWholePicture(benchmark::State& state) {
    PaintPicture picture(Side, Side, PaintDepth::Color);
    int colour = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloodFill(picture, Side / 2, Side / 2, colour));
        colour = colour % 200 + 1;
    }
}

BENCHMARK(FloodFillWholePicture)->Unit(benchmark::kMillisecond);

void FloodFillWholePictureRepainted(benchmark::State& state) {
    RepaintingHost host;
    PaintEditor editor(PaintPicture(Side, Side, PaintDepth::Color), host);
    host.editor = &editor;
    editor.setTool(PaintTool::FloodFill);
    int colour = 1;
    for (auto _ : state) {
        editor.setForeground(colour);
        colour = colour % 200 + 1;
        editor.press(Side / 2, Side / 2);
        editor.release(Side / 2, Side / 2);
        benchmark::DoNotOptimize(host.view.data());
    }
}

BENCHMARK(FloodFillWholePictureRepainted)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
