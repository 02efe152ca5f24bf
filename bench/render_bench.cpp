// The render command's work: a form of forty controls of every kind drawn from its records
// into one picture at zoom 3, and the eight built-in fonts loaded from their files.

#include "SyntheticProject.h"
#include "core/designer/BuiltInFonts.h"
#include "core/designer/FormRender.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillane;

void RenderFortyControlForm(benchmark::State& state) {
    if (!LoadBuiltInFonts(QUILLANE_DATA_DIR)) {
        state.SkipWithError("the built-in fonts did not load");
        return;
    }
    Project project;
    bench::SyntheticProjectSize size;
    size.forms = 1;
    size.controlsPerForm = 41; // the form's own record and forty controls
    size.strings = size.alerts = size.menus = 0;
    bench::BuildSyntheticProject(project, "Bench", size);
    FormRenderRequest request;
    request.formName = project.tree.section(SectionForms).child(0).text();
    request.zoom = 3;
    for (auto _ : state) {
        FormRendering rendering = RenderForm(project, request);
        benchmark::DoNotOptimize(rendering.surface.data());
    }
}
BENCHMARK(RenderFortyControlForm)->Unit(benchmark::kMicrosecond);

void LoadEightBuiltInFonts(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadBuiltInFonts(QUILLANE_DATA_DIR));
}
BENCHMARK(LoadEightBuiltInFonts)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
