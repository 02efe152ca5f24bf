// Find in files over a generated tree of C sources, so that the cost of one file is known:
// a word on every unit's function line and a word found nowhere, with and without case and
// whole words. The "per_file" counter is the time one file takes.

#include "SyntheticCSource.h"
#include "core/editor/FindInFiles.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace quillane;
namespace fs = std::filesystem;

constexpr int Folders = 30;
constexpr int FilesPerFolder = 100;
constexpr std::size_t FileBytes = 8 * 1024;

// Written once per process into a directory removed at exit.
class SourceTree {
public:
    SourceTree() {
        root_ = fs::temp_directory_path() / ("quillane-find-bench-" + std::to_string(getpid()));
        const std::string content = bench::SyntheticCSourceText(FileBytes);
        for (int folder = 0; folder < Folders; ++folder) {
            const fs::path dir = root_ / ("module" + std::to_string(folder));
            fs::create_directories(dir);
            for (int file = 0; file < FilesPerFolder; ++file)
                std::ofstream(dir / ("unit" + std::to_string(file) + ".c"), std::ios::binary)
                    << content;
        }
    }
    ~SourceTree() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

const SourceTree& Tree() {
    static const SourceTree tree;
    return tree;
}

class CountingSink : public FindSink {
public:
    void progress(const FindCounters&) override {}
    void results(std::vector<std::string> batch) override { entries += batch.size(); }
    std::size_t entries = 0;
};

void BM_FindInTree(benchmark::State& state, const char* text) {
    FindRequest request;
    request.options = {text, state.range(0) != 0, state.range(1) != 0};
    request.scope = FindScope::Folder;
    request.folder = Tree().root().string();
    request.subFolders = true;
    FindCounters counters;
    CountingSink sink;
    for (auto _ : state) {
        counters = FindInFiles(request, nullptr, sink);
        benchmark::DoNotOptimize(counters);
    }
    state.counters["files"] = counters.searched;
    state.counters["entries"] =
        benchmark::Counter(static_cast<double>(sink.entries), benchmark::Counter::kAvgIterations);
    state.counters["per_file"] =
        benchmark::Counter(counters.searched, benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(BM_FindInTree, everywhere, "unsigned long sum")
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"case", "whole"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindInTree, nowhere, "Needle")
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"case", "whole"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
