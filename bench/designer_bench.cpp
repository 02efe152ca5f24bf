// The form designer on a form of forty controls of every kind: opening it (every control
// read and painted, the whole picture composed), one property change and one drag step at
// zoom 3, each with the recomposition of what it invalidated.

#include "core/designer/BuiltInFonts.h"
#include "core/designer/FormDesigner.h"
#include "core/project/Sections.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace quillane;

class PictureHost : public FormDesignerHost {
public:
    // Nothing is drawn here. The areas wait for repaint, so a benchmark decides when composing
    // takes place and can size the picture first.
    void invalidate(const Rect& area) override { dirty.push_back(area); }
    void showReadouts(const std::string&, const std::string&) override {}
    void showPointerPosition(const std::string&) override {}
    void setPointerShape(PointerShape) override {}
    void setCaption(const std::string&) override {}
    void recordsChanged() override {}

    // As the window's paint does: each invalidated area composed into the picture.
    void repaint(const FormDesigner& designer) {
        for (const Rect& area : dirty)
            designer.compose(picture, area);
        // Without this, every pass would compose the areas of all earlier passes again and the
        // measured time would grow with the number of passes.
        dirty.clear();
    }

    Canvas picture;
    std::vector<Rect> dirty;
};

// Four rows of ten controls, the kinds 1 to 14 taken in turn, as new-control records.
struct FortyControls {
    FortyControls() {
        // The sections have to be in the tree before the forms section can be asked for.
        for (const std::string_view section : SectionNames)
            project.tree.addTopLevel(std::string(section));
        form = &project.tree.section(SectionForms).addChild("Form1000");
        form->addChild("1000,Form1000,0,0,0,160,160,1,0,0,0,0,0,2,Customer Details,");
        for (int i = 0; i < 40; ++i) {
            // i = 0 gives kind 1, i = 13 kind 14 and i = 14 kind 1 again, so the forty controls
            // hold kinds 1 to 12 three times and kinds 13 and 14 twice.
            const int kind = 1 + i % 14;
            const int id = 1001 + i;
            std::vector<std::string> fields = SplitControlRecord(NewControlRecordText(kind, id));
            if (kind != KindGraffitiShift) {
                // Columns are 15 apart and rows 35: i = 23 stands in column 3 of row 2, at 47, 88,
                // and the last control, i = 39, at 137, 123. A KindGraffitiShift record keeps the
                // values it was created with.
                fields[3] = std::to_string(2 + (i % 10) * 15);
                fields[4] = std::to_string(18 + (i / 10) * 35);
            }
            ProjectNode& record = form->addChild(JoinControlRecord(fields));
            for (const std::string& line : NewControlChildLines(kind))
                record.addChild("<" + line + ">");
        }
    }

    DesignerSettings settings(int zoom) const {
        DesignerSettings s;
        s.display.zoom = zoom;
        return s;
    }

    Project project;
    // Points into the tree of this object's own project, so a copy of the fixture would still
    // point into the first one.
    ProjectNode* form = nullptr;
};

bool FontsLoaded() {
    // Tried once per process. A failure is kept as well, so every benchmark here then skips.
    static const bool loaded = LoadBuiltInFonts(QUILLANE_DATA_DIR);
    return loaded;
}

void BM_OpenDesigner(benchmark::State& state) {
    if (!FontsLoaded()) {
        state.SkipWithError("no Palm fonts");
        return;
    }
    FortyControls fixture;
    PictureHost host;
    const int zoom = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // A new designer for each pass, so its construction and destruction are part of the time;
        // the host and its picture are kept, and only the first resize changes the picture's size.
        FormDesigner designer(fixture.project, *fixture.form, fixture.settings(zoom), host);
        designer.open();
        host.picture.resize(designer.clientSide(), designer.clientSide());
        host.repaint(designer);
        benchmark::DoNotOptimize(host.picture.data());
    }
}
BENCHMARK(BM_OpenDesigner)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_PropertyChange(benchmark::State& state) {
    if (!FontsLoaded()) {
        state.SkipWithError("no Palm fonts");
        return;
    }
    FortyControls fixture;
    PictureHost host;
    FormDesigner designer(fixture.project, *fixture.form, fixture.settings(3), host);
    designer.open();
    host.picture.resize(designer.clientSide(), designer.clientSide());
    host.repaint(designer);
    designer.selectElementById(1001);
    host.repaint(designer);
    CONTROL& button = *designer.findById(1001);
    bool flip = false;
    for (auto _ : state) {
        // The text alternates, "Cancel" on the first pass and "Okay" on the second, so a pass does
        // not set the text that the pass before it left.
        button.text = flip ? "Okay" : "Cancel";
        flip = !flip;
        designer.elementChanged(button);
        host.repaint(designer);
    }
}
BENCHMARK(BM_PropertyChange)->Unit(benchmark::kMicrosecond);

void BM_DragStepAtZoom3(benchmark::State& state) {
    if (!FontsLoaded()) {
        state.SkipWithError("no Palm fonts");
        return;
    }
    FortyControls fixture;
    PictureHost host;
    FormDesigner designer(fixture.project, *fixture.form, fixture.settings(3), host);
    designer.open();
    host.picture.resize(designer.clientSide(), designer.clientSide());
    designer.selectElementById(1004);
    const Rect s = designer.selectionRect();
    // The press lands in the middle of the selected control, away from the edges of its selection.
    const int x = (s.left + s.right) / 2;
    const int y = (s.top + s.bottom) / 2;
    designer.pointerMoved(x, y, false);
    designer.leftButtonPressed(x, y);
    host.repaint(designer);
    int step = 0;
    for (auto _ : state) {
        // step runs from 1 to 59 and then to 0, so the pointer stays within 118 across and 59 down
        // of the press, and one pass in 60 is the long jump back to it.
        step = (step + 1) % 60;
        designer.pointerMoved(x + step * 2, y + step, true);
        host.repaint(designer);
    }
    // Ends the drag after the loop, so the release is not part of the time.
    designer.leftButtonReleased();
}
BENCHMARK(BM_DragStepAtZoom3)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
