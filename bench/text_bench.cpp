// Drawing and measuring Palm text as the designer does while a control is dragged.

#include "core/designer/PalmText.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace quillane;

// Times the drawing, measuring, preparing and parsing of Palm text. Benchmarks that draw or
// measure call LoadFonts() first, which loads the built-in fonts and one custom font under id 200;
// later calls return at once. The font parsing benchmark needs none of these, as it works on the
// file's text directly.
const std::string Sample = "Quillane \\\"Designer\\\" label 123";

std::string DataDirectory() { return QUILLANE_DATA_DIR; }

bool LoadFonts() {
    static const bool loaded = [] {
        std::string error;
        if (!LoadBuiltInFonts(DataDirectory(), &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            // Ends the whole run, since timings taken without the fonts would mean nothing.
            std::exit(1);
        }
        const std::filesystem::path custom =
            std::filesystem::temp_directory_path() / "quillane-text-bench.txt";
        std::ifstream in(DataDirectory() + "/fonts/QuillaneBold.fnt");
        // The temporary stream is closed at the end of this statement, so the copy is complete on
        // disk before LoadCustomFont is given its path.
        std::ofstream(custom) << in.rdbuf();
        LoadCustomFont(200, custom.string());
        std::filesystem::remove(custom);
        return true;
    }();
    return loaded;
}

void BM_DrawTextCentred(benchmark::State& state) {
    LoadFonts();
    const int zoom = static_cast<int>(state.range(0));
    const int fontId = static_cast<int>(state.range(1));
    // The canvas grows with the zoom: 480 by 60 pixels at zoom 3.
    Canvas canvas(160 * zoom, 20 * zoom);
    for (auto _ : state) {
        DrawTextCentred(0, 0, 160 * zoom, 20 * zoom, canvas, Sample, zoom, fontId, true);
        benchmark::DoNotOptimize(canvas.data());
    }
}
// Six runs, each zoom with each font; range(0) is the zoom and range(1) the font id.
BENCHMARK(BM_DrawTextCentred)->ArgsProduct({{1, 2, 3}, {0, 200}})->ArgNames({"zoom", "font"});

void BM_DrawLabelLines(benchmark::State& state) {
    LoadFonts();
    // Three quoted items parted by commas, so one call has three lines to lay out.
    const std::string lines = "\"First line\",\"Second line\",\"Third line\"";
    Canvas canvas(160 * 3, 60 * 3);
    for (auto _ : state) {
        DrawTextLines(canvas, lines, 3, 0, true, true);
        benchmark::DoNotOptimize(canvas.data());
    }
}
BENCHMARK(BM_DrawLabelLines);

void BM_PalmTextWidth(benchmark::State& state) {
    LoadFonts();
    const int fontId = static_cast<int>(state.range(0));
    // Measuring takes the canvas as const and draws nothing on it, so one pixel is enough.
    const Canvas canvas(1, 1);
    const std::string shown = PrepareControlText(Sample);
    for (auto _ : state)
        benchmark::DoNotOptimize(PalmTextWidth(canvas, shown, 3, fontId, false));
}
BENCHMARK(BM_PalmTextWidth)->Arg(0)->Arg(200)->ArgName("font");

void BM_PrepareControlText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(PrepareControlText(Sample));
}
BENCHMARK(BM_PrepareControlText);

void BM_LoadFont(benchmark::State& state) {
    std::ifstream in(DataDirectory() + "/fonts/QuillaneStandard.fnt");
    // The extra parentheses keep this from being read as a function declaration. The file is read
    // before the loop, so only parsing is timed.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(CFont::Parse(text, FontColours{}, error));
    }
}
BENCHMARK(BM_LoadFont);

} // namespace

BENCHMARK_MAIN();
