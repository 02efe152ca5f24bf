// A tool printing 100,000 lines into the Output window, against the floor of the same text
// going to /dev/null; the event loop must keep turning meanwhile.

#include "core/pipeline/PipeRunner.h"
#include "ui/pipeline/QtProcessRunner.h"
#include "ui/pipeline/TfRes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace quillane;
namespace fs = std::filesystem;

// Times a child process that prints LineCount lines, first through PipeRunner into a TfRes, then
// with its output sent straight to the null device, and last as cat of the same text from a file.
// The difference between the first and the others is the cost of the pipe and the window. The
// piped run passes a TimedEvents as its event pump, which also yields the longest pause between
// two turns of the event loop.
constexpr int LineCount = 100000;
// 4 MB in all: within what the default pipe settings show (40 KB times 151 reads).
constexpr int LineWidth = 40;
const std::string Flood =
    (fs::path(QUILLANE_DATA_DIR).parent_path() / "tests" / "tools" / "flood-output").string();

// Records the longest time between two turns of the event loop.
class TimedEvents : public EventPump {
public:
    void processEvents() override {
        const qint64 now = clock_.nsecsElapsed();
        // Nothing is recorded on the first turn after restart(), when last_ is still -1 and there
        // is no earlier turn to measure from.
        if (last_ >= 0)
            longestGapNs = std::max(longestGapNs, now - last_);
        last_ = now;
        // The clock is read before the events are handled, so the time spent handling them counts
        // towards the next gap.
        QCoreApplication::processEvents();
    }
    void restart() {
        clock_.start();
        last_ = -1;
    }
    qint64 longestGapNs = 0;

private:
    QElapsedTimer clock_;
    qint64 last_ = -1;
};

void BM_FloodIntoOutputWindow(benchmark::State& state) {
    IntegerFieldTexts pipeTexts{.pipeRwBuf = "40", .pipeTimeOut = "100", .pipeLoop = "150"};
    ToolCommand command{Flood, Flood, {}};
    command.add(std::to_string(LineCount));
    command.add(std::to_string(LineWidth));
    qint64 longestGapNs = 0;
    for (auto _ : state) {
        ui::TfRes output;
        TimedEvents events;
        ui::QtProcessLauncher launcher;
        PipeRunner pipe(launcher, output, events);
        // Restarted once the window, launcher and runner exist, so that building them is not taken
        // for a gap.
        events.restart();
        pipe.executePipe(command, fs::temp_directory_path().string(), pipeTexts);
        output.flush();
        // The count must match exactly: an empty block after the last line would fail as surely as
        // a lost line.
        if (output.text()->blockCount() != LineCount) {
            state.SkipWithError("lines were lost");
            return;
        }
        // The worst gap of all iterations is kept, not the mean; 2,500,000 ns is reported as 2.5
        // ms.
        longestGapNs = std::max(longestGapNs, events.longestGapNs);
    }
    state.counters["longest_event_gap_ms"] = static_cast<double>(longestGapNs) / 1e6;
}
// The child does its work in another process, which this process's CPU time would miss, so wall
// time is used.
BENCHMARK(BM_FloodIntoOutputWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floors: the stand-in itself, and cat of its text, both writing to /dev/null.
void RunToNull(benchmark::State& state, const QString& program, const QStringList& arguments) {
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, arguments);
        // -1 waits without a limit; the default would give up after 30 seconds.
        process.waitForFinished(-1);
    }
}

void BM_FloodToDevNull(benchmark::State& state) {
    RunToNull(state, QString::fromStdString(Flood),
              {QString::number(LineCount), QString::number(LineWidth)});
}
BENCHMARK(BM_FloodToDevNull)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CatToDevNull(benchmark::State& state) {
    const fs::path text = fs::temp_directory_path() / "quillane-pipe-bench.txt";
    QProcess flood;
    flood.setStandardOutputFile(QString::fromStdString(text.string()));
    flood.start(QString::fromStdString(Flood),
                {QString::number(LineCount), QString::number(LineWidth)});
    // The file must be complete before the timed loop starts, or cat would read only part of the
    // text.
    flood.waitForFinished(-1);
    RunToNull(state, "cat", {QString::fromStdString(text.string())});
    fs::remove(text);
}
BENCHMARK(BM_CatToDevNull)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already set in the environment. It has to come before
    // QApplication, which picks its platform plugin while it is constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
