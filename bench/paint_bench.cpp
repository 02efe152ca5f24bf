// Painting a whole form: the form and forty controls of every kind, each into its own view,
// as the designer does when it opens a form or the zoom changes.

#include "core/designer/BuiltInFonts.h"
#include "core/designer/PaintControl.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <vector>

namespace {

using namespace quillane;

std::string DataDirectory() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string();
}

// Four rows of ten controls, the kinds taken in turn.
std::vector<CONTROL> FortyControlForm() {
    std::vector<CONTROL> form;
    CONTROL main = PlacedControl(KindForm, 0, 0, 160, 160);
    main.text = "Customer Details";
    main.frameWidth = 1;
    form.push_back(main);
    for (int i = 0; i < 40; ++i) {
        const int kind = 1 + i % 14;
        CONTROL c = PlacedControl(kind, 2 + (i % 10) * 15, 18 + (i / 10) * 35, 14, 30);
        c.text = kind == KindLabel ? "Name,Street" : "Okay";
        c.frame = true;
        c.plainFrame = i % 2 == 0;
        c.checked = i % 3 == 0;
        c.underlined = true;
        c.visibleItems = 2;
        c.items = "One,Two,Three";
        c.rows = 3;
        c.columns = 2;
        c.columnWidths = "7,7";
        form.push_back(c);
    }
    return form;
}

void PaintFortyControlForm(benchmark::State& state) {
    static const bool fontsLoaded = LoadBuiltInFonts(DataDirectory());
    if (!fontsLoaded) {
        state.SkipWithError("the fonts in data/fonts could not be loaded");
        return;
    }
    PaintContext context;
    context.display.zoom = static_cast<int>(state.range(0));
    context.display.grid = true;
    std::vector<CONTROL> form = FortyControlForm();
    for (auto _ : state) {
        for (CONTROL& control : form)
            PaintControl(context, control, false);
        benchmark::DoNotOptimize(form.back().view.surface.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(form.size()));
}

BENCHMARK(PaintFortyControlForm)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// Repainting the one control that changed, as the designer does while the user edits.
void RepaintOneButton(benchmark::State& state) {
    static const bool fontsLoaded = LoadBuiltInFonts(DataDirectory());
    if (!fontsLoaded) {
        state.SkipWithError("the fonts in data/fonts could not be loaded");
        return;
    }
    PaintContext context;
    context.display.zoom = static_cast<int>(state.range(0));
    CONTROL button = PlacedControl(KindButton, 40, 40, 37, 12);
    button.text = "Button";
    button.frame = true;
    for (auto _ : state) {
        PaintControl(context, button, false);
        benchmark::DoNotOptimize(button.view.surface.data());
    }
}

BENCHMARK(RepaintOneButton)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
